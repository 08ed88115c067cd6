/*
 * Runs a navigation bar of stacked menu buttons whose open menu shows its items between the upper
 * and lower buttons. Menu and item data live in m_menus, which draws on the surface, cache and
 * colours held in m_canvas; paintEvent copies that surface to the screen and lays the focus and
 * open-window marks over it. Mouse, keyboard and accessibility input lead to openMenu or a
 * MenuItemClick signal, so the host hears the same signals from each. The property setters change
 * the data and then call Refresh or clearAndRepaint, after SetupCache where cached pictures or
 * sizes are affected. While m_loading is set they skip that drawing, so code that sets it must
 * rebuild the cache and repaint afterwards.
 */
#include "widgets/CtlVerticalMenu.h"

#include "widgets/IconResources.h"
#include "widgets/VerticalMenuAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// The numbers are joined without a separator: menu 2, item 3 of "MenuItemIcon" gives
// "MenuItemIcon23". This stays unambiguous because MaxMenus is 8, so the first digit is the menu:
// "112" can be read as menu 1, item 12 and in no other way. Ten or more menus would need another
// key format.
QString numbered(const char *name, int menu, int item = -1)
{
    QString key = QString::fromLatin1(name) + QString::number(menu);
    if (item >= 0) {
        key += QString::number(item);
    }
    return key;
}

// A missing key yields an invalid variant, whose conversion fails just as text that is not a
// number does; both end in the fallback.
int storedInt(const QVariantMap &bag, const QString &key, int fallback)
{
    bool ok = false;
    const int value = bag.value(key).toInt(&ok);
    return ok ? value : fallback;
}

// A stored empty string is still a valid value and is returned as it is. The fallback is for keys
// that are absent.
QString storedText(const QVariantMap &bag, const QString &key, const QString &fallback)
{
    const QVariant value = bag.value(key);
    return value.isValid() ? value.toString() : fallback;
}

QColor storedColour(const QVariantMap &bag, const QString &key, const QColor &fallback)
{
    const QVariant value = bag.value(key);
    QColor colour;
    if (value.canConvert<QColor>()) {
        colour = value.value<QColor>();
    }
    // A colour kept as text, such as "#ff0000", gets a second try here. A name that cannot be
    // parsed leaves the colour invalid, so the fallback is used.
    if (!colour.isValid() && value.typeId() == QMetaType::QString) {
        colour = QColor::fromString(value.toString());
    }
    return colour.isValid() ? colour : fallback;
}

// Pictures are stored as PNG bytes so that the bag can be written anywhere; a pixmap or an
// image put there by the host is taken as well.
QPixmap storedPicture(const QVariantMap &bag, const QString &key, const QPixmap &fallback)
{
    const QVariant value = bag.value(key);
    QPixmap picture;
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        // Bytes that do not decode leave the picture null, which ends in the fallback in the same
        // way as a missing key.
        picture.loadFromData(value.toByteArray(), "PNG");
        break;
    case QMetaType::QPixmap:
        picture = value.value<QPixmap>();
        break;
    case QMetaType::QImage:
        picture = QPixmap::fromImage(value.value<QImage>());
        break;
    default:
        break;
    }
    return picture.isNull() ? fallback : picture;
}

QByteArray pngBytes(const QPixmap &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The triangle is centred on x = 8 with its base and tip at y 10 and 6, or 6 and 10 for the lower
// arrow. These coordinates are fixed and do not follow clsArrow::Size. The background is filled
// with the button colour, so the picture must be made again when the palette changes.
QPixmap arrowPicture(const QPalette &palette, bool up)
{
    QPixmap picture(clsArrow::Size, clsArrow::Size);
    picture.fill(palette.color(QPalette::Button));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::ButtonText));
    const QPolygon triangle = up ? QPolygon({ QPoint(4, 10), QPoint(12, 10), QPoint(8, 6) })
                                 : QPolygon({ QPoint(4, 6), QPoint(12, 6), QPoint(8, 10) });
    painter.drawPolygon(triangle);
    return picture;
}

} // namespace

