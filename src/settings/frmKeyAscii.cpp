#include "settings/frmKeyAscii.h"

#include "settings/KeyCode.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

frmKeyAscii::frmKeyAscii(QWidget *parent)
    : SmallToolDialog(QStringLiteral("frmKeyAscii"), tr("Show keyboard combinations"), 6000, 2700,
                      parent)
    , m_codeLabel(
          newLabel(QStringLiteral("Label1"), tr("Press a key."), QRect(120, 1140, 5760, 480), 13.5))
    , m_characterLabel(
          newLabel(QStringLiteral("Label2"), QString(), QRect(120, 240, 5760, 840), 18))
    , m_exitButton(newButton(QStringLiteral("btnExit"), tr("&Exit"), QRect(4560, 2040, 1200, 420)))
{
    // No control takes the keys: the button is reached by its access key or the mouse.
    m_exitButton->setFocusPolicy(Qt::NoFocus);
    m_exitButton->setAutoDefault(false);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmKeyAscii::event(QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return SmallToolDialog::event(event);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<int> code = characterCode(key->key(), key->modifiers(), key->text());
    if (code) {
        m_codeLabel->setText(tr("The ASCII combination is: %1").arg(*code));
        m_characterLabel->setText(shownCharacter(*code));
    }
    // Keys are shown, never acted on: Escape does not close, Tab does not move.
    event->accept();
    return true;
}
