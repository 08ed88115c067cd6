/*
 * Tests RecordSave, an object that holds an edit of a Recordset for the length of a scope and
 * writes it on commit. With AddNew and Edit the scope begins the edit itself and undoes it when
 * left early; with Pending it takes over an edit the caller began, and leaves it standing if the
 * save fails. Results are checked from two sides: the file, by query and digest, and the
 * recordset's own edit mode, row count and current record.
 */
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/RecordSave.h"

#include <QTest>

#include <stdexcept>

using namespace data;

// Test columns carry their values through Qt's metatype system, so the enum has to be known there.
Q_DECLARE_METATYPE(RecordSave::Start)

// The save scope on a real file: a commit writes, anything that leaves the scope before it
// leaves the file and the recordset as they were.
class TestRecordSave : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every data row, not just every slot, so each row
    // starts with Bank and Registrar alone.
    void init();
    void cleanup();
    void commitWrites_data();
    void commitWrites();
    void leavingBeforeCommitChangesNothing_data();
    void leavingBeforeCommitChangesNothing();
    void pendingEditIsSavedButNeverCancelled();
    void closedRecordsetDoesNotThrowFromTheScope();

private:
    QString siteNames() const;

    // The order matters: members are destroyed from last to first, so the recordset goes before
    // its database and the database before the file. cleanup keeps the same order.
    std::unique_ptr<TempDatabase> m_file;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Recordset> m_sites;
};

void TestRecordSave::init()
{
    m_file = std::make_unique<TempDatabase>();
    m_file->exec(QStringLiteral("INSERT INTO Passwords (SiteName, Password) VALUES "
                                "('Bank', 'b'), ('Registrar', 'r')"));
    m_database = Database::OpenDatabase(m_file->file());
    m_sites = m_database->OpenRecordset(QStringLiteral("Passwords"));
}

void TestRecordSave::cleanup()
{
    m_sites.reset();
    m_database.reset();
    m_file.reset();
}

QString TestRecordSave::siteNames() const
{
    // The inner query sorts by rowid before the names are joined, so a new record comes last and a
    // renamed one keeps its place.
    return m_file
        ->scalar(QStringLiteral("SELECT group_concat(SiteName, ',') FROM "
                                "(SELECT SiteName FROM Passwords ORDER BY rowid)"))
        .toString();
}

void TestRecordSave::commitWrites_data()
{
    QTest::addColumn<RecordSave::Start>("start");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("rows");
    QTest::newRow("new record") << RecordSave::Start::AddNew << "Bank,Registrar,Mail" << 3;
    // A newly opened recordset stands on its first record, so Bank is the one renamed.
    QTest::newRow("current record") << RecordSave::Start::Edit << "Mail,Registrar" << 2;
}

void TestRecordSave::commitWrites()
{
    QFETCH(RecordSave::Start, start);
    QFETCH(QString, written);
    QFETCH(int, rows);
    {
        // The inner block ends the scope before the checks, which shows that leaving it after a
        // commit undoes nothing.
        RecordSave save(*m_sites, start);
        save.setValue(QStringLiteral("SiteName"), QStringLiteral("Mail"));
        save.commit();
    }
    QCOMPARE(siteNames(), written);
    QCOMPARE(m_sites->rowCount(), rows);
    QCOMPARE(m_sites->editMode(), Recordset::EditMode::None);
    // The test goes to the written record by its bookmark and does not depend on which record is
    // current after a save.
    m_sites->setBookmark(m_sites->LastModified());
    QCOMPARE(m_sites->value(QStringLiteral("SiteName")).toString(), QStringLiteral("Mail"));
}

void TestRecordSave::leavingBeforeCommitChangesNothing_data()
{
    QTest::addColumn<RecordSave::Start>("start");
    QTest::addColumn<bool>("refusedByTheEngine");
    QTest::newRow("new record, exception") << RecordSave::Start::AddNew << false;
    QTest::newRow("current record, exception") << RecordSave::Start::Edit << false;
    QTest::newRow("new record, duplicate key") << RecordSave::Start::AddNew << true;
    QTest::newRow("current record, duplicate key") << RecordSave::Start::Edit << true;
}

