/*
 * Lays out the About box from the names and version numbers the build defines, and makes two of
 * its credit lines act as links. Labels have no click signal, so the box filters their events:
 * eventFilter turns a left button release into the line's index, and onCreditLineClick decides
 * what that index opens.
 */
#include "settings/frmAbout.h"

#include "app/Placed.h"
#include "app/Services.h"
#include "app/WebAddress.h"
#include "widgets/IconResources.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// The product's settings come from the build.
#ifndef CODEWORK_VERSION_MAJOR
#error "The build names the program's version (CODEWORK_VERSION_MAJOR and the others)."
#endif

namespace {

const QString title = QStringLiteral(CODEWORK_TITLE);
const QString authorName = QStringLiteral(CODEWORK_AUTHOR_NAME);
const QString authorMail = QStringLiteral(CODEWORK_AUTHOR_MAIL);
const QString authorUrl = QStringLiteral(CODEWORK_AUTHOR_URL);

// Positions in the constructor's list of lines; both the hand cursor and the click handling go by
// them, so reordering that list means changing these too.
constexpr int MailLine = 1;
constexpr int WebLine = 2;

} // namespace

QString frmAbout::versionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(CODEWORK_VERSION_MAJOR)
        .arg(CODEWORK_VERSION_MINOR)
        .arg(CODEWORK_VERSION_PATCH);
}

frmAbout::frmAbout(Services &services, QWidget *parent)
    : SmallToolDialog(QStringLiteral("frmAbout"), tr("About..."), 5760, 3660, parent)
    , m_services(services)
{
    // This rectangle is in pixels, unlike those given to newLabel and newButton, which are twips.
    auto *icon = placed(new QLabel(this), QStringLiteral("Image1"), QRect(16, 16, 32, 32));
    icon->setPixmap(
        applicationIcon().scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    QLabel *titleLabel
        = newLabel(QStringLiteral("lblTitle"), title, QRect(840, 240, 4680, 360), 12, true);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *version = newLabel(QStringLiteral("lblVersion"), tr("Version: %1").arg(versionText()),
                               QRect(840, 600, 4680, 300));
    version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const QStringList lines = { tr("This program is created by %1").arg(authorName),
                                tr("E-Mail: %1").arg(authorMail), tr("URL: %1").arg(authorUrl),
                                tr("Please feel free to use the source code at your wish") };
    int top = 1200;
    // Tops run 1200, 1530, 1860 and 2190 twips, so the last line ends at 2490, above the button at
    // 3000.
    for (int index = 0; index < lines.size(); ++index) {
        QLabel *line = newLabel(QStringLiteral("Label1(%1)").arg(index), lines[index],
                                QRect(120, top, 5520, 300));
        if (index == MailLine || index == WebLine) {
            line->setCursor(Qt::PointingHandCursor);
            line->setToolTip(index == MailLine ? tr("Write a mail to the author")
                                               : tr("Open the author's web site"));
        }
        // The filter goes on each line, also those that open nothing; their clicks are taken and
        // then ignored in onCreditLineClick.
        line->installEventFilter(this);
        m_creditLines.append(line);
        top += 330;
    }

    QPushButton *ok = newButton(QStringLiteral("cmdOK"), tr("OK"), QRect(4320, 3000, 1200, 420));
    // OK is the default and the cancel button: Enter and Escape close the box as it does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // An object that is no label casts to null, which is not in the list, so the index is -1
        // and the event goes on to the base class.
        const qsizetype index = m_creditLines.indexOf(qobject_cast<QLabel *>(watched));
        if (index >= 0) {
            onCreditLineClick(int(index));
            return true;
        }
    }
    return SmallToolDialog::eventFilter(watched, event);
}

void frmAbout::onCreditLineClick(int index)
{
    // What the desktop does with the address is not examined.
    if (index == MailLine) {
        m_services.openUrl(QUrl(QStringLiteral("mailto:") + authorMail));
    } else if (index == WebLine) {
        m_services.openUrl(webAddress(authorUrl));
    }
}
