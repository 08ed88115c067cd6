// Opening the customer register on 50,000 customers, from choosing "Customers" until the first
// customer shows, against a raw baseline measured in turn in the same run: the engine's own walk
// (sqlite3_step) over the customers and the three pick-list tables, plus the same insertions
// into a list sorted as the reader looks names up (one collator key per name, as the register
// sorts) and four combo boxes, shown. Reported: the medians of both, their ratio and the spread
// of the ratios of each pair; the window should cost at most 1.5 times the baseline.

#include "MedianReporter.h"
#include "QuietServices.h"
#include "app/ReaderOrder.h"
#include "app/Services.h"
#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "customers/CustomerWindows.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int CustomerRows = 50000;

QString customerName(int row)
{
    // Out of table order, so that the sorted list has work to do.
    return QStringLiteral("Customer %1").arg((row * 7919) % CustomerRows, 6, 10, QChar(u'0'));
}

// A program folder with a new database (its countries and payment terms), three projects and
// the customers, with the columns a register fills in.
class CustomerData
{
public:
    CustomerData()
    {
        data::writeNewDatabase(file(), false, QDate(2026, 12, 22));
        auto database = data::Database::OpenDatabase(file());
        database->transaction([&] {
            database->execute(
                QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?), (?), (?)"),
                { QStringLiteral("Harbour Booking"), QStringLiteral("Shop Till"),
                  QStringLiteral("Codework") });
            for (int row = 0; row < CustomerRows; ++row) {
                database->execute(
                    QStringLiteral("INSERT INTO Customer (CustomerName, CustomerAdress1, "
                                   "CustomerZip, CustomerTown, CustomerCountry, CustomerPhone, "
                                   "CustomerEMail, CustomerURL, CustomerVAT, CustomerOnMailList, "
                                   "Payment, Language) VALUES (?, ?, ?, ?, 'Denmark', ?, ?, ?, 1, "
                                   "1, 'Net 14 days', 'DAN')"),
                    { customerName(row), QStringLiteral("Street %1").arg(row),
                      QString::number(1000 + row % 9000), QStringLiteral("Town %1").arg(row % 300),
                      QStringLiteral("33 %1").arg(row, 6, 10, QChar(u'0')),
                      QStringLiteral("office%1@example.com").arg(row),
                      QStringLiteral("www%1.example.com").arg(row) });
            }
        });
    }
    QString folder() const { return m_folder.path(); }
    QString file() const { return m_folder.filePath(QStringLiteral("Codework.mdb")); }

private:
    QTemporaryDir m_folder;
};

CustomerData &customerData()
{
    static CustomerData instance;
    return instance;
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Steps one query, handing each row's first column as text and its rowid to `row`.
template<typename Row> void stepTexts(sqlite3 *db, const char *sql, Row row)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 1));
        row(sqlite3_column_int64(statement, 0),
            QString::fromUtf8(text, sqlite3_column_bytes(statement, 1)));
    }
    sqlite3_finalize(statement);
}

// The baseline's widgets: what the register shows its lists in, made once and shown.
struct BaselineWidgets
{
    BaselineWidgets()
    {
        auto *layout = new QVBoxLayout(&window);
        customers->setUniformItemSizes(true);
        for (QComboBox *combo : { projects, countries, payments, languages }) {
            combo->setEditable(combo != projects);
            layout->addWidget(combo);
        }
        layout->addWidget(first);
        layout->addWidget(customers);
        window.resize(900, 700);
        window.show();
    }

    QWidget window;
    QListWidget *customers = new QListWidget;
    QComboBox *projects = new QComboBox;
    QComboBox *countries = new QComboBox;
    QComboBox *payments = new QComboBox;
    QComboBox *languages = new QComboBox;
    QLineEdit *first = new QLineEdit;
};

