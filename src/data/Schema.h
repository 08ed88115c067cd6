#pragma once

#include "data/FieldTypes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace data {

class Database;

// One column of the program's own schema, as a new database file gets it. (TableDef in
// Database.h is the engine's description of a table in any open file.)
struct ColumnDefinition
{
    const char *name;
    FieldType type;
    int size = 0; // characters, for Text
    bool key = false; // primary key, not null
    bool counter = false; // the database assigns the value
};

// One table of the program's own schema: its name and its columns in order.
struct TableDefinition
{
    const char *name;
    QList<ColumnDefinition> columns;
};

// The sixteen tables of the business's database, the notebook's key table, the table of
// extra fields, the issued invoices with their reminders, the payments of invoices and the
// recurring plans with the invoices they made, in creation order, with their columns in the
// order that the windows address by position.
const QList<TableDefinition> &codeworkSchema();

// The engine's description of a table of the schema, as createSchema makes it.
struct TableDef;
TableDef tableDefOf(const TableDefinition &definition);
// Creates the table of the program's schema of that name, with its columns.
void createTable(Database &database, const QString &name);
// Adds the named columns of the program's table, as its definition has them, to the file's
// table of that name, where it lacks them.
void addColumns(Database &database, const QString &table, const QStringList &columns);
// Creates the tables in an empty database, at the schema version this program knows.
void createSchema(Database &database);
// The indexes of the payments table: by invoice, and the bank references, each at most once.
void createPaymentIndexes(Database &database);
// The index that keeps a recurring plan from billing one period twice.
void createRecurringPlanIndexes(Database &database);

// The indexes of the quotes: their numbers, each at most once, and their lines by quote and by
// the invoice that bills them.
void createQuoteIndexes(Database &database);
// How a new company record numbers its quotes.
QString defaultQuoteNumberPattern();
// The English subject and text of the mail that sends a quote; {number}, {date}, {total},
// {valid} and {company} are replaced by the quote's values.
QString defaultQuoteMailSubject();
QString defaultQuoteMailText();

// The English subject and text of the mail that sends an invoice, as a new file's English
// invoice texts hold them; they stand in for a language whose texts have none. {number},
// {date}, {total}, {due} and {company} are replaced by the invoice's values.
QString defaultInvoiceMailSubject();
QString defaultInvoiceMailText();
// The texts of the documents and mails that follow an invoice, kept in the invoice texts
// beside its labels so that they speak the invoice's language: the credit note's heading and
// sentences, the reminder letter's headings (one a level), texts, labels and closing, and the
// subject and text of the mail that sends a reminder. Each column with the English text a new
// file's English row holds and an earlier file's rows are given. Within a text {number},
// {date}, {due}, {total}, {open}, {fee} and {company} stand for the invoice's values.
struct InvoiceTextColumn
{
    const char *column;
    QString english;
};
const QList<InvoiceTextColumn> &followingInvoiceTexts();
// The English text of that column of the list above; empty for another column.
QString defaultInvoiceText(const QString &column);
// The rows a new business needs to start: the company record with invoice number 1, English
// invoice labels and due-date text, a few payment terms, code types and countries with their
// ISO codes.
void insertReferenceRows(Database &database);
// The same rows for the named tables only, as a new database has them, into a file whose other
// tables may hold rows already: the company record's next invoice number follows the highest
// invoice number the file holds, and country codes are written for the countries it holds.
void insertReferenceRows(Database &database, const QStringList &tables);
// Sample projects, hours, wishes, customers, licences, invoices, mails, snippets and site
// notes, so that every window has something to show. Dates are counted back from `today`.
void insertDemoRows(Database &database, const QDate &today);
// The sample business's earlier months for the reports: issued invoices numbered below the
// sample drafts, with payments in full and in part, one open past its due date and a credit
// note, of each customer's VAT treatment. For the sample file the program makes
// (codework-newdb --demo), inside the caller's transaction.
void insertDemoHistory(Database &database, const QDate &today);

// Writes a new database file with the schema and the reference rows (and the demo rows when
// asked). Refuses to overwrite an existing file. The rows are written into `partial` (by
// default a fresh name beside `file`, see NewFile.h), which takes the final name only when
// complete: a failure, or a writer killed midway, never leaves a half-made file under `file`.
void writeNewDatabase(const QString &file, bool demo, const QDate &today,
                      const QString &partial = QString());

// Writes the schema and the reference rows (and the demo rows when asked) into the empty
// database on a PostgreSQL server that the connection URI names, in one transaction: all of
// it lands or nothing does. Refuses a database that holds tables already.
void writeNewServerDatabase(const QString &uri, bool demo, const QDate &today);

} // namespace data
