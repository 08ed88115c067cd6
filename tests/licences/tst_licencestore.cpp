#include "TempDatabase.h"

#include "data/Database.h"
#include "licences/LicenceStore.h"

#include <QTest>

// The licence store on a new file with customers and licences of its own: which rows a
// project's source reads, and how the register lists them and whom a mass mail reaches.
class TestLicenceStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void projectSourceReadsThatProjectsLicences_data();
    void projectSourceReadsThatProjectsLicences();
    void licencesListedByCustomerWithMailAddress();

private:
    std::unique_ptr<TempDatabase> m_file;
};

void TestLicenceStore::init()
{
    m_file = std::make_unique<TempDatabase>();
    m_file->exec(QStringLiteral("DELETE FROM Licence"));
    m_file->exec(QStringLiteral("DELETE FROM Customer"));
    m_file->exec(QStringLiteral(
        "INSERT INTO Customer (AutoLine, CustomerName, CustomerEMail, CustomerOnMailList) VALUES "
        "(1, 'Anna', 'anna@x.example', 1), (2, 'Bo', 'bo@x.example', 0), (3, 'Cy', NULL, 1)"));
    m_file->exec(QStringLiteral(
        "INSERT INTO Licence (ProjectID, AutoLineCustomer, CustomerName) VALUES "
        "('Tool', 1, 'Anna'), ('Tool', 2, 'Bo'), ('Tool', 3, 'Cy'), ('Tool', 9, 'Gone'), "
        "('Tool', NULL, ''), ('Other', 1, 'Anna'), ('O''Neil \"x\" OR 1=1', 2, 'Bo')"));
}

void TestLicenceStore::projectSourceReadsThatProjectsLicences_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("licences");

    QTest::newRow("a project") << QStringLiteral("Tool") << 5;
    QTest::newRow("another") << QStringLiteral("Other") << 1;
    QTest::newRow("quotes and a condition in the name")
        << QStringLiteral("O'Neil \"x\" OR 1=1") << 1;
    QTest::newRow("none") << QStringLiteral("Nothing") << 0;
}

void TestLicenceStore::projectSourceReadsThatProjectsLicences()
{
    QFETCH(QString, project);
    QFETCH(int, licences);
    LicenceStore store(m_file->file());
    const auto reader = data::Database::OpenDatabase(m_file->file());
    const auto rows = reader->OpenRecordset(store.licencesOf(project));
    QCOMPARE(rows->rowCount(), licences);
    for (int row = 0; row < rows->rowCount(); ++row) {
        QCOMPARE(rows->valueAt(row, rows->fieldPosition(QStringLiteral("ProjectID"))).toString(),
                 project);
    }
}

void TestLicenceStore::licencesListedByCustomerWithMailAddress()
{
    LicenceStore store(m_file->file());
    const auto reader = data::Database::OpenDatabase(m_file->file());
    const auto rows = reader->OpenRecordset(store.licencesOf(QStringLiteral("Tool")));
    rows->MoveFirst();
    rows->MoveNext();
    const data::Bookmark current = rows->bookmark();

    const QList<Licence> listed = store.licencesListed(*rows);
    QStringList names;
    QStringList addresses;
    for (const Licence &licence : listed) {
        names.append(licence.listedName);
        addresses.append(licence.mailAddress.value_or(QStringLiteral("-")));
    }
    QCOMPARE(
        names,
        (QStringList { QStringLiteral("Anna"), QStringLiteral("Bo"), QStringLiteral("Cy"),
                       QStringLiteral("Gone (no customer)"), QStringLiteral("(no customer)") }));
    // Only a customer on the mailing list with an address gets the mass mail.
    QCOMPARE(addresses,
             (QStringList { QStringLiteral("anna@x.example"), QStringLiteral("-"),
                            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-") }));
    // Each entry leads to its own row, and the listing left the shown row where it was.
    QCOMPARE(rows->bookmark(), current);
    for (const Licence &licence : listed) {
        rows->setBookmark(licence.row);
        const QString name = rows->value(QStringLiteral("CustomerName")).toString();
        QVERIFY2(licence.listedName.startsWith(name), qPrintable(licence.listedName));
    }
}

QTEST_GUILESS_MAIN(TestLicenceStore)
#include "tst_licencestore.moc"