// m_menus keeps a pointer to m_canvas, so m_canvas has to stay declared before it in the class.
// Font, palette, arrows and callbacks are put in place before initialiseNew, which ends with the
// first drawing.
CtlVerticalMenu::CtlVerticalMenu(QWidget *parent)
    : QWidget(parent)
    , m_menus(&m_canvas)
{
    // paintEvent covers the whole exposed area itself, so Qt need not erase the background first,
    // which would flicker during slides.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // hover borders follow the pointer without a button held
    setFocusPolicy(Qt::StrongFocus);
    installVerticalMenuAccessibility();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // About the size of the classic 8-point bold dialog font, in pixels so that the layout
    // (which is in pixels) does not depend on the screen's resolution.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(true);
    m_canvas.font = font;
    m_canvas.palette = palette();
    m_canvas.upBitmap = arrowPicture(m_canvas.palette, true);
    m_canvas.downBitmap = arrowPicture(m_canvas.palette, false);
    m_canvas.showArea = [this](const QRect &area) {
        // repaint draws at once, whereas update would wait for the event loop and merge the steps
        // of a slide into one. It also means that the step is already painted when the observer
        // runs.
        repaint(area);
        if (m_stepObserver) {
            m_stepObserver();
        }
    };
    m_canvas.reportError = [this](int number, const QString &description, const QString &procedure,
                                  const QString &className) {
        ReportError(number, description, procedure, className);
    };
    initialiseNew();
}

CtlVerticalMenu::~CtlVerticalMenu() = default;

// The default icon is set before setMenusMax, since the first menu is created there with one item
// that takes this icon. setMenuCur comes after it because it ignores a number that has no menu
// yet.
void CtlVerticalMenu::initialiseNew()
{
    m_loading = true;
    m_canvas.buttonHeight = 18;
    m_canvas.menuForeColor = containerForeground();
    setIconSize(1);
    m_defaultItemIcon = builtInItemIcon();
    m_defaultIconIsBuiltIn = true;
    m_canvas.backColor = containerBackground();
    m_menus.clear();
    setMenusMax(1);
    setMenuCur(1);
    m_menuStartup = 1;
    SetupCache();
    m_loading = false;
    // Called after m_loading is cleared on purpose of order: its clearAndRepaint does the drawing
    // that the setters above skipped.
    setMenuItemForeColor(Qt::white);
}

// With no parent the application's palette stands in. The colour is read at the moment of the
// call, so later changes to the parent do not reach a value already stored in the canvas.
QColor CtlVerticalMenu::containerForeground() const
{
    const QWidget *container = parentWidget();
    return (container ? container->palette() : QApplication::palette()).color(QPalette::WindowText);
}

QColor CtlVerticalMenu::containerBackground() const
{
    const QWidget *container = parentWidget();
    return (container ? container->palette() : QApplication::palette()).color(QPalette::Window);
}

// --- properties ---

int CtlVerticalMenu::MenusMax() const
{
    return m_menus.Count();
}

void CtlVerticalMenu::setMenusMax(int value)
{
    // Out-of-range counts are clamped, not refused: 0 becomes 1 and 20 becomes 8. At least one
    // menu therefore remains after this call.
    value = std::clamp(value, 1, MaxMenus);
    const int old = m_menus.Count();
    for (int number = old + 1; number <= value; ++number) {
        // Growing from 2 to 4 adds "Menu3" and "Menu4", each starting with a single item that has
        // the default icon.
        VMenu *menu = m_menus.Add(QStringLiteral("Menu") + QString::number(number), number);
        menu->AddMenuItem(QStringLiteral("Item"), 1, m_defaultItemIcon);
    }
    // Menus are removed from the end, so the numbers of those that stay do not shift while the
    // loop runs.
    for (int number = old; number > value; --number) {
        m_menus.Delete(number);
    }
    // If the open menu was among those removed, the last remaining one takes its place: with menu
    // 5 open and value 3, menu 3 becomes current.
    if (m_menus.MenuCur() > value || m_menus.MenuCur() < 1) {
        m_menus.setMenuCur(value);
        m_menuItemCur = std::min(1, MenuItemsMax());
    }
    m_menus.setNumberOfMenusChanged(true);
    if (!m_loading) {
        SetupCache();
        Refresh();
    }
}

int CtlVerticalMenu::MenuCur() const
{
    return m_menus.MenuCur();
}

void CtlVerticalMenu::setMenuCur(int value)
{
    // A number without a menu would leave every item property pointing at nothing.
    if (value < 1 || value > m_menus.Count()) {
        return;
    }
    m_menus.setMenuCur(value);
    // Gives 1 for a menu with items and 0 for an empty one, the number that stands for "no item"
    // throughout this class.
    m_menuItemCur = std::min(1, MenuItemsMax());
    m_focusItem = m_menuItemCur;
    // No MenuClick is emitted here; openMenu adds that for user actions, so a host that sets the
    // menu itself does not get its own change reported back.
    Refresh();
    notifyFocus();
}

int CtlVerticalMenu::MenuStartup() const
{
    return m_menuStartup;
}

