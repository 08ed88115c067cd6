#pragma once

#include "widgets/MenuCanvas.h"
#include "widgets/Menus.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

#include <functional>

// The navigation bar: a stack of menu buttons, the open menu's items as icons with captions
// below its button, a slide when another menu is opened and arrows that scroll items that do
// not fit. Everything is drawn on an off-screen surface that paintEvent shows; icons are
// prepared once in a cache and only copied from there.
//
// The item properties (MenuItemCaption, MenuItemIcon, MenuItemKey, MenuItemTag) address item
// MenuItemCur() of menu MenuCur(); menus and items are numbered from 1.
//
// From the keyboard, Up and Down move a focus mark between the open menu's items (scrolling
// them into view), Enter or Space chooses the marked item as a click does, and Page Up and
// Page Down open the menu above or below as a press on its button does. The host may mark the
// item whose window is open (setMarkedItem).
class CtlVerticalMenu : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxMenus = 8;
    static constexpr int MaxItems = 12;

    explicit CtlVerticalMenu(QWidget *parent = nullptr);
    ~CtlVerticalMenu() override;

    int MenusMax() const;
    void setMenusMax(int value);
    int MenuCur() const;
    void setMenuCur(int value);
    int MenuStartup() const;
    void setMenuStartup(int value);
    QString MenuCaption() const;
    void setMenuCaption(const QString &value);
    int MenuItemsMax() const;
    void setMenuItemsMax(int value);
    int MenuItemCur() const;
    void setMenuItemCur(int value);
    QString MenuItemCaption() const;
    void setMenuItemCaption(const QString &value);
    QPixmap MenuItemIcon() const;
    void setMenuItemIcon(const QPixmap &value);
    QString MenuItemKey() const;
    void setMenuItemKey(const QString &value);
    QString MenuItemTag() const;
    void setMenuItemTag(const QString &value);
    int IconSize() const;
    void setIconSize(int value);
    QColor BackColor() const;
    void setBackColor(const QColor &value);
    QColor MenuForeColor() const;
    void setMenuForeColor(const QColor &value);
    QColor MenuItemForeColor() const;
    void setMenuItemForeColor(const QColor &value);
    // The icon that new items get.
    QPixmap DefaultItemIcon() const;
    void setDefaultItemIcon(const QPixmap &value);

    // Redraws the surface (nothing while a configuration is being loaded).
    void Refresh();
    // Rebuilds the cache: button face, blank row and every item's icon.
    void SetupCache();

    void saveConfiguration(QVariantMap &bag) const;
    void loadConfiguration(const QVariantMap &bag);

    // Reports a failure of the control's own: the host shows it and writes it to the event log
    // (errorReported).
    void ReportError(int number, const QString &description, const QString &procedure,
                     const QString &className);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Read-only views for the host and for tests.
    int iconPixels() const { return m_canvas.iconSize; }
    int ButtonHeight() const { return m_canvas.buttonHeight; }
    bool isLoading() const { return m_loading; }
    const QImage &surfaceImage() const { return m_canvas.surface; }
    const QImage &cacheImage() const { return m_canvas.cache; }
    const Menus &menus() const { return m_menus; }
    // The menu and item of the given numbers, or nullptr.
    const VMenu *menu(int number) const { return m_menus.Item(number); }
    const MenuItem *item(int menuNumber, int itemIndex) const;
    // Top of the lower stack of menu buttons, where the items area ends.
    int clipLine() const { return m_menus.clipLine(); }
    QFont captionFont() const { return m_canvas.font; }

    // The item of the open menu that the keyboard acts on (0 when the menu has no items).
    int focusItem() const;
    // Marks one item as the one whose window is open; (0, 0) takes the mark away.
    void setMarkedItem(int menuNumber, int itemIndex);
    int markedMenu() const { return m_markedMenu; }
    int markedItem() const { return m_markedItem; }
    // Where focus and open-window marks are drawn for an item, over the surface.
    QRect markRect(const MenuItem &item) const;

    // The parts of the bar in reading order, as assistive technology sees them: the buttons of
    // the upper stack, the open menu's items, the buttons of the lower stack. itemIndex is 0
    // for a menu's button.
    struct Part
    {
        int menuNumber;
        int itemIndex;
    };
    QList<Part> parts() const;
    // Does what a click on the part does: opens the menu, or chooses the item.
    void activatePart(const Part &part);

    // Called after every step of a slide or a scroll, once the step is on the screen
    // (for screenshots and measurements).
    void setAnimationStepObserver(std::function<void()> observer);

signals:
    void MenuClick(int menuNumber);
    void MenuItemClick(int menuNumber, int menuItem);
    // A failure of the control's own, with the title and text its error box shows.
    void errorReported(const QString &title, const QString &text);
    // A property value the control refused; the host beeps and shows the message.
    void refused(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    void paintMarks(QPainter &painter) const;
    void moveFocusItem(int step);
    void showFocusItem();
    void openNeighbourMenu(int step);
    void openMenu(int number);
    void chooseItem(int index);
    void notifyFocus();
    void initialiseNew();
    void drawArrowPictures();
    void drawCacheMenuButton(QPainter &painter);
    void clearAndRepaint();
    void pressAt(const QPoint &position);
    void moveAt(const QPoint &position);
    void refuse(const QString &message);
    MenuItem *currentItem() const;
    VMenu *currentMenu() const { return m_menus.Item(m_menus.MenuCur()); }
    QColor containerForeground() const;
    QColor containerBackground() const;

    MenuCanvas m_canvas;
    Menus m_menus;
    std::function<void()> m_stepObserver;
    QPixmap m_defaultItemIcon;
    bool m_defaultIconIsBuiltIn = true;
    bool m_loading = false;
    int m_menuStartup = 1;
    int m_menuItemCur = 1;
    int m_iconSize = 1;
    int m_focusItem = 1;
    int m_markedMenu = 0;
    int m_markedItem = 0;
};
