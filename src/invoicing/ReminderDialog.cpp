/*
 * Asks for the level and fee of a reminder and hands both to a callback. Writing and mailing take
 * the same path through tryAttempt(): an empty answer closes the dialog as accepted, any other
 * text is shown in the label and leaves the dialog open. The mail button and its callback exist
 * only once offerSending() was called.
 */
#include "invoicing/ReminderDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ReminderDialog::ReminderDialog(int invoiceNo, const QString &standing, int level, Attempt attempt,
                               QWidget *parent)
    : QDialog(parent)
    , m_attempt(std::move(attempt))
    , m_level(new QComboBox)
    , m_fee(new QLineEdit)
    , m_problem(new QLabel)
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(tr("Reminder"));
    auto *heading
        = new QLabel(tr("A reminder letter for invoice No. %1. %2").arg(invoiceNo).arg(standing));
    heading->setWordWrap(true);
    m_level->setObjectName(QStringLiteral("cmbLevel"));
    m_level->addItems({ tr("1: reminder"), tr("2: second reminder"), tr("3: final reminder") });
    // Levels count from 1 and the box's entries from 0: level 2 selects entry 1, and a level of 5
    // is held at 3, entry 2.
    m_level->setCurrentIndex(std::clamp(level, 1, 3) - 1);
    m_fee->setObjectName(QStringLiteral("txtFee"));
    m_fee->setPlaceholderText(tr("none"));
    m_fee->setAlignment(Qt::AlignRight);
    m_problem->setObjectName(QStringLiteral("lblProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #a00000"));
    m_problem->hide();

    auto *form = new QFormLayout;
    form->addRow(tr("&Level:"), m_level);
    form->addRow(tr("&Fee:"), m_fee);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Write Reminder"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnWriteReminder"));
    // OK leads to the attempt and not straight to accept(), so a refused reminder does not close
    // the dialog.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] { writeReminder(); });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
}

void ReminderDialog::offerSending(Attempt send)
{
    m_send = std::move(send);
    // A button of ActionRole triggers neither accepted nor rejected, so its click is connected on
    // its own.
    QPushButton *button
        = m_buttons->addButton(tr("&Send by Mail..."), QDialogButtonBox::ActionRole);
    button->setObjectName(QStringLiteral("btnSendReminder"));
    button->setToolTip(tr("Write the reminder and send its PDF by mail to the customer"));
    connect(button, &QAbstractButton::clicked, this, [this] { sendReminder(); });
}

QString ReminderDialog::problem() const
{
    // isHidden() asks for the label's own state, so a problem is reported even while the dialog
    // itself is not on the screen.
    return m_problem->isHidden() ? QString() : m_problem->text();
}

bool ReminderDialog::writeReminder()
{
    return tryAttempt(m_attempt);
}

bool ReminderDialog::sendReminder()
{
    // Without a callback from offerSending() this is false; calling an empty std::function would
    // throw.
    return m_send && tryAttempt(m_send);
}

bool ReminderDialog::tryAttempt(const Attempt &attempt)
{
    const QString failure = attempt(m_level->currentIndex() + 1, m_fee->text());
    if (!failure.isEmpty()) {
        m_problem->setText(failure);
        m_problem->show();
        m_fee->setFocus();
        return false;
    }
    accept();
    return true;
}
