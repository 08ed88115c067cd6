#pragma once

#include "MdiFixture.h"

#include "app/PdfCopy.h"
#include "data/Database.h"
#include "invoicing/frmInvoice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// The bookmark of the invoice with the number.
inline data::Bookmark invoiceRow(const TempDatabase &database, int number)
{
    return database.rowWhere(QStringLiteral("Invoice"),
                             QStringLiteral("InvoiceNo = %1").arg(number));
}

// The invoice window opened from the navigation entry "Invoice" of a main window on a
// temporary database (the demo rows unless asked otherwise), driven through its controls.
class InvoiceWindowFixture
{
public:
    explicit InvoiceWindowFixture(bool demo = true)
        : mdi(demo)
    {
    }

    // Opens the fixture's database file for this one statement, with the values bound to its
    // placeholders.
    void exec(const QString &sql, const QVariantList &values = {}) const
    {
        auto database = data::Database::OpenDatabase(mdi.database.file());
        database->execute(sql, values);
    }
    QVariant scalar(const QString &sql) const { return mdi.database.scalar(sql); }

    bool open()
    {
        if (!mdi.load()) {
            return false;
        }
        // The cast gives null when the entry opens another kind of window, which open() reports as
        // failure.
        window = qobject_cast<frmInvoice *>(mdi.choose(2, 6));
        return window != nullptr;
    }

    template<typename T = QWidget> T *control(const QString &name) const
    {
        return findControl<T>(window, name);
    }
    QLineEdit *box(int index) const
    {
        return control<QLineEdit>(QStringLiteral("Text1(%1)").arg(index));
    }
    QString text(int index) const { return box(index)->text(); }
    QComboBox *customers() const { return control<QComboBox>(QStringLiteral("cmbCustomer")); }
    QListView *invoices() const { return control<QListView>(QStringLiteral("List1")); }
    // The list's entry that shows the number; invalid when none does.
    QModelIndex entry(const QString &number) const
    {
        const QModelIndexList found = invoices()->model()->match(
            invoices()->model()->index(0, 0), Qt::DisplayRole, number, -1, Qt::MatchExactly);
        return found.size() == 1 ? found.first() : QModelIndex();
    }
    QString currentEntry() const { return invoices()->currentIndex().data().toString(); }
    void click(const QString &name) const
    {
        auto *button = control<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }

    QStringList listed() const
    {
        QStringList texts;
        const QAbstractItemModel *model = invoices()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts.append(model->index(row, 0).data().toString());
        }
        return texts;
    }
    void showInvoice(const QString &number) const
    {
        const QModelIndex found = entry(number);
        QVERIFY2(found.isValid(), qPrintable(number));
        invoices()->setCurrentIndex(found);
        emit invoices()->clicked(found);
    }
    void chooseCustomer(const QString &name) const
    {
        const int index = customers()->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        customers()->setCurrentIndex(index);
        emit customers()->activated(index);
    }
    // A new invoice for the customer, saved as leaving the customer box saves it.
    void newInvoiceFor(const QString &customer) const
    {
        click(QStringLiteral("btnNewInvoice"));
        chooseCustomer(customer);
        window->customerBoxLeft();
    }

    // Waits for the PDF copy of the last print; its path, or empty when none was made.
    QString waitForPdfCopy() const
    {
        PdfCopy &copy = window->pdfCopy();
        // A copy that has already ended emits no further done, and waiting for it would use up the
        // whole 180000 ms.
        if (copy.isRunning()) {
            QSignalSpy done(&copy, &PdfCopy::done);
            done.wait(180000);
        }
        return copy.lastPdf();
    }

    // The lines grid, cell by cell as the grid's editor writes them.
    InvoiceLinesModel &lines() const { return window->lines(); }
    QString cell(int row, int column) const
    {
        return lines().data(lines().index(row, column)).toString();
    }
    bool type(int row, int column, const QString &value) const
    {
        return lines().setData(lines().index(row, column), value);
    }
    // The last row of the grid is the empty one for a new line, so its index is one less than the
    // row count.
    int newRowLine() const { return lines().rowCount() - 1; }

    // A null result counts as 0.
    int count(const QString &sql) const { return scalar(sql).toInt(); }
    QStringList messageTitles() const { return mdi.services.messageTitles(); }
    QString lastMessage() const
    {
        return mdi.services.messages.isEmpty() ? QString() : mdi.services.messages.last().text;
    }

    MdiFixture mdi;
    frmInvoice *window = nullptr;
};
