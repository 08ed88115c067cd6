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
{
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(tr("Reminder"));
    auto *heading
        = new QLabel(tr("A reminder letter for invoice No. %1. %2").arg(invoiceNo).arg(standing));
    heading->setWordWrap(true);
    m_level->setObjectName(QStringLiteral("cmbLevel"));
    m_level->addItems({ tr("1: reminder"), tr("2: second reminder"), tr("3: final reminder") });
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
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Write Reminder"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { writeReminder(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

QString ReminderDialog::problem() const
{
    return m_problem->isHidden() ? QString() : m_problem->text();
}

bool ReminderDialog::writeReminder()
{
    const QString failure = m_attempt(m_level->currentIndex() + 1, m_fee->text());
    if (!failure.isEmpty()) {
        m_problem->setText(failure);
        m_problem->show();
        m_fee->setFocus();
        return false;
    }
    accept();
    return true;
}
