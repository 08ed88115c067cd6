/*
 * Provokes refused writes to Projects and compares the resulting EngineError text word for word.
 * The writes take two routes: a Recordset's Update, whose message can quote the offending value,
 * and a plain SQL statement, whose message names only the table and column. Both messages call the
 * row by a noun made from the table name, and rowNoun is also checked on its own. Each write case
 * has its own TempDatabase, so rows from one case cannot collide with another.
 */
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/EngineMessages.h"
#include "data/Recordset.h"

#include <QTest>

using namespace data;

// The engine's refusals reach the user in plain words that name the table and column.
class TestEngineMessages : public QObject
{
    Q_OBJECT
private slots:
    void refusedWritesAreDescribedPlainly_data();
    void refusedWritesAreDescribedPlainly();
    void statementsWithoutKnownValuesStillNameTheColumn();
    void rowNouns_data();
    void rowNouns();
};

void TestEngineMessages::refusedWritesAreDescribedPlainly_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("projectId");
    QTest::addColumn<QString>("expected");

    QTest::newRow("new duplicate")
        << true << QStringLiteral("Shop Till")
        << QStringLiteral("There is already a project 'Shop Till' in Projects.ProjectID; each "
                          "needs its own.");
    QTest::newRow("renamed onto another")
        << false << QStringLiteral("Shop Till")
        << QStringLiteral("There is already a project 'Shop Till' in Projects.ProjectID; each "
                          "needs its own.");
    // The value appears exactly as stored, with its quotes neither doubled nor escaped.
    QTest::newRow("quotes in the value")
        << true << QStringLiteral("O'Neil \"x\"")
        << QStringLiteral("There is already a project 'O'Neil \"x\"' in Projects.ProjectID; "
                          "each needs its own.");
    // A null QString stands for a missing key; this refusal has its own wording and names only the
    // column.
    QTest::newRow("empty key") << true << QString()
                               << QStringLiteral("ProjectID must not be empty.");
}

void TestEngineMessages::refusedWritesAreDescribedPlainly()
{
    QFETCH(bool, adding);
    QFETCH(QString, projectId);
    QFETCH(QString, expected);

    TempDatabase db;
    // Doubling the quote is SQL spelling only; the stored name is O'Neil "x", the same as in the
    // test row. 'Other' is there to be renamed.
    db.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Shop Till'), "
                           "('O''Neil \"x\"'), ('Other')"));
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    if (adding) {
        projects->AddNew();
    } else {
        // The last record is 'Other'. Renaming it to 'Shop Till' collides with the first, whereas
        // editing 'Shop Till' itself would change nothing.
        projects->MoveLast();
        projects->Edit();
    }
    // A null text becomes an empty QVariant, so the field is set to null and not to a text of
    // length zero.
    projects->setValue(QStringLiteral("ProjectID"),
                       projectId.isNull() ? QVariant() : QVariant(projectId));
    try {
        // Only Update may be refused: setValue stands outside the try block, so an exception from
        // it would fail the test.
        projects->Update();
        QFAIL("the write was accepted");
    } catch (const EngineError &error) {
        QCOMPARE(error.description(), expected);
        QVERIFY(error.code() != 0);
    }
}

void TestEngineMessages::statementsWithoutKnownValuesStillNameTheColumn()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    // The first insert has to succeed and therefore stays outside the try block.
    database->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?)"),
                      { QStringLiteral("A") });
    try {
        database->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?)"),
                          { QStringLiteral("A") });
        QFAIL("the duplicate was accepted");
    } catch (const EngineError &error) {
        QCOMPARE(error.description(),
                 QStringLiteral("There is already a project with this ProjectID in "
                                "Projects.ProjectID; each needs its own."));
    }
}

void TestEngineMessages::rowNouns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("noun");
    QTest::newRow("plural") << "Projects"
                            << "project";
    // A capital inside the name starts a new word.
    QTest::newRow("two words") << "WishList"
                               << "wish list";
    QTest::newRow("singular") << "Customer"
                              << "customer";
    QTest::newRow("-ies") << "Countries"
                          << "country";
    // A double s is not a plural ending; cutting one off would leave "addres".
    QTest::newRow("-ss") << "Address"
                         << "address";
    // Without a table name the noun falls back to "row", so a message can still be put together.
    QTest::newRow("empty") << ""
                           << "row";
}

void TestEngineMessages::rowNouns()
{
    QFETCH(QString, table);
    QFETCH(QString, noun);
    QCOMPARE(rowNoun(table), noun);
}

QTEST_GUILESS_MAIN(TestEngineMessages)
#include "tst_enginemessages.moc"
