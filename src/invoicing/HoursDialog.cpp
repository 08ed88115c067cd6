/*
 * Lays out the form that asks which hours to invoice and hands the answers back as text. The
 * constructor fills the boxes from the proposal, and request() reads them again in the same
 * structure. Dates and rate are not parsed here, so whoever calls request() has to judge them.
 */
#include "invoicing/HoursDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The mask lets only digits in and keeps the two dots in place; positions not yet typed show as
// underscores. It does not check the calendar, so 99.99.9999 can be typed.
QLineEdit *dateBox(const QString &name, const QString &text)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setInputMask(QStringLiteral("99.99.9999;_"));
    box->setText(text);
    return box;
}

} // namespace

HoursDialog::HoursDialog(const QStringList &projects, const HoursRequest &proposal, QWidget *parent)
    : QDialog(parent)
    , m_project(new QComboBox)
    , m_firstDate(dateBox(QStringLiteral("txtFirstDate"), proposal.firstDate))
    , m_lastDate(dateBox(QStringLiteral("txtLastDate"), proposal.lastDate))
    , m_hourlyRate(new QLineEdit(proposal.hourlyRate))
    , m_perDay(new QRadioButton(tr("One line per &day")))
    , m_wholePeriod(new QRadioButton(tr("One line for the &whole period")))
{
    setObjectName(QStringLiteral("frmInvoiceHours"));
    setWindowTitle(tr("Lines from Hours"));
    m_project->setObjectName(QStringLiteral("cmbProject"));
    m_project->addItems(projects);
    // The proposed project, else the first one, so that the dialog never opens on no project.
    m_project->setCurrentIndex(std::max(0, m_project->findText(proposal.project)));
    m_project->setMinimumContentsLength(24);
    m_hourlyRate->setObjectName(QStringLiteral("txtHourlyRate"));
    m_hourlyRate->setAlignment(Qt::AlignRight);
    m_perDay->setObjectName(QStringLiteral("optPerDay"));
    m_wholePeriod->setObjectName(QStringLiteral("optWholePeriod"));
    (proposal.grouping == HourLineGrouping::OneLinePerDay ? m_perDay : m_wholePeriod)
        ->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(tr("&Project:"), m_project);
    form->addRow(tr("&First date:"), m_firstDate);
    form->addRow(tr("&Last date:"), m_lastDate);
    form->addRow(tr("Hourly &rate:"), m_hourlyRate);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Only the caption changes; the button keeps its accept role and so still ends the dialog
    // through accepted.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Add Lines"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The widgets were created without a parent. Installing this layout on the dialog makes the
    // dialog their owner, and as siblings the two radio buttons then exclude each other.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_perDay);
    layout->addWidget(m_wholePeriod);
    layout->addWidget(buttons);
}

HoursRequest HoursDialog::request() const
{
    // displayText() keeps the underscores of a date typed in part, as in "1_.05.2024", where
    // text() would drop them and give "1.05.2024".
    return { m_project->currentText(), m_firstDate->displayText(), m_lastDate->displayText(),
             m_hourlyRate->text(),
             m_perDay->isChecked() ? HourLineGrouping::OneLinePerDay
                                   : HourLineGrouping::OneLineForThePeriod };
}
