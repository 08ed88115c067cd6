#include "app/FormRows.h"

#include "app/Twips.h"
#include "widgets/IconResources.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

// Until add() runs both tops are equal, so an addBeside() called first would land in the row the
// first add() then uses.
FormRows::FormRows(QWidget *frame, const Columns &columns)
    : m_frame(frame)
    , m_columns(columns)
    , m_top(columns.top)
    , m_lastTop(columns.top)
{
}

QLabel *FormRows::captionLabel(const QString &name, const QString &caption, int left, int width,
                               QWidget *buddy)
{
    if (caption.isEmpty()) {
        return nullptr;
    }
    auto *label = new QLabel(caption, m_frame);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A label keeps the height of the box beside it when the window is scaled, as the box does,
    // so the two stay level.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setBuddy(buddy);
    // A caption longer than its designed width (a translation, mostly) takes the room its text
    // needs. It grows to the left, as it stands right-aligned before its box, and never past the
    // frame's edge; a caption that fits keeps its designed place.
    QRect place = twipsRect(left, m_lastTop, width, m_columns.height);
    const int needed = label->sizeHint().width();
    if (needed > place.width()) {
        place.setLeft(std::max(0, place.right() + 1 - needed));
    }
    label->setGeometry(place);
    return label;
}

QLabel *FormRows::add(const QString &labelName, const QString &caption, QWidget *box, int width)
{
    // The row's top is kept before the running top moves on: with a top of 120 and a pitch of 360,
    // the first row lies at 120 and the second at 480.
    m_lastTop = m_top;
    m_top += m_columns.pitch;
    // Changing its parent hides a widget, so a box added to a frame already on screen has to be
    // shown afterwards.
    box->setParent(m_frame);
    box->setGeometry(twipsRect(m_columns.boxLeft, m_lastTop, width, m_columns.height));
    return captionLabel(labelName, caption, m_columns.labelLeft, m_columns.labelWidth, box);
}

QLabel *FormRows::addBeside(const QString &labelName, const QString &caption, int labelWidth,
                            QWidget *box, int left, int width)
{
    // A captioned box starts 60 twips after its label: a left of 3000 and a label width of 900 put
    // it at 3960. Without a caption it starts at left itself.
    const int boxLeft = caption.isEmpty() ? left : left + labelWidth + 60;
    box->setParent(m_frame);
    box->setGeometry(twipsRect(boxLeft, m_lastTop, width, m_columns.height));
    return captionLabel(labelName, caption, left, labelWidth, box);
}

QWidget *newCaptionedFrame(QWidget *parent, const QString &name, const QString &caption, int left,
                           int top, int width, int height)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setAutoFillBackground(true);
    frame->setGeometry(twipsRect(left, top, width, height));
    return frame;
}

namespace {

constexpr int MailIcon = 106;
constexpr int GlobeIcon = 112;

QStyle::StandardPixmap standardPicture(ButtonPicture picture)
{
    switch (picture) {
    case ButtonPicture::New:
    case ButtonPicture::Paste: // the program's own picture stands in front (buttonIcon)
        return QStyle::SP_FileIcon;
    case ButtonPicture::Delete:
        return QStyle::SP_TrashIcon;
    case ButtonPicture::Mail:
        return QStyle::SP_MessageBoxInformation;
    case ButtonPicture::Internet:
        return QStyle::SP_DriveNetIcon;
    case ButtonPicture::Copy:
        return QStyle::SP_FileDialogContentsView;
    case ButtonPicture::Open:
        return QStyle::SP_DialogOpenButton;
    case ButtonPicture::Remove:
        return QStyle::SP_DialogDiscardButton;
    }
    return QStyle::SP_FileIcon;
}

// The mail and web buttons show the program's own envelope and globe, as the navigation bar
// does for mail and countries; the others a standard icon.
QIcon buttonIcon(const QWidget *parent, ButtonPicture picture)
{
    const int resource = picture == ButtonPicture::Mail ? MailIcon
        : picture == ButtonPicture::Internet            ? GlobeIcon
                                                        : 0;
    if (resource != 0) {
        const QPixmap own = loadIconResource(resource);
        if (!own.isNull()) {
            return QIcon(own);
        }
    }
    const QIcon standard = parent->style()->standardIcon(standardPicture(picture));
    // The desktop's paste and copy pictures where its icon theme has them. The style has no
    // paste picture (its nearest, the dialog's Apply, is a check mark): the program's own.
    if (picture == ButtonPicture::Paste) {
        return QIcon::fromTheme(QStringLiteral("edit-paste"), QIcon(pasteIcon()));
    }
    if (picture == ButtonPicture::Copy) {
        return QIcon::fromTheme(QStringLiteral("edit-copy"), standard);
    }
    return standard;
}

} // namespace

QAbstractButton *newPictureButton(QWidget *parent, const QString &name, ButtonPicture picture,
                                  const QString &caption, int left, int top, int width, int height)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(buttonIcon(parent, picture));
    button->setAutoRaise(false);
    if (caption.isEmpty()) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    // A tool button by default takes the focus by Tab only. With this a click takes it too, so a
    // line edit the user was typing in loses the focus and finishes its editing.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(twipsRect(left, top, width, height));
    return button;
}
