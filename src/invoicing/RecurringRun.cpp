/*
 * Runs the recurring plans that are due today and puts the outcome into words for the user. The
 * stores are opened and used inside one attempt, so a failure of the whole run comes back as text,
 * which is logged and shown in the status line without a box. Otherwise the entries are sorted
 * into invoice numbers and problems, and the status text is built from both. Problems are also
 * logged and listed in a message box.
 */
#include "invoicing/RecurringRun.h"

#include "app/Services.h"
#include "app/Skip.h"
#include "data/DateText.h"
#include "data/RecurringPlans.h"
#include "invoicing/InvoiceStore.h"
#include "invoicing/RecurringInvoicing.h"

#include <QCoreApplication>
#include <QStringList>

QString makeDueInvoicesNow(Services &services, QWidget *parent)
{
    // Declared outside the attempt so the results outlive it; when the run fails the assignment is
    // not reached and the list stays empty.
    QList<MadeFromPlan> made;
    const QString failure = attempt([&] {
        InvoiceStore store(services.databaseFile());
        const data::RecurringPlanStore plans(services.databaseFile());
        made = makeDueInvoices(store, plans, services.today());
    });
    QStringList numbers;
    QStringList problems;
    int issued = 0;
    for (const MadeFromPlan &entry : std::as_const(made)) {
        // An invoice number of 0 means that none was made. Issued invoices are counted only among
        // the numbered ones, so the count cannot exceed the size of the list.
        if (entry.invoiceNo != 0) {
            numbers.append(QString::number(entry.invoiceNo));
            issued += entry.issued ? 1 : 0;
        }
        if (!entry.problem.isEmpty()) {
            // The three texts go into one arg() call, so a "%1" within a customer's name is not
            // taken for a placeholder.
            problems.append(QCoreApplication::translate("RecurringRun", "%1 (%2): %3")
                                .arg(entry.customer, entry.title, entry.problem));
        }
    }
    if (!failure.isEmpty()) {
        // A file whose plans or invoices cannot be read at all is told by the windows that
        // open it; here it is only noted, and the plans are tried again tomorrow.
        const QString said = QCoreApplication::translate("RecurringRun",
                                                         "The recurring plans could not make "
                                                         "their invoices: %1")
                                 .arg(failure);
        services.logEvent(Services::LogLevel::Warning, said);
        services.showStatus(said);
        return said;
    }
    QString said;
    // With invoices 41 and 42 made and one of them issued, the text names "41, 42" and then says
    // that 1 of them is issued.
    if (!numbers.isEmpty()) {
        said = QCoreApplication::translate("RecurringRun",
                                           "%n invoice(s) made from recurring plans: %1.", nullptr,
                                           int(numbers.size()))
                   .arg(numbers.join(QStringLiteral(", ")));
        if (issued > 0) {
            said += u' '
                + QCoreApplication::translate("RecurringRun",
                                              "%n of them issued, to be sent with Send... in the "
                                              "invoice window.",
                                              nullptr, issued);
        }
    }
    if (!problems.isEmpty()) {
        const QString count = QCoreApplication::translate(
            "RecurringRun", "%n plan(s) could not make their invoices.", nullptr,
            int(problems.size()));
        // The count stands alone when no invoice was made, otherwise it follows the sentence about
        // the invoices.
        said = said.isEmpty() ? count : said + u' ' + count;
        services.logEvent(Services::LogLevel::Warning, problems.join(u'\n'));
        services.messageBox(parent, QCoreApplication::translate("RecurringRun", "Recurring Plans"),
                            QCoreApplication::translate("RecurringRun",
                                                        "These recurring plans made no "
                                                        "invoice; they stay due and are tried "
                                                        "again tomorrow:\n\n%1")
                                .arg(problems.join(QStringLiteral("\n"))),
                            QMessageBox::Warning);
    }
    if (!said.isEmpty()) {
        services.showStatus(said);
    }
    return said;
}