// Stored without a check and without opening anything. It takes effect in loadConfiguration, where
// setMenuCur ignores a number that has no menu.
void CtlVerticalMenu::setMenuStartup(int value)
{
    m_menuStartup = value;
}

QString CtlVerticalMenu::MenuCaption() const
{
    const VMenu *menu = currentMenu();
    return menu ? menu->Caption : QString();
}

void CtlVerticalMenu::setMenuCaption(const QString &value)
{
    if (VMenu *menu = currentMenu()) {
        menu->Caption = value;
        Refresh();
    }
}

int CtlVerticalMenu::MenuItemsMax() const
{
    const VMenu *menu = currentMenu();
    return menu ? menu->MenuItemCount() : 0;
}

void CtlVerticalMenu::setMenuItemsMax(int value)
{
    // Unlike setMenusMax this refuses a bad count and leaves the menu as it was. The message
    // spells out the value of MaxItems, so the two have to be changed together.
    if (value < 0 || value > MaxItems) {
        refuse(QStringLiteral("MenuItemsMax must be between 0 and 12"));
        return;
    }
    VMenu *menu = currentMenu();
    if (!menu) {
        return;
    }
    const int old = menu->MenuItemCount();
    for (int index = old + 1; index <= value; ++index) {
        menu->AddMenuItem(QStringLiteral("Item") + QString::number(index), index,
                          m_defaultItemIcon);
    }
    for (int index = old; index > value; --index) {
        menu->DeleteMenuItem(index);
    }
    // Keeps the current item inside a menu that has shrunk: from item 5, a new count of 3 gives 3
    // and a count of 0 gives 0. m_focusItem is left alone, which is why focusItem() limits it when
    // read.
    m_menuItemCur = std::min(m_menuItemCur, value);
    if (!m_loading) {
        SetupCache();
        Refresh();
    }
}

int CtlVerticalMenu::MenuItemCur() const
{
    return m_menuItemCur;
}

void CtlVerticalMenu::setMenuItemCur(int value)
{
    if (value < 0 || value > MenuItemsMax()) {
        refuse(QStringLiteral("The current item must be between 0 and MenuItemsMax"));
        return;
    }
    m_menuItemCur = value;
}

// Shared by the item properties. On nullptr the getters return an empty value and the setters do
// nothing.
MenuItem *CtlVerticalMenu::currentItem() const
{
    const VMenu *menu = currentMenu();
    return menu ? menu->MenuItemItem(m_menuItemCur) : nullptr;
}

const MenuItem *CtlVerticalMenu::item(int menuNumber, int itemIndex) const
{
    const VMenu *menu = m_menus.Item(menuNumber);
    return menu ? menu->MenuItemItem(itemIndex) : nullptr;
}

QString CtlVerticalMenu::MenuItemCaption() const
{
    const MenuItem *item = currentItem();
    return item ? item->Caption : QString();
}

void CtlVerticalMenu::setMenuItemCaption(const QString &value)
{
    if (MenuItem *item = currentItem()) {
        item->Caption = value;
        clearAndRepaint();
    }
}

QPixmap CtlVerticalMenu::MenuItemIcon() const
{
    const MenuItem *item = currentItem();
    return item ? item->Button : QPixmap();
}

void CtlVerticalMenu::setMenuItemIcon(const QPixmap &value)
{
    if (MenuItem *item = currentItem()) {
        item->Button = value;
        // The item's picture is copied from the cache when drawn, so the cache has to be rebuilt
        // before the redraw or the old icon would stay on screen.
        if (!m_loading) {
            SetupCache();
            Refresh();
        }
    }
}

QString CtlVerticalMenu::MenuItemKey() const
{
    const MenuItem *item = currentItem();
    return item ? item->Key : QString();
}

void CtlVerticalMenu::setMenuItemKey(const QString &value)
{
    if (MenuItem *item = currentItem()) {
        item->Key = value;
    }
}

QString CtlVerticalMenu::MenuItemTag() const
{
    const MenuItem *item = currentItem();
    return item ? item->Tag : QString();
}

void CtlVerticalMenu::setMenuItemTag(const QString &value)
{
    if (MenuItem *item = currentItem()) {
        item->Tag = value;
    }
}

int CtlVerticalMenu::IconSize() const
{
    return m_iconSize;
}

void CtlVerticalMenu::setIconSize(int value)
{
    if (value < 0 || value > 3) {
        return;
    }
    m_iconSize = value;
    // Sizes 0 to 3 give 16, 32, 48 and 64 pixels; other values are ignored. The height of the
    // cache's rows depends on this number, hence the rebuild before repainting.
    m_canvas.iconSize = 16 * (value + 1);
    if (!m_loading) {
        SetupCache();
        clearAndRepaint();
    }
}

