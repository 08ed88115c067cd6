/*
 * Builds the cells and tables the report pages show, and turns the shown tables into printed
 * sheets. Right alignment doubles as data: the amount and count cells get it here, and printing
 * reads it back to tell figure columns from text. Setting a store comes before amounts are built,
 * since it supplies their decimals.
 */
#include "reports/ReportPage.h"

#include "data/Money.h"
#include "reports/ReportStore.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTableWidgetItem>

QTableWidgetItem *ReportPage::moneyItem(qint64 cents, bool total) const
{
    QTableWidgetItem *item = textItem(data::moneyText(cents, minorDigits()), total);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTableWidgetItem *ReportPage::textItem(const QString &text, bool total) const
{
    auto *item = new QTableWidgetItem(text);
    // Leaves out the editable flag, so a cell stays read-only whatever its table's edit triggers
    // are.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (total) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
    return item;
}

QTableWidgetItem *ReportPage::countItem(qint64 count, bool total) const
{
    QTableWidgetItem *item = textItem(QString::number(count), total);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTableWidget *ReportPage::reportTable(const QString &name)
{
    auto *table = new QTableWidget;
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    return table;
}

QList<office::ReportTable> ReportPage::printedTables() const
{
    QList<office::ReportTable> printed;
    for (const QTableWidget *table : tables()) {
        office::ReportTable sheet;
        sheet.caption = table->accessibleName();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *heading = table->horizontalHeaderItem(column);
            // Replaces line breaks in a copy, so "Paid\nQ1" prints as "Paid Q1" while the screen
            // keeps two lines.
            sheet.headings.append(
                heading ? heading->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString());
            // One right-aligned cell marks the whole column; a table without rows has no figure
            // columns.
            bool figure = false;
            for (int row = 0; row < table->rowCount() && !figure; ++row) {
                if (const QTableWidgetItem *item = table->item(row, column)) {
                    figure = (item->textAlignment() & Qt::AlignRight) != 0;
                }
            }
            sheet.figures.append(figure);
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                // A missing cell becomes empty text, so later cells stay under their headings.
                cells.append(item ? item->text() : QString());
            }
            sheet.rows.append(cells);
        }
        printed.append(sheet);
    }
    return printed;
}

void ReportPage::setStore(ReportStore *store)
{
    m_store = store;
    if (m_store) {
        // Kept because the store reads the company record on each call; a null store leaves the
        // last value.
        m_minorDigits = m_store->minorDigits();
    }
}