// The raw engine walk over the customers and the pick-list tables, and the same insertions as
// the register makes: the customer list sorted once by the names' collator keys, in the
// reader's order, with each entry's slot as item data, the
// countries twice (the language list with their slots), the payment terms and the projects,
// and the first customer's name.
void rawOpening(sqlite3 *db, const ReaderOrder &order, BaselineWidgets &widgets,
                std::vector<qint64> &bookmarks)
{
    QList<QPair<QString, int>> entries;
    bookmarks.clear();
    stepTexts(db, "SELECT rowid, CustomerName FROM Customer", [&](qint64 rowid, QString name) {
        entries.append({ std::move(name), int(bookmarks.size()) });
        bookmarks.push_back(rowid);
    });
    order.sort(entries, [](const QPair<QString, int> &entry) { return entry.first; });
    QStringList countries;
    QStringList payments;
    QStringList projects;
    std::vector<qint64> countryBookmarks;
    stepTexts(db, "SELECT rowid, Country FROM Country", [&](qint64 rowid, const QString &name) {
        countries.append(name);
        countryBookmarks.push_back(rowid);
    });
    stepTexts(db, "SELECT rowid, Payment FROM Payment",
              [&](qint64, const QString &text) { payments.append(text); });
    stepTexts(db, "SELECT rowid, ProjectID FROM Projects",
              [&](qint64, const QString &text) { projects.append(text); });

    QListWidget *list = widgets.customers;
    list->clear();
    list->setSortingEnabled(false);
    list->setUpdatesEnabled(false);
    for (const auto &[text, slot] : entries) {
        auto *item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, slot);
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);
    list->setCurrentRow(0);
    widgets.languages->clear();
    for (int slot = 0; slot < countries.size(); ++slot) {
        widgets.languages->addItem(countries[slot], slot);
    }
    widgets.countries->clear();
    widgets.countries->addItems(countries);
    widgets.payments->clear();
    widgets.payments->addItems(payments);
    widgets.projects->clear();
    widgets.projects->addItems(projects);
    widgets.first->setText(entries.isEmpty() ? QString() : entries.first().first);
    QApplication::processEvents();
    widgets.window.repaint();
}

void openCustomerRegister(benchmark::State &state)
{
    QuietServices services(customerData().folder());
    WindowRegistry windows;
    registerCustomerWindows(windows);
    frmMDI main(services, windows);
    if (!main.load()) {
        state.SkipWithError("the main window could not open its data");
        return;
    }
    main.resize(1200, 800);
    main.show();
    QApplication::processEvents();

    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(customerData().file()).constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    BaselineWidgets widgets;
    const ReaderOrder order;
    std::vector<qint64> bookmarks;
    const QString firstName = customerName(0); // "Customer 000000", first in sorted order

    std::vector<double> window;
    std::vector<double> baseline;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        main.onMenuItemClick(2, 5);
        auto *name = main.findChild<QLineEdit *>(QStringLiteral("Text1(0)"));
        QApplication::processEvents();
        main.repaint();
        const double windowMs = elapsedMs(timer);
        if (!name || name->text() != firstName) {
            state.SkipWithError("the window does not show the first customer");
            break;
        }

        timer.restart();
        rawOpening(db, order, widgets, bookmarks);
        const double baselineMs = elapsedMs(timer);
        if (widgets.first->text() != firstName) {
            state.SkipWithError("the baseline does not show the first customer");
            break;
        }

        window.push_back(windowMs);
        baseline.push_back(baselineMs);
        state.SetIterationTime((windowMs + baselineMs) / 1e3);

        main.UnloadOtherForms();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    sqlite3_close(db);
    if (window.empty()) {
        return;
    }
    const Ratio ratio = ratioOf(window, baseline);
    state.counters["window_ms"] = medianOf(window);
    state.counters["baseline_ms"] = medianOf(baseline);
    state.counters["ratio"] = ratio.median;
    std::printf("opening the customer register on %d customers: %.1f ms; raw walk and list "
                "insertions %.1f ms; ratio %s (medians of %d pairs; at most 1.50)\n",
                CustomerRows, medianOf(window), medianOf(baseline), ratio.text().c_str(),
                ratio.pairs);
}

} // namespace

BENCHMARK(openCustomerRegister)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    customerData();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
