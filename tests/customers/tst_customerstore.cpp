/*
 * Each test runs on a temporary database file made by init(). It arranges rows there through plain
 * SQL, opens CustomerStore, a data::Database or both on the same file, and reads the outcome back.
 * Deleting has two halves that must agree: refusalToDelete() answers with a sentence, empty when
 * nothing stands in the way, and removeCurrent() throws that same sentence as a data::EngineError.
 * removeCurrent() acts on a recordset's current row, so rowsAt() has to position one first.
 */
#include "TempDatabase.h"

#include "customers/CustomerStore.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"

#include <QFile>
#include <QTest>

// The customer register's store against rows arranged in the file with SQL of its own: the
// pick lists in their tables' order, the licence a new customer gets written by the columns'
// places, and a delete refused, writing nothing, while invoices or licences name the customer.
class TestCustomerStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() by its name before every test row, so each data row also starts with a
    // file of its own.
    void init();
    void aFileWithoutATableItReadsIsRefusedAtOpening_data();
    void aFileWithoutATableItReadsIsRefusedAtOpening();
    void listsComeInTheirTablesOrder();
    void licenceGoesIntoTheFirstThreeColumnsWhateverTheirNames();
    void deleteIsRefusedWhileRowsNameTheCustomer_data();
    void deleteIsRefusedWhileRowsNameTheCustomer();
    void aReferenceWrittenAfterTheQuestionStillKeepsTheCustomer();

private:
    qint64 addCustomer(const QString &name) const;
    qint64 count(const QString &sql) const { return m_database->scalar(sql).toLongLong(); }
    std::unique_ptr<TempDatabase> m_database;
};

namespace {

// The register's rows, with the customer of that number current.
std::unique_ptr<data::Recordset> rowsAt(data::Database &database, qint64 number)
{
    // Walks the register row by row until AutoLine matches and hands the recordset over standing
    // on that row. The result is null when no row has the number, so callers check before they
    // dereference.
    auto rows = database.OpenRecordset(CustomerStore::allCustomers());
    for (rows->MoveFirst(); !rows->atEOF(); rows->MoveNext()) {
        if (rows->value(QStringLiteral("AutoLine")).toLongLong() == number) {
            return rows;
        }
    }
    return nullptr;
}

} // namespace

void TestCustomerStore::init()
{
    m_database = std::make_unique<TempDatabase>();
    // Emptied so that tests can count whole tables and expect exact list contents. Country and
    // Payment are not among them; the test on the lists clears those itself.
    for (const char *table : { "Invoice", "Licence", "Customer", "Projects" }) {
        m_database->exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    }
}

qint64 TestCustomerStore::addCustomer(const QString &name) const
{
    m_database->exec(QStringLiteral("INSERT INTO Customer (CustomerName) VALUES ('%1')").arg(name));
    // The highest number is taken for the row just inserted, which holds as long as numbers grow
    // and nothing else inserts in between.
    return count(QStringLiteral("SELECT max(AutoLine) FROM Customer"));
}

void TestCustomerStore::aFileWithoutATableItReadsIsRefusedAtOpening_data()
{
    QTest::addColumn<QString>("table");
    for (const char *table : { "Projects", "Country", "Payment", "Licence" }) {
        QTest::newRow(table) << QString::fromLatin1(table);
    }
    QTest::newRow("no file") << QString();
}

void TestCustomerStore::aFileWithoutATableItReadsIsRefusedAtOpening()
{
    QFETCH(QString, table);
    QString file = m_database->file();
    if (table.isEmpty()) {
        file = m_database->folder() + QStringLiteral("/Other.mdb");
    } else {
        m_database->exec(QStringLiteral("DROP TABLE %1").arg(table));
    }
    // The constructor itself has to throw; a store that failed only at its first query would not
    // pass.
    QVERIFY_THROWS_EXCEPTION(data::EngineError, CustomerStore store(file));
    if (table.isEmpty()) {
        // SQLite creates a missing file on opening unless told otherwise, so a refusal that left
        // an empty Other.mdb behind would fail here.
        QVERIFY(!QFile::exists(file));
    }
}