QColor CtlVerticalMenu::BackColor() const
{
    return m_canvas.backColor;
}

void CtlVerticalMenu::setBackColor(const QColor &value)
{
    if (!value.isValid()) {
        return;
    }
    m_canvas.backColor = value;
    if (!m_loading) {
        // The cache is filled with the back colour behind the icons, so it has to be rebuilt too.
        // The two text colours are not part of the cache and need just a repaint.
        SetupCache();
        clearAndRepaint();
    }
}

QColor CtlVerticalMenu::MenuForeColor() const
{
    return m_canvas.menuForeColor;
}

void CtlVerticalMenu::setMenuForeColor(const QColor &value)
{
    if (!value.isValid()) {
        return;
    }
    m_canvas.menuForeColor = value;
    clearAndRepaint();
}

QColor CtlVerticalMenu::MenuItemForeColor() const
{
    return m_canvas.itemForeColor;
}

void CtlVerticalMenu::setMenuItemForeColor(const QColor &value)
{
    if (!value.isValid()) {
        return;
    }
    m_canvas.itemForeColor = value;
    clearAndRepaint();
}

QPixmap CtlVerticalMenu::DefaultItemIcon() const
{
    return m_defaultItemIcon;
}

// Items that exist already keep the picture they have; the new one goes to items added later.
// Clearing the flag makes saveConfiguration store this picture along with the items.
void CtlVerticalMenu::setDefaultItemIcon(const QPixmap &value)
{
    m_defaultItemIcon = value;
    m_defaultIconIsBuiltIn = false;
}

void CtlVerticalMenu::setAnimationStepObserver(std::function<void()> observer)
{
    m_stepObserver = std::move(observer);
}

// --- drawing ---

void CtlVerticalMenu::Refresh()
{
    if (m_loading) {
        return;
    }
    m_menus.Paint();
    update();
}

void CtlVerticalMenu::clearAndRepaint()
{
    if (m_loading) {
        return;
    }
    // Wiping the surface removes what the earlier layout left behind. Refresh skips this step and
    // paints over the present picture.
    m_canvas.clearSurface();
    m_menus.paintWithoutSlide();
    m_menus.Paint();
    update();
}

void CtlVerticalMenu::SetupCache()
{
    // The surface's width is preferred so that cache and surface match; before the first resize
    // the widget's own width is used. At least 1 pixel is needed, as a QImage of zero width is
    // null and cannot be painted on.
    const int width = std::max(1, m_canvas.surface.isNull() ? this->width() : m_canvas.width());
    const int size = m_canvas.iconSize;
    // Icons of all menus share one column, numbered through from 1, with place 0 left blank. For
    // menus of 3 and 2 items at 32 pixels there are 6 rows, 192 pixels below IconRowsStart, and
    // the first item of menu 2 is place 4, 128 pixels below it.
    const int rows = (m_menus.TotalMenuItems() + 1) * size + MenuCanvas::IconRowsStart;
    QImage cache(width, rows, QImage::Format_RGB32);
    cache.fill(m_canvas.backColor);
    QPainter painter(&cache);
    drawCacheMenuButton(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int place = 0;
    bool reported = false;
    for (int number = 1; number <= m_menus.Count(); ++number) {
        const VMenu *menu = m_menus.Item(number);
        for (int index = 1; index <= menu->MenuItemCount(); ++index) {
            // Counted before the check for a missing icon, so that an item without a picture still
            // uses up its place and the later icons stay where their numbers say.
            ++place;
            const QPixmap &icon = menu->MenuItemItem(index)->Button;
            if (icon.isNull()) {
                // Reported once per rebuild; the other icons are still drawn so that one
                // missing picture leaves only its own place empty.
                if (!reported) {
                    ReportError(
                        MenuCanvas::ItemWithoutIcon,
                        QStringLiteral("Item %1 of menu %2 has no icon").arg(index).arg(number),
                        QStringLiteral("SetupCache"), QStringLiteral("CtlVerticalMenu"));
                    reported = true;
                }
                continue;
            }
            painter.drawPixmap(QRect(0, MenuCanvas::IconRowsStart + place * size, size, size),
                               icon);
        }
    }
    // The painter has to finish before the image is handed over: a QImage still being painted on
    // cannot be shared and would be copied in full.
    painter.end();
    m_canvas.cache = cache;
}

void CtlVerticalMenu::drawCacheMenuButton(QPainter &painter)
{
    const QRect face(0, 0, painter.device()->width(), m_canvas.buttonHeight);
    const QBrush fill = m_canvas.palette.brush(QPalette::Button);
    qDrawWinButton(&painter, face, m_canvas.palette, false, &fill);
}

void CtlVerticalMenu::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_canvas.surface.isNull()) {
        painter.fillRect(event->rect(), m_canvas.backColor);
        return;
    }
    // Source and target are the same rectangle because resizeEvent gives the surface the widget's
    // size. The marks below go on the widget, not on the surface, so moving them takes an update()
    // and no redraw of the items.
    painter.drawImage(event->rect(), m_canvas.surface, event->rect());
    // During a slide or a scroll the items are not where their places say.
    if (!m_canvas.animating) {
        paintMarks(painter);
    }
}

