#include "invoicing/frmInvoice.h"

#include "app/ErrorBox.h"
#include "app/Services.h"
#include "data/EngineError.h"

#include <QComboBox>

// A new invoice of hours not billed yet, asked for by the unbilled hours report: made as New
// Invoice and choosing the customer make one, with the customer's address and terms, and the
// hours added as Hours... adds them, a line per day at the company's hourly rate.
void frmInvoice::startInvoiceFromHours(const InvoiceFromHoursRequest &request)
{
    const QString title = tr("New Invoice");
    if (const Refusal refusal = writeShownInvoice(); !refusal.why.isEmpty()) {
        showRefusal(title, refusal);
        return;
    }
    const QString failure = attempt([&] {
        const int entry = m_customerBox->findText(request.customerName.trimmed(),
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry < 0) {
            throw data::EngineError(tr("The customer '%1' is not in the customer "
                                       "list, so no invoice was started.")
                                        .arg(request.customerName));
        }
        startNewInvoice();
        m_customerBox->setCurrentIndex(entry);
        saveNewInvoice();
        if (const Refusal refusal = writeShownInvoice(); !refusal.why.isEmpty()) {
            throw data::EngineError(refusal.why);
        }
        const int invoiceNo = currentInvoice().number;
        int lines = 0;
        int rows = 0;
        for (const ProjectHoursToBill &project : request.hours) {
            HoursToBill hours;
            hours.project = project.project;
            hours.first = project.first;
            hours.last = project.last;
            hours.hourlyRate = store().companyHourlyRate();
            hours.grouping = HourLineGrouping::OneLinePerDay;
            const HoursBilled billed
                = store().addHourLines(invoiceNo, hours, newLineValues().currency);
            lines += billed.lines;
            rows += billed.rows;
        }
        loadInvoiceLines();
        services().showStatus(tr("Invoice %1 for %2 was started with the unbilled "
                                 "hours: lines %3, hour rows %4.")
                                  .arg(invoiceNo)
                                  .arg(request.customerName)
                                  .arg(lines)
                                  .arg(rows));
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, title, failure);
    }
}