void TestCustomerStore::listsComeInTheirTablesOrder()
{
    m_database->exec(QStringLiteral("DELETE FROM Country"));
    m_database->exec(QStringLiteral("DELETE FROM Payment"));
    // None of the three lists is in alphabetical order: sorted, the projects would begin with
    // Codework, so a store that sorts fails here.
    m_database->exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Shop Till'), "
                                    "('Codework'), ('Harbour Booking')"));
    m_database->exec(QStringLiteral("INSERT INTO Payment (Payment) VALUES ('Net 30 days'), "
                                    "('Cash')"));
    // A country without a short code offers an empty one.
    m_database->exec(QStringLiteral("INSERT INTO Country (Country, CountryFix) VALUES "
                                    "('Sweden', 'SVE'), ('Austria', NULL), ('Norway', 'NOR')"));

    const CustomerStore store(m_database->file());
    QCOMPARE(store.projects(), QStringList({ "Shop Till", "Codework", "Harbour Booking" }));
    QCOMPARE(store.paymentTerms(), QStringList({ "Net 30 days", "Cash" }));
    QStringList countries;
    for (const Country &country : store.countries()) {
        countries.append(country.name + u'=' + country.shortCode);
    }
    QCOMPARE(countries, QStringList({ "Sweden=SVE", "Austria=", "Norway=NOR" }));
}

void TestCustomerStore::licenceGoesIntoTheFirstThreeColumnsWhateverTheirNames()
{
    // Files of the older program name the licence's first columns otherwise.
    m_database->exec(QStringLiteral("ALTER TABLE Licence RENAME COLUMN ProjectID TO Program"));
    // With both names gone, an insert that spells out ProjectID or AutoLineCustomer fails.
    // CustomerName, the third column, keeps its name and is queried by it below.
    m_database->exec(
        QStringLiteral("ALTER TABLE Licence RENAME COLUMN AutoLineCustomer TO CustomerNo"));
    const qint64 number = addCustomer(QStringLiteral("Aarhus Marina"));
    {
        CustomerStore store(m_database->file());
        store.addLicence(QStringLiteral("Harbour Booking"), { number, "Aarhus Marina" });
        store.addLicence(QStringLiteral("Shop Till"), { number, "Aarhus Marina" });
        store.close();
    }
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Licence")), 2);
    // Each value must be in its own place: program first, customer number second, name third.
    // Swapped columns would leave the count at 0.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Licence WHERE Program = 'Shop Till' AND "
                                  "CustomerNo = %1 AND CustomerName = 'Aarhus Marina'")
                       .arg(number)),
             1);
}

void TestCustomerStore::deleteIsRefusedWhileRowsNameTheCustomer_data()
{
    QTest::addColumn<int>("invoices");
    QTest::addColumn<int>("licences");
    QTest::addColumn<QString>("refusal"); // empty: deleted

    // %1 takes the counted rows and %2 the verb. One row in all gives "1 invoice still refers to
    // it", while 3 invoices and 1 licence together give "refer".
    const QString kept = QStringLiteral("The customer 'Fjord Sailing Club' was not deleted: %1 "
                                        "still %2 to it. Delete those first, or keep the "
                                        "customer.");
    QTest::newRow("named by nothing") << 0 << 0 << QString();
    QTest::newRow("an invoice") << 1 << 0 << kept.arg("1 invoice", "refers");
    QTest::newRow("two licences") << 0 << 2 << kept.arg("2 licences", "refer");
    QTest::newRow("both") << 3 << 1 << kept.arg("3 invoices and 1 licence", "refer");
}