QRect CtlVerticalMenu::markRect(const MenuItem &item) const
{
    // An item's content grows by 3 pixels left, right and above and by 1 below, then is cut to one
    // pixel inside the widget's sides. Content at (10, 50) sized 32 by 40 gives a mark at (7, 47)
    // sized 38 by 44, if the bar is wide enough.
    return item.contentRect().adjusted(-3, -3, 3, 1).intersected(rect().adjusted(1, 0, -1, 0));
}

void CtlVerticalMenu::paintMarks(QPainter &painter) const
{
    const VMenu *open = currentMenu();
    if (!open || m_canvas.surface.isNull()) {
        return;
    }
    // The buttons down to the open menu's own are stacked at the top: with menu 3 open and
    // 18-pixel buttons the items begin at 54. Clipping from there to clipLine() keeps the marks of
    // partly visible items off the buttons.
    const int itemsTop = MenuCur() * m_canvas.buttonHeight;
    painter.setClipRect(QRect(0, itemsTop, width(), clipLine() - itemsTop));
    const MenuItem *marked = m_markedMenu == MenuCur() ? open->MenuItemItem(m_markedItem) : nullptr;
    if (marked && marked->Displayed) {
        // The open window's entry: a tint of the selection colour with a frame of it.
        const QRect area = markRect(*marked);
        QColor tint = palette().color(QPalette::Highlight);
        tint.setAlpha(60);
        painter.fillRect(area, tint);
        painter.setPen(palette().color(QPalette::Highlight));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so it is reduced to keep the frame inside the tint.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    if (!hasFocus()) {
        return;
    }
    const MenuItem *focused = open->MenuItemItem(m_focusItem);
    QRect area;
    if (focused && focused->Displayed) {
        // One pixel further in than the open-window frame, so both can be seen when they fall on
        // the same item. A focused item that is scrolled out of view leaves the area empty and
        // gets no mark.
        area = markRect(*focused).adjusted(1, 1, -1, -1);
    } else if (!focused) {
        // A menu without items: the mark goes on its button.
        painter.setClipping(false);
        area = open->buttonRect().adjusted(3, 3, -3, -3);
    }
    if (!area.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

// The new surface must exist before SetupCache, which takes its width from it, and the repaint
// comes last because it uses both. With no width or height the surface is dropped and paintEvent
// falls back to a plain fill.
void CtlVerticalMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (width() <= 0 || height() <= 0) {
        m_canvas.surface = QImage();
        return;
    }
    m_canvas.surface = QImage(size(), QImage::Format_RGB32);
    m_canvas.surface.fill(m_canvas.backColor);
    SetupCache();
    m_menus.fitTopItems();
    m_menus.setNumberOfMenusChanged(true);
    clearAndRepaint();
}

QSize CtlVerticalMenu::sizeHint() const
{
    return QSize(100, 400);
}

// Tall enough for all menu buttons with no room for items: 5 menus at 18 pixels need 90.
QSize CtlVerticalMenu::minimumSizeHint() const
{
    return QSize(40, m_canvas.buttonHeight * std::max(1, m_menus.Count()));
}

// --- mouse ---

void CtlVerticalMenu::pressAt(const QPoint &position)
{
    // The first argument of MouseProcess tells the kind of event: -1 for a press, 0 for a move and
    // 1 for a release. Menus open on the press, while items are chosen on the release.
    const Menus::MouseResult result = m_menus.MouseProcess(-1, position.x(), position.y());
    update();
    if (result.action == Menus::MenuPressed && result.number > 0) {
        openMenu(result.number);
    }
}

void CtlVerticalMenu::moveAt(const QPoint &position)
{
    m_menus.MouseProcess(0, position.x(), position.y());
    update();
}

void CtlVerticalMenu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressAt(event->position().toPoint());
    }
}

