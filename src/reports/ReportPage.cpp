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

void ReportPage::setStore(ReportStore *store)
{
    m_store = store;
    if (m_store) {
        m_minorDigits = m_store->minorDigits();
    }
}
