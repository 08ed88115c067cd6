/*
 * Opens three table windows of the main window, types into their grids with key events and
 * compares what a grid shows with what SQL reads from the database file. A test calls open()
 * first: it builds the fixture if there is none yet and sets m_grid, which typeIntoCell() and the
 * checks then use without testing it. Message boxes are not clicked away but read from the
 * fixture's services, so the number and titles of messages are part of what is checked. cleanup()
 * drops fixture and grid after every test row, so the next one loads its own.
 */
#include "MdiFixture.h"

#include "app/IntegrityCheck.h"
#include "app/RecordGrid.h"
#include "app/TableGridWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

// The grids over the payment terms, the due-date texts and the invoice texts.
class TestReferenceGrids : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void eachWindowShowsItsWholeTable_data();
    void eachWindowShowsItsWholeTable();
    void paymentDaysThatAreNoWholeNumberAreRefused();
    void renamedPaymentTermLeavesTheCustomersAsTheyWere();
    void invoiceTextsAreChangedAndLanguagesAdded();
    void unreadableFile_data();
    void unreadableFile();

private:
    TableGridWindow *open(int item);
    void typeIntoCell(int row, int column, const QString &text);

    // Null until open() or unreadableFile() makes it, and null again after cleanup(). It holds the
    // main window, the database and the recorded messages.
    std::unique_ptr<MdiFixture> m_fixture;
    // Borrowed from the window that open() returned last, and null if that was no table window. It
    // must not be used after m_fixture is reset.
    RecordGrid *m_grid = nullptr;
};

// Qt Test calls this after each row of each test, also after a failed one. The grid pointer is
// cleared together with the fixture, as it points into a window the fixture's main window opened.
void TestReferenceGrids::cleanup()
{
    m_fixture.reset();
    m_grid = nullptr;
}

// Returns null when the fixture does not load or when the chosen item gives no TableGridWindow, so
// callers check the result before touching m_grid. An existing fixture is kept, which lets
// unreadableFile() spoil the database between loading and opening.
TableGridWindow *TestReferenceGrids::open(int item)
{
    if (!m_fixture) {
        m_fixture = std::make_unique<MdiFixture>();
        if (!m_fixture->load()) {
            return nullptr;
        }
    }
    auto *window = qobject_cast<TableGridWindow *>(m_fixture->choose(2, item));
    m_grid = window ? window->grid() : nullptr;
    // typeIntoCell() finds the editor through QApplication::focusWidget(), which is null while no
    // window of the application is active. The activation is therefore set inside Qt as well and
    // not left to the window system.
    if (m_grid) {
        m_fixture->main->activateWindow();
        QApplication::setActiveWindow(m_fixture->main.get());
    }
    return window;
}

// Replaces a cell's text as a user would and ends the edit with Return. The QVERIFY leaves only
// this helper: a failure is recorded, but the calling test runs on.
void TestReferenceGrids::typeIntoCell(int row, int column, const QString &text)
{
    m_grid->setFocus();
    m_grid->setCurrentIndex(m_grid->model()->index(row, column));
    m_grid->edit(m_grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // With all of the old text selected, insert() replaces it; otherwise the new text would be
    // added to the old.
    editor->selectAll();
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// The item is the number open() passes on; the table is the SQL table whose columns, row count and
// first value are the expected ones. newRowLine says that the grid shows one line more than the
// table has rows.
void TestReferenceGrids::eachWindowShowsItsWholeTable_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("newRowLine");
    QTest::newRow("Payments") << 8 << "frmPayments"
                              << "Payments"
                              << "Payment" << true;
    QTest::newRow("Due Date") << 9 << "frmDueDate"
                              << "Payment Due Date Text"
                              << "DueDateText" << true;
    QTest::newRow("Invoice Text") << 7 << "frmScreenLanguage"
                                  << "Screen Language"
                                  << "InvoiceText" << true;
}

void TestReferenceGrids::eachWindowShowsItsWholeTable()
{
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, table);
    QFETCH(bool, newRowLine);
    TableGridWindow *window = open(item);
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(m_grid->objectName(), QStringLiteral("Grid1"));
    QAbstractItemModel *model = m_grid->model();
    // The expected headers come from the database itself, so a new column needs no change here.
    // Splitting on commas relies on no column name holding one.
    const QStringList columns = m_fixture->database
                                    .scalar(QStringLiteral("SELECT group_concat(name, ',') FROM "
                                                           "pragma_table_info('%1')")
                                                .arg(table))
                                    .toString()
                                    .split(u',');
    QCOMPARE(model->columnCount(), columns.size());
    for (int column = 0; column < columns.size(); ++column) {
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), columns[column]);
    }
    const int rows
        = m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    // With an empty table the comparison of the first row below would match one empty text with
    // another and prove nothing.
    QVERIFY(rows > 0);
    QCOMPARE(model->rowCount(), rows + (newRowLine ? 1 : 0));
    // The first row is the table's first row.
    QCOMPARE(
        model->data(model->index(0, 0)).toString(),
        m_fixture->database
            .scalar(
                QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1").arg(columns[0], table))
            .toString());
    if (table == u"InvoiceText") {
        auto *tabs = window->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Invoice Text"));
    }
}