void TestRecordSave::leavingBeforeCommitChangesNothing()
{
    QFETCH(RecordSave::Start, start);
    QFETCH(bool, refusedByTheEngine);
    // Registrar becomes the current record. Renaming it to Bank is a real collision, and a scope
    // that fell back to the first record would be noticed below.
    m_sites->MoveLast();
    const Bookmark current = m_sites->bookmark();
    const QByteArray before = m_file->digest();
    try {
        RecordSave save(*m_sites, start);
        save.setValue(QStringLiteral("SiteName"),
                      refusedByTheEngine ? QStringLiteral("Bank") : QStringLiteral("Mail"));
        if (refusedByTheEngine) {
            save.commit();
        }
        // Reached when no commit was asked for. It would also be reached if the duplicate were
        // accepted, and the comparisons below would then show the change.
        throw std::runtime_error("a step before the commit failed");
    } catch (const std::exception &) {
        // The failure is the point: what follows checks that it left nothing behind.
    }
    QCOMPARE(m_file->digest(), before);
    QCOMPARE(siteNames(), QStringLiteral("Bank,Registrar"));
    QCOMPARE(m_sites->editMode(), Recordset::EditMode::None);
    QCOMPARE(m_sites->rowCount(), 2);
    QCOMPARE(m_sites->bookmark(), current);
    QCOMPARE(m_sites->value(QStringLiteral("SiteName")).toString(), QStringLiteral("Registrar"));
    // The recordset takes the next save as if nothing had happened.
    RecordSave next(*m_sites, RecordSave::Start::Edit);
    next.setValue(QStringLiteral("Password"), QStringLiteral("changed"));
    next.commit();
    // The bookmark serves as the rowid here, so the query reads the very record that was edited.
    QCOMPARE(
        m_file
            ->scalar(QStringLiteral("SELECT Password FROM Passwords WHERE rowid = %1").arg(current))
            .toString(),
        QStringLiteral("changed"));
}

void TestRecordSave::pendingEditIsSavedButNeverCancelled()
{
    // Pending needs an edit already under way; without one the constructor throws.
    QVERIFY_THROWS_EXCEPTION(EngineError, RecordSave(*m_sites, RecordSave::Start::Pending));
    m_sites->AddNew();
    m_sites->setValue(QStringLiteral("SiteName"), QStringLiteral("Bank"));
    const QByteArray before = m_file->digest();
    // The lambda gives the scope an end of its own, so the object is gone before the edit mode is
    // checked.
    QVERIFY_THROWS_EXCEPTION(EngineError, [this] {
        RecordSave save(*m_sites, RecordSave::Start::Pending);
        save.commit();
    }());
    // Whoever began the new record still has it, to mend and save again.
    QCOMPARE(m_file->digest(), before);
    QCOMPARE(m_sites->editMode(), Recordset::EditMode::Adding);
    RecordSave save(*m_sites, RecordSave::Start::Pending);
    // Only the colliding name is replaced; the new record is still the one begun by AddNew above.
    save.setValue(QStringLiteral("SiteName"), QStringLiteral("Mail"));
    save.commit();
    QCOMPARE(siteNames(), QStringLiteral("Bank,Registrar,Mail"));
}

void TestRecordSave::closedRecordsetDoesNotThrowFromTheScope()
{
    const QByteArray before = m_file->digest();
    {
        RecordSave save(*m_sites, RecordSave::Start::AddNew);
        save.setValue(QStringLiteral("SiteName"), QStringLiteral("Mail"));
        // Closing the recordset takes it away from under the open scope. Destructors are noexcept
        // by default, so an exception escaping from this one would end the whole test program.
        m_sites->Close();
    }
    QCOMPARE(m_file->digest(), before);
}

QTEST_MAIN(TestRecordSave)
#include "tst_recordsave.moc"