void TestCustomerStore::deleteIsRefusedWhileRowsNameTheCustomer()
{
    QFETCH(int, invoices);
    QFETCH(int, licences);
    QFETCH(QString, refusal);

    const qint64 other = addCustomer(QStringLiteral("Aarhus Marina"));
    const qint64 number = addCustomer(QStringLiteral("Fjord Sailing Club"));
    // Rows naming another customer count for that one only.
    m_database->exec(
        QStringLiteral("INSERT INTO Invoice (InvoiceNo, CustomerAutoLineNo) VALUES (900, %1)")
            .arg(other));
    // Numbers start at 1000 to stay clear of the other customer's 900: three invoices become 1000,
    // 1001 and 1002.
    for (int invoice = 0; invoice < invoices; ++invoice) {
        m_database->exec(QStringLiteral("INSERT INTO Invoice (InvoiceNo, CustomerAutoLineNo) "
                                        "VALUES (%1, %2)")
                             .arg(1000 + invoice)
                             .arg(number));
    }
    for (int licence = 0; licence < licences; ++licence) {
        m_database->exec(QStringLiteral("INSERT INTO Licence (ProjectID, AutoLineCustomer) "
                                        "VALUES ('Harbour Booking', %1)")
                             .arg(number));
    }
    // OwnerKey holds the customer's number as text. Each customer gets one field, so a delete that
    // took too many would show.
    m_database->exec(QStringLiteral("INSERT INTO ExtraField (Owner, OwnerKey, Field, Value) "
                                    "VALUES ('Customer', '%1', 'VatId', 'NO123'), ('Customer', "
                                    "'%2', 'VatId', 'DK456')")
                         .arg(number)
                         .arg(other));

    CustomerStore store(m_database->file());
    QCOMPARE(store.refusalToDelete({ number, QStringLiteral("Fjord Sailing Club") }), refusal);

    auto database = data::Database::OpenDatabase(m_database->file());
    auto rows = rowsAt(*database, number);
    QVERIFY(rows);
    // Taken once all rows are arranged and just before the delete, so a later difference can only
    // come from removeCurrent().
    const QByteArray before = m_database->digest();
    if (refusal.isEmpty()) {
        CustomerStore::removeCurrent(*rows);
    } else {
        // Caught by hand, not with QVERIFY_THROWS_EXCEPTION, because the text of the error is
        // compared as well.
        try {
            CustomerStore::removeCurrent(*rows);
            QFAIL("The delete was not refused.");
        } catch (const data::EngineError &error) {
            QCOMPARE(error.description(), refusal);
        }
    }
    rows.reset();
    database->Close();
    store.close();

    const bool deleted = refusal.isEmpty();
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Customer WHERE AutoLine = %1").arg(number)),
             deleted ? 0 : 1);
    QCOMPARE(
        count(QStringLiteral("SELECT count(*) FROM ExtraField WHERE OwnerKey = '%1'").arg(number)),
        deleted ? 0 : 1);
    if (!deleted) {
        QCOMPARE(m_database->digest(), before);
    }
    // The other customer and everything naming anyone stay.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Customer WHERE AutoLine = %1").arg(other)),
             1);
    QCOMPARE(
        count(QStringLiteral("SELECT count(*) FROM ExtraField WHERE OwnerKey = '%1'").arg(other)),
        1);
    // The extra one is invoice 900: the "both" row expects 3 + 1 = 4. Licence got no such row, so
    // its count is the bare number.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Invoice")), invoices + 1);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Licence")), licences);
}

void TestCustomerStore::aReferenceWrittenAfterTheQuestionStillKeepsTheCustomer()
{
    const qint64 number = addCustomer(QStringLiteral("Skagen Boats"));
    CustomerStore store(m_database->file());
    // Nothing names the customer yet, so the question is answered with no refusal. removeCurrent()
    // has to look again at the moment of deleting instead of relying on this answer.
    QVERIFY(store.refusalToDelete({ number, QStringLiteral("Skagen Boats") }).isEmpty());
    auto database = data::Database::OpenDatabase(m_database->file());
    auto rows = rowsAt(*database, number);
    QVERIFY(rows);

    // Another program writes an invoice for the customer while the question is open.
    m_database->exec(
        QStringLiteral("INSERT INTO Invoice (InvoiceNo, CustomerAutoLineNo) VALUES (7, %1)")
            .arg(number));
    QVERIFY_THROWS_EXCEPTION(data::EngineError, CustomerStore::removeCurrent(*rows));
    // After a refusal the recordset still stands on the same row, so its holder can go on showing
    // the customer.
    QVERIFY(rows->hasCurrentRecord());
    QCOMPARE(rows->value(QStringLiteral("AutoLine")).toLongLong(), number);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Customer WHERE AutoLine = %1").arg(number)),
             1);
}

QTEST_GUILESS_MAIN(TestCustomerStore)
#include "tst_customerstore.moc"