// Follows one wrong entry to its correction: the row is refused when it is left, the database
// keeps the old number, the cell becomes current again, and a whole number is then accepted
// without a second message.
void TestReferenceGrids::paymentDaysThatAreNoWholeNumberAreRefused()
{
    QVERIFY(open(8));
    const QString term = m_grid->model()->data(m_grid->model()->index(1, 0)).toString();
    const QString daysOfTerm
        = QStringLiteral("SELECT PaymentDays FROM Payment WHERE Payment = '%1'").arg(term);
    const int days = m_fixture->database.scalar(daysOfTerm).toInt();
    typeIntoCell(1, 1, QStringLiteral("sixty"));
    // Going to row 0 leaves row 1, and the checks below expect the refusal by then.
    m_grid->setCurrentIndex(m_grid->model()->index(0, 0));
    QApplication::processEvents();
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Payments") });
    QVERIFY2(m_fixture->services.messages.first().text.contains(QStringLiteral("PaymentDays")),
             qPrintable(m_fixture->services.messages.first().text));
    QCOMPARE(m_fixture->database.scalar(daysOfTerm).toInt(), days);
    // The typed text stays for correcting, the refused cell current.
    QTRY_COMPARE(m_grid->currentIndex(), m_grid->model()->index(1, 1));
    QCOMPARE(m_grid->model()->data(m_grid->model()->index(1, 1)).toString(),
             QStringLiteral("sixty"));
    typeIntoCell(1, 1, QStringLiteral("60"));
    // The first Return, in typeIntoCell(), ended the editor; this one goes to the grid itself, and
    // the new value has to be in the database without the row being left.
    QTest::keyClick(m_grid, Qt::Key_Return);
    QCOMPARE(m_fixture->database.scalar(daysOfTerm).toInt(), 60);
    QCOMPARE(m_fixture->services.messages.size(), 1);
}

void TestReferenceGrids::renamedPaymentTermLeavesTheCustomersAsTheyWere()
{
    QVERIFY(open(8));
    const QString term = m_grid->model()->data(m_grid->model()->index(2, 0)).toString();
    // The customer is written straight to the database before the rename, so the old term is in
    // use when its row changes.
    m_fixture->database.exec(
        QStringLiteral("INSERT INTO Customer (CustomerName, Payment) VALUES ('Acme', '%1')")
            .arg(term));
    typeIntoCell(2, 0, QStringLiteral("Net two weeks"));
    m_grid->setCurrentIndex(m_grid->model()->index(0, 0));
    QApplication::processEvents();
    QCOMPARE(m_fixture->services.messages.size(), 0);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT count(*) FROM Payment WHERE Payment = 'Net two "
                                        "weeks'"))
                 .toInt(),
             1);
    // Customers name a term by its text; the grid carries no rename to them.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT Payment FROM Customer WHERE CustomerName = 'Acme'"))
                 .toString(),
             term);
}

