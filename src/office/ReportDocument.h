#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace office {

// A table of a printed report: its caption, the column headings, the rows as printed, which
// columns hold figures (set flush right), and whether the last row holds the totals (bold).
struct ReportTable
{
    QString caption;
    QStringList headings;
    QList<QStringList> rows;
    QList<bool> figures;
    bool totalRow = true;
};

// A report as a printed page: who made it, what and of which period, the day it was made and
// its tables, every text as it is to be printed.
struct ReportContent
{
    QString company;
    QString title;
    QString period;
    QString madeOn;
    QList<ReportTable> tables;
};

// Writes the report as an ODF text document (A4): the company's name and the day the report was
// made at the top of every page, the title and period above the tables, each table's headings
// repeated on every page it runs over, and "Page n of m" at the foot. False with the reason when
// the file could not be written.
bool writeReportDocument(const QString &path, const ReportContent &content, QString *error);

} // namespace office
