/*
 * Constructing the object does all the work: it fills a temporary folder with the templates,
 * creates a database beside them and inserts the invoices with their lines. folder() and file()
 * then hand out paths into that folder. The folder is deleted together with the object, so the
 * object must outlive whatever still reads those paths.
 */
#pragma once

// A program folder for benchmarks that print invoices: the templates the build packed and a
// database holding one invoice per count given, whose number is its line count.

#include "ZipBaseline.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QDate>
#include <QList>
#include <QTemporaryDir>

class InvoiceData
{
public:
    explicit InvoiceData(const QList<int> &lineCounts)
    {
        copyBuiltTemplates(m_folder.path());
        data::writeNewDatabase(file(), false, QDate(2026, 12, 22));
        auto database = data::Database::OpenDatabase(file());
        // One transaction covers all the inserts, so that an invoice of many lines does not pay
        // for a commit per row.
        database->transaction([&] {
            database->execute(QStringLiteral(
                "UPDATE User SET CompanyAddress1 = 'Havnegade 12', CompanyZip = '1058', "
                "CompanyTown = 'Copenhagen', CompanyCountry = 'Denmark', "
                "CompanyIBAN = 'DK5000400440116243'"));
            // The count doubles as the invoice number, so the counts should differ: { 10, 1000 }
            // gives invoice 10 with 10 lines and invoice 1000 with 1,000.
            for (int lines : lineCounts) {
                database->execute(
                    QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, CustomerName, "
                                   "CustmerDeliveryAddress1, CustmerDeliveryZip, "
                                   "CustmerDeliveryTown, Language, PaymentDays, Payment, CalcVAT) "
                                   "VALUES (?, '2026-12-01', 'Aarhus Marina', 'Marinavej 4', "
                                   "'8000', 'Aarhus', 'ENG', 14, 'Net 14 days', 1)"),
                    { lines });
                for (int line = 1; line <= lines; ++line) {
                    database->execute(
                        QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo, \"Item ID\", "
                                       "\"Item Text\", \"Item Price\", LineCurrency, "
                                       "Quantity) VALUES (?, ?, ?, ?, ?, 'EUR', ?)"),
                        { lines, line, QStringLiteral("HOUR-%1").arg(line),
                          QStringLiteral("Work on the booking window & <grid>, part %1").arg(line),
                          95.25, 1 + line % 7 });
                }
            }
        });
    }
    QString folder() const { return m_folder.path(); }
    QString file() const { return m_folder.filePath(QStringLiteral("Codework.mdb")); }

private:
    QTemporaryDir m_folder;
};