void CtlVerticalMenu::mouseMoveEvent(QMouseEvent *event)
{
    moveAt(event->position().toPoint());
}

void CtlVerticalMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint position = event->position().toPoint();
    const Menus::MouseResult result = m_menus.MouseProcess(1, position.x(), position.y());
    update();
    if (result.action == Menus::ItemClicked && result.number > 0) {
        // Brings the hover state up to date at the release point before the signal goes out,
        // because nothing of this object may be touched afterwards until the pointer has been
        // checked.
        moveAt(position);
        // The host may rebuild or even delete the control while handling the click.
        const QPointer<CtlVerticalMenu> alive(this);
        m_focusItem = result.number;
        emit MenuItemClick(MenuCur(), result.number);
        if (alive) {
            // This point lies on the topmost menu button, outside every item, so the clicked item
            // loses its hover border even though the pointer may still be over it.
            moveAt(QPoint(0, 0));
        }
    }
}

void CtlVerticalMenu::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives here instead of in mousePressEvent; treating
    // it as a press makes the second click a full click.
    if (event->button() == Qt::LeftButton) {
        pressAt(event->position().toPoint());
    }
}

void CtlVerticalMenu::leaveEvent(QEvent *event)
{
    // The pointer left the bar: take hover borders away, as a move outside every item does.
    moveAt(QPoint(-1, -1));
    QWidget::leaveEvent(event);
}

void CtlVerticalMenu::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The back colour and both text colours are settings of the control and are kept when the
    // palette changes.
    if (event->type() == QEvent::PaletteChange) {
        // Button faces, arrows and item borders are drawn in the palette's colours.
        m_canvas.palette = palette();
        m_canvas.upBitmap = arrowPicture(m_canvas.palette, true);
        m_canvas.downBitmap = arrowPicture(m_canvas.palette, false);
        if (!m_loading) {
            SetupCache();
            clearAndRepaint();
        }
    }
}

// --- keyboard ---

int CtlVerticalMenu::focusItem() const
{
    // The stored number can be too large after the open menu lost items, so it is limited on
    // reading. An empty menu gives 0, which chooseItem turns away and notifyFocus matches to the
    // menu's button.
    return std::min(m_focusItem, MenuItemsMax());
}

void CtlVerticalMenu::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        moveFocusItem(-1);
        break;
    case Qt::Key_Down:
        moveFocusItem(1);
        break;
    case Qt::Key_PageUp:
        openNeighbourMenu(-1);
        break;
    case Qt::Key_PageDown:
        openNeighbourMenu(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        chooseItem(focusItem());
        break;
    default:
        QWidget::keyPressEvent(event);
        // Keys not handled here return before accept(), so the base class decides and a parent can
        // still use them. The handled keys are accepted even when nothing moves, such as Up on the
        // first item.
        return;
    }
    event->accept();
}

void CtlVerticalMenu::moveFocusItem(int step)
{
    const int count = MenuItemsMax();
    if (count == 0) {
        return;
    }
    // The focus stops at the ends and does not wrap: with 4 items, Down on item 4 gives 5, limited
    // back to 4, and the method returns without a redraw.
    const int next = std::clamp(focusItem() + step, 1, count);
    if (next == m_focusItem) {
        return;
    }
    m_focusItem = next;
    showFocusItem();
    update();
    notifyFocus();
}

void CtlVerticalMenu::showFocusItem()
{
    VMenu *open = currentMenu();
    const MenuItem *focused = open ? open->MenuItemItem(m_focusItem) : nullptr;
    if (!focused || !m_canvas.ready()) {
        return;
    }
    // The arrows' own scrolls, so that the picture moves as it does for a click on them.
    while (open->TopMenuItem() > m_focusItem) {
        m_menus.ScrollUp();
    }
    // Scrolls until the item fits completely. The second condition ends the loop once the item is
    // the topmost one, since an area too small for the whole item would otherwise keep it going.
    // Complete is read afresh on each pass through the same item pointer.
    while (!focused->Complete && open->TopMenuItem() < m_focusItem) {
        m_menus.ScrollDown();
    }
}

// Page Up on the first menu and Page Down on the last do nothing; there is no wrap-around.
void CtlVerticalMenu::openNeighbourMenu(int step)
{
    const int number = MenuCur() + step;
    if (number >= 1 && number <= MenusMax()) {
        openMenu(number);
    }
}

// A press on the button of the menu already open emits nothing. The signal follows setMenuCur, so
// a handler that asks for MenuCur() sees the new menu.
void CtlVerticalMenu::openMenu(int number)
{
    if (number == MenuCur()) {
        return;
    }
    setMenuCur(number);
    emit MenuClick(number);
}

