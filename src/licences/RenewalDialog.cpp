/*
 * Proposes a yearly plan for one licence and writes it when the user confirms. The constructor
 * fills the boxes from the licence and the day's date; accept() reads them back, builds the plan,
 * looks for a running plan of the same licence and saves. Each refusal returns before
 * QDialog::accept(), so the dialog closes with success only after the plan is written.
 */
#include "licences/RenewalDialog.h"

#include "app/Services.h"
#include "app/Skip.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/TypedNumber.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The update fee proposed: a fifth of what the licence's copies cost, to the cent.
double proposedFee(const LicenceForRenewal &licence)
{
    // Multiplying by 20 gives the fifth in cents, which is rounded before the division: 3 copies
    // at 99.99 cost 299.97, times 20 is 5999.4, rounded 5999, so 59.99 is proposed.
    return std::round(licence.copies * licence.price * 20.0) / 100.0;
}

} // namespace

RenewalDialog::RenewalDialog(Services &services, const LicenceForRenewal &licence, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_licence(licence)
{
    setObjectName(QStringLiteral("RenewalDialog"));
    setWindowTitle(tr("Renewal"));
    auto *intro = new QLabel(tr("A yearly plan bills %1 for the updates of %2, from the "
                                "anniversary of the purchase on. It is kept with the recurring "
                                "plans (Files, Recurring Plans...).")
                                 .arg(licence.customerName, licence.project));
    intro->setWordWrap(true);
    m_text = new QLineEdit(tr("Yearly update fee, %1").arg(licence.project));
    m_text->setObjectName(QStringLiteral("txtRenewalText"));
    m_fee = new QLineEdit(QString::number(proposedFee(licence), 'f', 2));
    m_fee->setObjectName(QStringLiteral("txtRenewalFee"));
    m_fee->setToolTip(tr("Proposed at a fifth of the licence's price"));
    m_firstDate = new QLineEdit(data::shownDate(firstRenewal(licence.purchased, services.today())));
    m_firstDate->setObjectName(QStringLiteral("txtRenewalFirstDate"));
    m_issue = new QCheckBox(tr("&Issue each invoice when it is made"));
    m_issue->setObjectName(QStringLiteral("chkRenewalIssue"));
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("lblRenewalMessage"));
    m_message->setWordWrap(true);

    auto *form = new QFormLayout;
    const auto row = [&](const QString &caption, QWidget *box) {
        auto *label = new QLabel(caption);
        // The buddy lets the letter marked with & in the caption move the focus to the box.
        label->setBuddy(box);
        form->addRow(label, box);
    };
    row(tr("&Text:"), m_text);
    row(tr("&Fee (%1):").arg(licence.currency.trimmed()), m_fee);
    row(tr("F&irst invoice on:"), m_firstDate);
    form->addRow(QString(), m_issue);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnRenewalOk"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Start Plan"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // OK leads to the override below, which may return without closing; Cancel goes straight to
    // QDialog and writes nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &RenewalDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
}

QDate RenewalDialog::firstRenewal(const QDate &purchased, const QDate &today)
{
    // Without a purchase date there is no anniversary to count from, so the plan is proposed from
    // today.
    if (!purchased.isValid()) {
        return today;
    }
    int years = 1;
    // The years are added to the purchase date itself, not to the previous result, so a purchase
    // on 29 February 2024 gives 28 February 2025 but again 29 February in 2028. Bought on
    // 10.03.2022 and seen on 10.03.2025, the loop stops at three years, as an anniversary that
    // falls today still counts. A purchase dated in the future gets its first anniversary, since
    // the count starts at 1.
    while (purchased.addYears(years) < today) {
        ++years;
    }
    return purchased.addYears(years);
}

void RenewalDialog::accept()
{
    const auto refuse = [&](const QString &text, QWidget *box) {
        // The text also stays in the dialog, so the reason can still be read once the message box
        // is closed.
        m_message->setText(text);
        m_services.messageBox(this, windowTitle(), text, QMessageBox::Warning);
        if (box) {
            box->setFocus(Qt::OtherFocusReason);
        }
    };
    const std::optional<double> fee
        = data::typedNumber(m_fee->text(), data::GroupSeparators::Accepted);
    if (!fee || *fee <= 0) {
        refuse(tr("The Fee box holds '%1'; the yearly fee is an amount above nought.")
                   .arg(m_fee->text().trimmed()),
               m_fee);
        return;
    }
    data::RecurringPlan plan;
    plan.customerNo = m_licence.customerNo;
    plan.customerName = m_licence.customerName;
    plan.title = tr("Renewal of %1").arg(m_licence.project);
    plan.period = data::PlanPeriod::Yearly;
    plan.end = data::PlanEnd::Never;
    plan.issue = m_issue->isChecked();
    plan.licenceRow = m_licence.row;
    plan.lines = { { m_licence.project, m_text->text().trimmed(), *fee, 1 } };
    const QString typedDate = m_firstDate->text().trimmed();
    plan.firstDate = data::dateFromShownText(typedDate);
    // Text that names no day is refused here with its own wording; an empty box leaves firstDate
    // invalid and goes on to the save, whose failure is handled below.
    if (!typedDate.isEmpty() && !plan.firstDate.isValid()) {
        refuse(tr("The First invoice box holds '%1', which is no date of the calendar. Type it "
                  "as dd.mm.yyyy.")
                   .arg(typedDate),
               m_firstDate);
        return;
    }
    const QString failure = attempt([&] {
        data::RecurringPlanStore plans(m_services.databaseFile());
        for (const data::RecurringPlan &existing : plans.plans()) {
            // A plan of this licence that has no next invoice date does not stand in the way, so a
            // licence whose plan has ended can get a new one.
            if (existing.licenceRow.toLongLong() == m_licence.row
                && data::nextDate(existing).isValid()) {
                throw data::EngineError(
                    tr("The licence has a renewal plan already, whose next invoice is made on "
                       "%1. Change it with the recurring plans (Files, Recurring Plans...).")
                        .arg(data::shownDate(data::nextDate(existing))));
            }
        }
        // Assigned when save() has returned, so writtenPlan() stays 0 after a failure.
        m_written = plans.save(plan);
    });
    if (!failure.isEmpty()) {
        // The failure is plain text, so the plan is examined again to find the box it concerns.
        // When no box is at fault, both comparisons are false and the focus is left where it is.
        const std::optional<data::PlanBox> box = data::planFault(plan);
        refuse(failure,
               box == data::PlanBox::FirstDate   ? m_firstDate
                   : box == data::PlanBox::Lines ? m_text
                                                 : nullptr);
        return;
    }
    m_services.showStatus(tr("The renewal plan for %1 was started: its first invoice is made on "
                             "%2.")
                              .arg(m_licence.customerName, data::shownDate(plan.firstDate)));
    QDialog::accept();
}
