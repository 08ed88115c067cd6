/*
 * Makes the controls that the time windows share: buttons, labels, frames, lists, and boxes for
 * dates, times and notes. Each function creates its widget under the given parent, passes it
 * through placed() with a name and geometry, and returns it for the caller to connect and fill.
 * The notes box has behaviour of its own and filters the application's keys while it has the
 * focus.
 */
#include "time/CodeworkControls.h"
#include "app/Placed.h"

#include "app/Twips.h"
#include "data/DateText.h"
#include "time/PairedLists.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// The mask is set before the box is cleared, so that an empty box shows the blanks and separators
// of its mask.
QLineEdit *newMaskedBox(QWidget *parent, const QString &name, const QString &mask,
                        const QRect &geometry)
{
    auto *box = placed(new QLineEdit(parent), name, geometry);
    box->setInputMask(mask);
    box->clear();
    return box;
}

QIcon pictureFor(PictureButton kind)
{
    QStyle *style = QApplication::style();
    switch (kind) {
    case PictureButton::New:
        return QIcon::fromTheme(QStringLiteral("document-new"),
                                style->standardIcon(QStyle::SP_FileIcon));
    case PictureButton::Delete:
        return QIcon::fromTheme(QStringLiteral("edit-delete"),
                                style->standardIcon(QStyle::SP_TrashIcon));
    case PictureButton::Print:
        return QIcon::fromTheme(QStringLiteral("document-print"),
                                style->standardIcon(QStyle::SP_FileDialogDetailedView));
    }
    // Reached only by a value outside the three kinds; the button then has no picture.
    return QIcon();
}

// A notes box that Tab leaves for the next control, as in a form; Ctrl+Tab types a tab.
// Ctrl+Tab is also the key of the main window's area for switching its windows, which watches
// every key of the application before the focused control sees it; while the box has the
// focus, it watches the application's keys ahead of the area and takes its own Ctrl+Tab.
class NotesBox : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // As a filter on the application this sees the events of every object, so it first makes
        // sure that the key is meant for this box. The type is tested before isCtrlTab(), which
        // casts the event to a key event. Returning true ends the key here, and no later filter
        // gets it.
        if (watched == this && event->type() == QEvent::KeyPress && isCtrlTab(event)) {
            insertPlainText(QStringLiteral("\t"));
            return true;
        }
        return QPlainTextEdit::eventFilter(watched, event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        // The filter installed last runs first: installing again puts this one ahead.
        qApp->installEventFilter(this);
        QPlainTextEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        // Without the focus the box gives the key back: Ctrl+Tab switches windows again.
        qApp->removeEventFilter(this);
        QPlainTextEdit::focusOutEvent(event);
    }

private:
    static bool isCtrlTab(QEvent *event)
    {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be Ctrl alone, so Ctrl+Shift+Tab is not taken and goes its usual way.
        return key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier;
    }
};

} // namespace

QAbstractButton *newUpdateButton(QWidget *parent, const QString &name, const QRect &geometry)
{
    // A free function has no tr() of its own, so the translation context is named outright.
    auto *button = placed(
        new QPushButton(QCoreApplication::translate("CodeworkControls", "&Update"), parent), name,
        geometry);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setToolTip(QCoreApplication::translate("CodeworkControls", "Write/Update the record"));
    return button;
}

QAbstractButton *newPictureButton(QWidget *parent, PictureButton kind, const QString &name,
                                  const QRect &geometry)
{
    auto *button = placed(new QToolButton(parent), name, geometry);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(pictureFor(kind));
    button->setIconSize(QSize(24, 24));
    switch (kind) {
    case PictureButton::New:
        button->setText(QCoreApplication::translate("CodeworkControls", "New"));
        button->setToolTip(QCoreApplication::translate("CodeworkControls", "New Project date"));
        break;
    case PictureButton::Delete:
        button->setText(QCoreApplication::translate("CodeworkControls", "Delete"));
        button->setToolTip(
            QCoreApplication::translate("CodeworkControls", "Delete this Project Date"));
        break;
    case PictureButton::Print:
        button->setText(QCoreApplication::translate("CodeworkControls", "Print"));
        button->setToolTip(QCoreApplication::translate("CodeworkControls", "Print..."));
        break;
    }
    return button;
}

RecordButtons newRecordButtons(QWidget *page, int index)
{
    // The index makes the names differ from page to page: index 2 gives btnNew(2), btnDelete(2)
    // and btnPrint(2). The places are the same on each page.
    const auto name = [index](const char *button) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(button)).arg(index);
    };
    return { newPictureButton(page, PictureButton::New, name("btnNew"),
                              twipsRect(120, 5640, 1020, 900)),
             newPictureButton(page, PictureButton::Delete, name("btnDelete"),
                              twipsRect(1260, 5640, 1020, 900)),
             newPictureButton(page, PictureButton::Print, name("btnPrint"),
                              twipsRect(2400, 5640, 1020, 900)) };
}

QLabel *newLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = placed(new QLabel(text, parent), name, geometry);
    // Like the boxes beside it, a label keeps its height when the window grows, so that their
    // texts stay on one line.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QGroupBox *newFrame(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry)
{
    auto *frame = placed(new QGroupBox(caption, parent), name, geometry);
    // The frame paints its own background instead of letting that of its parent show through.
    frame->setAutoFillBackground(true);
    return frame;
}

QListWidget *newList(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *list = placed(new QListWidget(parent), name, geometry);
    scrollByLines(list);
    return list;
}

QListView *newLineList(QWidget *parent, const QString &name, const QRect &geometry,
                       QAbstractItemModel *lines, int column)
{
    auto *list = placed(new QListView(parent), name, geometry);
    // A view does not take ownership of its model, so the caller keeps lines alive as long as the
    // list uses it. Showing a single column lets several lists stand on one model, each with its
    // own column.
    list->setModel(lines);
    list->setModelColumn(column);
    scrollByLines(list);
    return list;
}

void setListColour(QAbstractItemView *list, const QColor &colour)
{
    // A changed copy of the palette is set back, so its other colours stay; Base is the colour
    // behind the entries.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour);
    list->setPalette(palette);
}

QLineEdit *newDateBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    return newMaskedBox(parent, name, data::dateInputMask(), geometry);
}

QLineEdit *newTimeBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    // Empty, the box shows __:__ in its fixed places. The mask asks for digits and not for a real
    // time, so 27:80 fits it too.
    return newMaskedBox(parent, name, QStringLiteral("99:99;_"), geometry);
}

QString maskedText(const QLineEdit *box)
{
    // text() would drop the mask's blanks, so that 1_:30 became 1:30. displayText() keeps them,
    // and each character stays at its place in the mask.
    return box->displayText();
}

QPlainTextEdit *newNotesBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = placed(new NotesBox(parent), name, geometry);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

void setTabChain(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous) {
            // Links the widgets in pairs from front to back: A, B, C sets A to B, then B to C. The
            // order matters, as each link starts from the widget placed by the one before. With
            // fewer than two widgets nothing is set.
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}