void CtlVerticalMenu::chooseItem(int index)
{
    if (index < 1 || index > MenuItemsMax()) {
        return;
    }
    m_focusItem = index;
    update();
    // Emitted last, as the handler may delete the control; the focus number is stored before it.
    emit MenuItemClick(MenuCur(), index);
}

// The numbers are not checked. paintMarks draws nothing for a menu that is not open, so a mark can
// be set ahead and shows once its menu opens.
void CtlVerticalMenu::setMarkedItem(int menuNumber, int itemIndex)
{
    if (menuNumber == m_markedMenu && itemIndex == m_markedItem) {
        return;
    }
    m_markedMenu = menuNumber;
    m_markedItem = itemIndex;
    update();
}

// With 4 menus and the second open with 3 items, the list is (1,0), (2,0), (2,1), (2,2), (2,3),
// (3,0), (4,0). notifyFocus reports positions in this list as accessible child numbers, so a
// change of order changes what those numbers mean.
QList<CtlVerticalMenu::Part> CtlVerticalMenu::parts() const
{
    QList<Part> result;
    const int open = MenuCur();
    for (int number = 1; number <= open && number <= MenusMax(); ++number) {
        result.append({ number, 0 });
    }
    for (int index = 1; index <= MenuItemsMax(); ++index) {
        result.append({ open, index });
    }
    for (int number = open + 1; number <= MenusMax(); ++number) {
        result.append({ number, 0 });
    }
    return result;
}

void CtlVerticalMenu::activatePart(const Part &part)
{
    if (part.itemIndex == 0) {
        openMenu(part.menuNumber);
    } else if (part.menuNumber == MenuCur()) {
        chooseItem(part.itemIndex);
    }
}

void CtlVerticalMenu::notifyFocus()
{
    // Skips the work when the bar does not have the focus or no assistive technology is listening.
    if (!hasFocus() || !QAccessible::isActive()) {
        return;
    }
    const QList<Part> all = parts();
    for (int i = 0; i < all.size(); ++i) {
        // In a menu without items focusItem() is 0, which matches the menu's own button, the same
        // place where paintMarks puts the focus mark.
        if (all[i].menuNumber == MenuCur() && all[i].itemIndex == focusItem()) {
            QAccessibleEvent event(this, QAccessible::Focus);
            event.setChild(i);
            QAccessible::updateAccessibility(&event);
            return;
        }
    }
}

void CtlVerticalMenu::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    notifyFocus();
}

void CtlVerticalMenu::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool CtlVerticalMenu::event(QEvent *event)
{
    // Over an item whose caption had to be shortened, the tool tip gives it whole.
    if (event->type() == QEvent::ToolTip) {
        const QPoint position = static_cast<QHelpEvent *>(event)->pos();
        const VMenu *open = currentMenu();
        for (int index = 1; open && index <= open->MenuItemCount(); ++index) {
            const MenuItem *item = open->MenuItemItem(index);
            // Joining the lines with spaces restores a caption that was merely wrapped: "Sales"
            // and "Orders" give "Sales Orders", equal to the caption, so no tip appears. A
            // shortened line makes the two differ.
            if (item->Displayed && item->HitRect.contains(position)
                && item->CaptionLines.join(QLatin1Char(' ')) != item->Caption) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), item->Caption,
                                   this);
                return true;
            }
        }
    }
    return QWidget::event(event);
}

// --- errors and messages ---

void CtlVerticalMenu::ReportError(int number, const QString &description, const QString &procedure,
                                  const QString &className)
{
    const QString title
        = QStringLiteral("ERROR - %1 - %2 - %3").arg(QString::number(number), procedure, className);
    // Passing both values to one arg() call replaces them in a single pass, so a "%1" inside the
    // description is left as text.
    const QString text = QStringLiteral("ERROR  %1 - %2").arg(QString::number(number), description);
    emit errorReported(title, text);
}

void CtlVerticalMenu::refuse(const QString &message)
{
    emit refused(message);
}

// --- configuration ---