void TestReferenceGrids::invoiceTextsAreChangedAndLanguagesAdded()
{
    QVERIFY(open(7));
    // Less the new-row line, this is the number of saved rows, and so also the grid index of the
    // new-row line and the SQL offset of the next row saved. With 4 languages, the line has index
    // 4 and OFFSET 4 finds the fifth row.
    const int rows = m_grid->model()->rowCount() - 1;
    typeIntoCell(0, 1, QStringLiteral("RECHNUNG"));
    QTest::keyClick(m_grid, Qt::Key_Return);
    // A language typed into the new-row line starts from the English texts.
    typeIntoCell(rows, 0, QStringLiteral("DAN"));
    QApplication::processEvents();
    QCOMPARE(m_fixture->services.messages.size(), 0);
    // To is an SQL keyword and needs its quotes. A null in any of the three columns would make the
    // whole joined text null, so one comparison covers them all.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral(
                             "SELECT Language || '|' || \"To\" || '|' || SumTotalInvoice FROM "
                             "InvoiceText ORDER BY rowid LIMIT 1 OFFSET %1")
                             .arg(rows))
                 .toString(),
             QStringLiteral("DAN|To:|Total:"));
    // The saved language and a fresh new-row line: 4 saved rows give 5 lines before and 6 after.
    QCOMPARE(m_grid->model()->rowCount(), rows + 2);
    QCOMPARE(m_grid->model()->data(m_grid->model()->index(rows, 2)).toString(),
             QStringLiteral("To:"));
    // The same language again is refused, with its row left as typed.
    typeIntoCell(rows + 1, 0, QStringLiteral("DAN"));
    QApplication::processEvents();
    QCOMPARE(m_fixture->services.messageTitles(),
             QStringList { QStringLiteral("Screen Language") });
    QVERIFY2(m_fixture->services.messages.first().text.contains(
                 QStringLiteral("The language DAN has its texts already")),
             qPrintable(m_fixture->services.messages.first().text));
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT count(*) FROM InvoiceText WHERE Language = 'DAN'"))
                 .toInt(),
             1);
    // Rows stay: invoices name their language.
    QTest::keyClick(m_grid, Qt::Key_Escape);
    m_grid->setCurrentIndex(m_grid->model()->index(0, 0));
    QTest::keyClick(m_grid, Qt::Key_Delete);
    QApplication::processEvents();
    // The count is the old rows and DAN, so neither the refused row nor the Delete key has changed
    // it. The first row still being RECHNUNG shows that the earlier edit was saved too.
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM InvoiceText")).toInt(),
             rows + 1);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT Invoice FROM InvoiceText ORDER BY rowid LIMIT 1"))
                 .toString(),
             QStringLiteral("RECHNUNG"));
}

void TestReferenceGrids::unreadableFile_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Payments: Load Form, closed") << 8 << false;
    QTest::newRow("Due Date: Load Form, closed") << 9 << false;
    QTest::newRow("Invoice Text: open, empty") << 7 << true;
}

// Two windows answer a file they cannot read with one Load Form message and do not stay visible;
// the invoice texts open without a message and without even the new-row line.
void TestReferenceGrids::unreadableFile()
{
    QFETCH(int, item);
    QFETCH(bool, opens);
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
    // The check of the file that the start runs in the background is over first, so that only
    // the window's own reading meets the spoilt file (else the check may report it too).
    auto *check = m_fixture->main->findChild<IntegrityCheck *>();
    QVERIFY(check);
    QTRY_VERIFY_WITH_TIMEOUT(!check->isRunning(), 10000);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->services.messages.size(), 0);
    // The file is replaced by one that is no database, after the main window opened it.
    {
        // The inner block closes the file, so that its bytes are written out before the window
        // reads it. A run of x lacks the header an SQLite file begins with.
        QFile file(m_fixture->database.file());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    }
    TableGridWindow *window = open(item);
    if (opens) {
        QVERIFY(window);
        QCOMPARE(m_grid->model()->rowCount(), 0);
        QCOMPARE(m_fixture->services.messages.size(), 0);
    } else {
        QVERIFY(!window || !window->isVisible());
        QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Load Form") });
    }
}

// Widgets need a QApplication, which this macro makes. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestReferenceGrids)
#include "tst_referencegrids.moc"
