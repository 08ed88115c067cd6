/*
 * Checks what a settings store reads from a temporary database whose rows the test has first
 * arranged by direct SQL. Qt Test calls the setup slot before each test function and each data
 * row, so a dropped table or an emptied list does not reach the next case. Within a case the order
 * is fixed: change the rows, construct the store on the same file, then compare.
 */
#include "TempDatabase.h"

#include "data/EngineError.h"
#include "settings/CompanyStore.h"

#include <QTest>

// The company settings' store against rows arranged in the file with SQL of its own: the
// countries offered as languages, and the company record read as a value.
class TestCompanyStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void aFileWithoutCountriesIsRefusedAtOpening();
    void languagesInTheTableOrderWithTheirCodes();
    void theRecordAsStored_data();
    void theRecordAsStored();
    void noRecordIsNone();

private:
    std::unique_ptr<TempDatabase> m_database;
};

void TestCompanyStore::init()
{
    // The new database is constructed before the assignment destroys the previous one, so both
    // exist for a moment.
    m_database = std::make_unique<TempDatabase>();
}

void TestCompanyStore::aFileWithoutCountriesIsRefusedAtOpening()
{
    m_database->exec(QStringLiteral("DROP TABLE Country"));
    // The throwing expression is the constructor itself; an exception of another type fails the
    // test too.
    QVERIFY_THROWS_EXCEPTION(data::EngineError, CompanyStore store(m_database->file()));
}

void TestCompanyStore::languagesInTheTableOrderWithTheirCodes()
{
    m_database->exec(QStringLiteral("DELETE FROM Country"));
    // Sweden stands before Denmark so that an alphabetical list would fail. Each doubled quote is
    // SQL's escape for one.
    m_database->exec(QStringLiteral("INSERT INTO Country (Country, CountryFix) VALUES "
                                    "('Sweden', 'SWE'), ('Denmark', 'DNK'), ('Norway', NULL), "
                                    "('O''Hara''s Isle', 'OHI')"));
    CompanyStore store(m_database->file());
    QStringList countries;
    QVariantList codes;
    for (const LanguageChoice &language : store.languages()) {
        countries.append(language.country);
        codes.append(language.code);
    }
    QCOMPARE(countries, QStringList({ "Sweden", "Denmark", "Norway", "O'Hara's Isle" }));
    // A failed QCOMPARE leaves the function, so the indexes below stay in range.
    QCOMPARE(codes.size(), 4);
    QCOMPARE(codes[0].toString(), QStringLiteral("SWE"));
    // A country without a code offers none, not its name.
    QVERIFY(codes[2].isNull());
    QCOMPARE(codes[3].toString(), QStringLiteral("OHI"));
    // The list is the same each time it is asked for.
    QCOMPARE(store.languages().size(), 4);
}

void TestCompanyStore::theRecordAsStored_data()
{
    QTest::addColumn<QString>("assignments"); // for UPDATE User SET …
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("vat");
    QTest::addColumn<QVariant>("nextInvoiceNo");
    QTest::addColumn<QString>("currency");

    QTest::newRow("values") << QStringLiteral(
        "CompanyName = 'Fjord Code', CompanyVAT = 25, NextInvoiceNo = 1042, "
        "CompanyCurrency = 'DKK'")
                            << QStringLiteral("Fjord Code") << QVariant(25.0) << QVariant(1042)
                            << QStringLiteral("DKK");
    QTest::newRow("empty columns stay null, not 0")
        << QStringLiteral("CompanyName = NULL, CompanyVAT = NULL, NextInvoiceNo = NULL, "
                          "CompanyCurrency = NULL")
        << QString() << QVariant() << QVariant() << QString();
}

void TestCompanyStore::theRecordAsStored()
{
    QFETCH(QString, assignments);
    QFETCH(QString, name);
    QFETCH(QVariant, vat);
    QFETCH(QVariant, nextInvoiceNo);
    QFETCH(QString, currency);
    const QString companyTable = m_database->name(QStringLiteral("User"));
    // The assignments are appended after arg() has run, so a percent sign in them could not be
    // taken for a placeholder.
    m_database->exec(QStringLiteral("UPDATE %1 SET ").arg(companyTable) + assignments);
    m_database->exec(
        QStringLiteral("UPDATE %1 SET CompanyLogo = %2")
            .arg(companyTable, m_database->bytesLiteral(QByteArray::fromHex("89504e47"))));

    const CompanyStore store(m_database->file());
    const std::optional<Company> company = store.company();
    // Leaves the test before an empty optional is dereferenced.
    QVERIFY(company);
    QCOMPARE(company->name.toString(), name);
    // A null variant converts to 0, so this comparison alone tells NULL from a stored 0.
    QCOMPARE(company->vat.isNull(), vat.isNull());
    QCOMPARE(company->vat.toDouble(), vat.toDouble());
    QCOMPARE(company->nextInvoiceNo.isNull(), nextInvoiceNo.isNull());
    QCOMPARE(company->nextInvoiceNo.toInt(), nextInvoiceNo.toInt());
    QCOMPARE(company->currency.toString(), currency);
    QCOMPARE(company->logo, QByteArray::fromHex("89504e47"));
}

void TestCompanyStore::noRecordIsNone()
{
    m_database->exec(
        QStringLiteral("DELETE FROM %1").arg(m_database->name(QStringLiteral("User"))));
    const CompanyStore store(m_database->file());
    QVERIFY(!store.company());
}

// No widgets here, so a QCoreApplication is enough. The moc include is needed because the Q_OBJECT
// class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestCompanyStore)
#include "tst_companystore.moc"