void CtlVerticalMenu::saveConfiguration(QVariantMap &bag) const
{
    // Keys already in the bag are not removed, so it should start empty: items showing the default
    // icon write no icon key, and one left from an earlier save would be loaded in its place.
    bag.insert(QStringLiteral("MenusMax"), m_menus.Count());
    bag.insert(QStringLiteral("MenuCur"), MenuCur());
    bag.insert(QStringLiteral("MenuStartup"), m_menuStartup);
    for (int number = 1; number <= m_menus.Count(); ++number) {
        const VMenu *menu = m_menus.Item(number);
        bag.insert(numbered("MenuCaption", number), menu->Caption);
        bag.insert(numbered("MenuItemsMax", number), menu->MenuItemCount());
        for (int index = 1; index <= menu->MenuItemCount(); ++index) {
            const MenuItem *item = menu->MenuItemItem(index);
            // An item that still shows the default icon needs no picture of its own.
            if (item->Button.cacheKey() != m_defaultItemIcon.cacheKey() && !item->Button.isNull()) {
                bag.insert(numbered("MenuItemIcon", number, index), pngBytes(item->Button));
            }
            bag.insert(numbered("MenuItemCaption", number, index), item->Caption);
            bag.insert(numbered("MenuItemKey", number, index), item->Key);
            bag.insert(numbered("MenuItemTag", number, index), item->Tag);
        }
    }
    // Leaving this key out tells loadConfiguration to use the built-in icon. The 0 cannot clash
    // with an item's key, as menus are numbered from 1.
    if (!m_defaultIconIsBuiltIn && !m_defaultItemIcon.isNull()) {
        bag.insert(QStringLiteral("MenuItemIcon0"), pngBytes(m_defaultItemIcon));
    }
    bag.insert(QStringLiteral("BackColor"), m_canvas.backColor);
    bag.insert(QStringLiteral("IconSize"), m_iconSize);
    bag.insert(QStringLiteral("MenuForeColor"), m_canvas.menuForeColor);
    bag.insert(QStringLiteral("MenuItemForeColor"), m_canvas.itemForeColor);
}

// Restores through the public setters, which address the current menu and item, so the order
// matters: default icon, menus, then each menu made current before its items. m_loading holds back
// their drawing until the end.
void CtlVerticalMenu::loadConfiguration(const QVariantMap &bag)
{
    m_loading = true;
    m_canvas.menuForeColor
        = storedColour(bag, QStringLiteral("MenuForeColor"), containerForeground());
    m_canvas.itemForeColor
        = storedColour(bag, QStringLiteral("MenuItemForeColor"), QColor(Qt::white));

    m_menuItemCur = 1;
    setIconSize(storedInt(bag, QStringLiteral("IconSize"), 1));

    const QPixmap storedDefault = storedPicture(bag, QStringLiteral("MenuItemIcon0"), QPixmap());
    m_defaultIconIsBuiltIn = storedDefault.isNull();
    m_defaultItemIcon = m_defaultIconIsBuiltIn ? builtInItemIcon() : storedDefault;

    m_canvas.buttonHeight = 18;
    // Emptied first so that setMenusMax creates all menus anew with the default icon just loaded,
    // and nothing of the earlier configuration remains.
    m_menus.clear();
    setMenusMax(storedInt(bag, QStringLiteral("MenusMax"), 1));

    for (int number = 1; number <= m_menus.Count(); ++number) {
        setMenuCur(number);
        setMenuCaption(storedText(bag, numbered("MenuCaption", number), QStringLiteral("Menu")));
        // A stored count outside 0 to 12 is refused, which leaves the single item each new menu
        // starts with.
        setMenuItemsMax(storedInt(bag, numbered("MenuItemsMax", number), 1));
        for (int index = 1; index <= MenuItemsMax(); ++index) {
            setMenuItemCur(index);
            setMenuItemIcon(
                storedPicture(bag, numbered("MenuItemIcon", number, index), m_defaultItemIcon));
            setMenuItemCaption(storedText(bag, numbered("MenuItemCaption", number, index),
                                          QStringLiteral("Item")));
            setMenuItemKey(storedText(bag, numbered("MenuItemKey", number, index), QString()));
            setMenuItemTag(storedText(bag, numbered("MenuItemTag", number, index), QString()));
        }
    }

    setMenuCur(storedInt(bag, QStringLiteral("MenuCur"), 1));
    m_menuItemCur = std::min(1, MenuItemsMax());
    m_menuStartup = storedInt(bag, QStringLiteral("MenuStartup"), 1);
    // The startup menu wins over the stored current one if it exists. With 3 menus, MenuCur 2 and
    // MenuStartup 3, menu 3 opens; with MenuStartup 7 the call is ignored and menu 2 stays open.
    setMenuCur(m_menuStartup);

    setBackColor(storedColour(bag, QStringLiteral("BackColor"),
                              QApplication::palette().color(QPalette::Dark)));

    // The setters above skipped their rebuilds, so one is done here for all of them. m_loading
    // must be cleared before clearAndRepaint, which would otherwise return at once.
    SetupCache();
    m_loading = false;
    clearAndRepaint();
}
