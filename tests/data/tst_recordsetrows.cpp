#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"
#include "data/RecordsetTableModel.h"
#include "data/RowStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace data;

namespace {

// 63 projects, P00 to P62, so that rows added later cross a power of two.
constexpr int ProjectCount = 63;

QStringList projectNames()
{
    QStringList names;
    for (int i = 0; i < ProjectCount; ++i) {
        names.append(QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0')));
    }
    return names;
}

// A database file holding the projects (after the arranging SQL, if any) and a recordset
// over them.
struct ProjectsFile
{
    // Runs the arranging SQL (its "rowid" the engine's row identity) after the projects are
    // written, and refuses to delete the project named `kept`, when one is named.
    explicit ProjectsFile(const QString &arrangingSql = QString(), const QString &kept = QString())
    {
        for (const QString &name : projectNames()) {
            db.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('%1')").arg(name));
        }
        if (!arrangingSql.isEmpty()) {
            db.exec(QString(arrangingSql).replace(QStringLiteral("rowid"), db.rowIdentity()));
        }
        if (!kept.isEmpty()) {
            db.refuseRows(QStringLiteral("Projects"), QStringLiteral("DELETE"),
                          QStringLiteral("old.ProjectID = %1").arg(TempDatabase::literal(kept)),
                          kept + QStringLiteral(" stays"));
        }
        database = Database::OpenDatabase(db.file());
        projects = database->OpenRecordset(QStringLiteral("Projects"));
    }

    TempDatabase db;
    std::unique_ptr<Database> database;
    std::unique_ptr<Recordset> projects;
};

QString fileOrder(const TempDatabase &db)
{
    return db
        .scalar(db.joinedSql(
            QStringLiteral("ProjectID"), QStringLiteral(","),
            QStringLiteral("SELECT ProjectID FROM Projects ORDER BY %1").arg(db.rowIdentity())))
        .toString();
}

// Every way of reaching a row agrees with the rows expected: grid row to bookmark and value,
// bookmark to grid row and current record, and the moves in both directions.
void verifyRows(Recordset &projects, const QStringList &expected)
{
    QCOMPARE(projects.rowCount(), expected.size());
    QCOMPARE(projects.RecordCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        QCOMPARE(projects.valueAt(row, 0).toString(), expected[row]);
        const Bookmark bookmark = projects.bookmarkAt(row);
        QCOMPARE(projects.rowOf(bookmark), row);
        projects.setBookmark(bookmark);
        QCOMPARE(projects.value(0).toString(), expected[row]);
        QCOMPARE(projects.currentRow(), row);
    }
    QVERIFY_THROWS_EXCEPTION(EngineError, projects.bookmarkAt(int(expected.size())));
    if (expected.isEmpty()) {
        QVERIFY(projects.atEOF());
        QVERIFY_THROWS_EXCEPTION(EngineError, projects.MoveFirst());
        return;
    }
    QStringList forwards;
    for (projects.MoveFirst(); !projects.atEOF(); projects.MoveNext()) {
        forwards.append(projects.value(0).toString());
    }
    QCOMPARE(forwards, expected);
    QStringList backwards;
    projects.MoveLast();
    while (projects.currentRow() >= 0) {
        backwards.prepend(projects.value(0).toString());
        projects.MovePrevious();
    }
    QCOMPARE(backwards, expected);
}

} // namespace

// Finding records by bookmark and by grid row while rows are deleted, added and read again.
class TestRecordsetRows : public QObject
{
    Q_OBJECT
private slots:
    void rowsAreFoundAfterDeletesAndAdds_data();
    void rowsAreFoundAfterDeletesAndAdds();
    void rowSetIsDeletedAtOnce_data();
    void rowSetIsDeletedAtOnce();
    void refusedRowSetDeletesNothing();
    void gridRemovesARowSet_data();
    void gridRemovesARowSet();
    void valuesAreReadAcrossBlocks_data();
    void valuesAreReadAcrossBlocks();
    void storedValuesAreCompared();
    void columnsReadWithTheRows();
};

void TestRecordsetRows::rowsAreFoundAfterDeletesAndAdds_data()
{
    // Each step is "-NAME" (delete that project through its grid row) or "+NAME" (add it).
    QTest::addColumn<QStringList>("steps");

    QStringList everyThird;
    QStringList all;
    for (int i = 0; i < ProjectCount; ++i) {
        if (i % 3 == 0) {
            everyThird.append(u'-' + projectNames()[i]);
        }
        all.append(u'-' + projectNames()[i]);
    }
    QTest::newRow("nothing changed") << QStringList();
    QTest::newRow("first") << QStringList { "-P00" };
    QTest::newRow("last") << QStringList { "-P62" };
    QTest::newRow("neighbours") << QStringList { "-P31", "-P30", "-P32" };
    QTest::newRow("every third") << everyThird;
    QTest::newRow("all") << all;
    QTest::newRow("added after deleting") << QStringList { "-P05", "+N1", "+N2" };
    QTest::newRow("added row deleted") << QStringList { "-P05", "+N1", "+N2", "-N1" };
    // The table has no counter: the added row takes the row id the last row had.
    QTest::newRow("row id taken over") << QStringList { "-P62", "+N1" };
    QTest::newRow("added and deleted before any delete") << QStringList { "+N1", "-P00", "-N1" };
}

void TestRecordsetRows::rowsAreFoundAfterDeletesAndAdds()
{
    QFETCH(QStringList, steps);

    ProjectsFile file;
    const TempDatabase &db = file.db;
    auto &projects = file.projects;
    QStringList expected = projectNames();
    QList<Bookmark> deleted;
    for (const QString &step : steps) {
        const QString name = step.mid(1);
        if (step.startsWith(u'+')) {
            projects->AddNew();
            projects->setValue(0, name);
            projects->Update();
            expected.append(name);
        } else {
            const int row = int(expected.indexOf(name));
            projects->setBookmark(projects->bookmarkAt(row));
            QCOMPARE(projects->value(0).toString(), name);
            deleted.append(projects->bookmark());
            projects->Delete();
            expected.removeAt(row);
        }
    }
    QCOMPARE(fileOrder(db), expected.join(u','));
    verifyRows(*projects, expected);
    for (const Bookmark bookmark : deleted) {
        if (projects->rowOf(bookmark) < 0) {
            QVERIFY_THROWS_EXCEPTION(EngineError, projects->setBookmark(bookmark));
        } else {
            // Only a row id that an added row took over is found again, as that row.
            QVERIFY(steps.contains(QStringLiteral("+N1")));
        }
    }

    // Read again in key order, the rows are found at their new places.
    projects->setIndex(QStringLiteral("PrimaryKey"));
    expected.sort();
    verifyRows(*projects, expected);
}

void TestRecordsetRows::rowSetIsDeletedAtOnce_data()
{
    // Projects N1... are added first, `deletedBefore` (a grid row, -1 for none) is deleted on
    // its own, then `rows` at once.
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("deletedBefore");
    QTest::addColumn<QList<int>>("rows");

    QList<int> everyOther;
    QList<int> all;
    for (int row = 0; row < ProjectCount; ++row) {
        if (row % 2 == 1) {
            everyOther.append(row);
        }
        all.append(row);
    }
    QTest::newRow("one row") << 0 << -1 << QList<int> { 5 };
    QTest::newRow("first and last") << 0 << -1 << QList<int> { 0, 62 };
    QTest::newRow("unsorted, repeated") << 0 << -1 << QList<int> { 40, 3, 40, 17, 3 };
    QTest::newRow("every other") << 0 << -1 << everyOther;
    QTest::newRow("all") << 0 << -1 << all;
    QTest::newRow("around 64 rows") << 3 << -1 << QList<int> { 65, 63, 62, 64 };
    QTest::newRow("after a single delete") << 2 << 10 << QList<int> { 9, 10, 11, 63 };
    QTest::newRow("single delete, one row") << 2 << 10 << QList<int> { 62 };
}

void TestRecordsetRows::rowSetIsDeletedAtOnce()
{
    QFETCH(int, added);
    QFETCH(int, deletedBefore);
    QFETCH(QList<int>, rows);

    ProjectsFile file;
    const TempDatabase &db = file.db;
    auto &projects = file.projects;
    QStringList expected = projectNames();
    for (int i = 1; i <= added; ++i) {
        projects->AddNew();
        projects->setValue(0, QStringLiteral("N%1").arg(i));
        projects->Update();
        expected.append(QStringLiteral("N%1").arg(i));
    }
    if (deletedBefore >= 0) {
        projects->setBookmark(projects->bookmarkAt(deletedBefore));
        projects->Delete();
        expected.removeAt(deletedBefore);
    }
    projects->MoveLast();
    const QString current = projects->value(0).toString();

    std::vector<int> wanted(rows.begin(), rows.end());
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    QCOMPARE(projects->deleteRows(std::vector<int>(rows.begin(), rows.end())), wanted);
    for (auto row = wanted.rbegin(); row != wanted.rend(); ++row) {
        expected.removeAt(*row);
    }
    QCOMPARE(fileOrder(db), expected.join(u','));
    // The current record stays; it is gone when it was among the rows.
    if (expected.contains(current)) {
        QCOMPARE(projects->value(0).toString(), current);
    } else {
        QVERIFY(!projects->hasCurrentRecord());
    }
    verifyRows(*projects, expected);

    // A row added afterwards is found with the rest.
    projects->AddNew();
    projects->setValue(0, QStringLiteral("Z1"));
    projects->Update();
    expected.append(QStringLiteral("Z1"));
    verifyRows(*projects, expected);
}

void TestRecordsetRows::refusedRowSetDeletesNothing()
{
    ProjectsFile file(QString(), QStringLiteral("P20"));
    const TempDatabase &db = file.db;
    auto &projects = file.projects;
    QVERIFY_THROWS_EXCEPTION(EngineError, projects->deleteRows({ 5, 20, 30 }));
    QCOMPARE(fileOrder(db), projectNames().join(u','));
    verifyRows(*projects, projectNames());
    // The savepoint is gone with the failure: later writes are not held in a transaction.
    QCOMPARE(projects->deleteRows({ 5 }), std::vector<int> { 5 });
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Projects")).toInt(), ProjectCount - 1);
    QVERIFY_THROWS_EXCEPTION(EngineError, projects->deleteRows({ ProjectCount - 1 }));
    QVERIFY_THROWS_EXCEPTION(EngineError, projects->deleteRows({ -1 }));

    auto readOnly = Database::OpenDatabase(db.file(), Database::Mode::ReadOnly);
    auto shown = readOnly->OpenRecordset(QStringLiteral("Projects"));
    QVERIFY_THROWS_EXCEPTION(EngineError, shown->deleteRows({ 0 }));
    QCOMPARE(shown->rowCount(), ProjectCount - 1);
}

void TestRecordsetRows::gridRemovesARowSet_data()
{
    // A pending edit of ProjectID sits on `pendingRow` (-1 for none) while `rows` go.
    QTest::addColumn<int>("pendingRow");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("no pending edit") << -1 << QList<int> { 0, 30, 62 };
    QTest::newRow("pending row below") << 20 << QList<int> { 3, 7, 25 };
    QTest::newRow("pending row deleted") << 7 << QList<int> { 3, 7 };
    QTest::newRow("pending new-row line") << ProjectCount << QList<int> { 0, 1 };
    QTest::newRow("new-row line in the set") << -1 << QList<int> { 61, 62, ProjectCount };
    QTest::newRow("new-row line alone") << ProjectCount << QList<int> { ProjectCount };
}

void TestRecordsetRows::gridRemovesARowSet()
{
    QFETCH(int, pendingRow);
    QFETCH(QList<int>, rows);

    ProjectsFile file;
    const TempDatabase &db = file.db;
    auto &projects = file.projects;
    RecordsetTableModel model;
    model.setRecordset(projects.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy refused(&model, &RecordsetTableModel::rowRefused);
    const bool pendingKept = pendingRow >= 0 && !rows.contains(pendingRow);
    if (pendingRow >= 0) {
        QVERIFY(model.setData(model.index(pendingRow, 0), QStringLiteral("Edited")));
    }

    QVERIFY(model.removeRowSet(rows));
    QStringList expected = projectNames();
    QString pendingName
        = pendingRow >= 0 && pendingRow < ProjectCount ? expected[pendingRow] : QString();
    for (int row = ProjectCount - 1; row >= 0; --row) {
        if (rows.contains(row)) {
            expected.removeAt(row);
        }
    }
    QCOMPARE(refused.count(), 0);
    QCOMPARE(model.rowCount(), expected.size() + 1);
    QVERIFY(model.isNewRowLine(int(expected.size())));
    QCOMPARE(model.hasPendingEdits(), pendingKept);
    // The pending edit followed its record and is written to it.
    QVERIFY(model.commitPendingRow());
    if (pendingKept && !pendingName.isEmpty()) {
        expected[expected.indexOf(pendingName)] = QStringLiteral("Edited");
    } else if (pendingKept) {
        expected.append(QStringLiteral("Edited"));
    }
    QStringList shown;
    for (int row = 0; row < model.rowCount() - 1; ++row) {
        shown.append(model.data(model.index(row, 0)).toString());
    }
    QCOMPARE(shown, expected);
    QCOMPARE(fileOrder(db), expected.join(u','));
}

void TestRecordsetRows::valuesAreReadAcrossBlocks_data()
{
    // The row whose value is asked for first; its block is read before any other.
    QTest::addColumn<int>("firstAsked");

    QTest::newRow("first row") << 0;
    QTest::newRow("last row of a block") << int(RowStore::BlockRows - 1);
    QTest::newRow("middle block") << int(RowStore::BlockRows * 2 + 7);
    QTest::newRow("last row") << int(RowStore::BlockRows * 3);
}

void TestRecordsetRows::valuesAreReadAcrossBlocks()
{
    QFETCH(int, firstAsked);

    // Three blocks and a row more.
    const int rows = int(RowStore::BlockRows * 3 + 2);
    const QString digits = TempDatabase::testsOnServer()
        ? QStringLiteral("'Q' || lpad(CAST(i AS text), 5, '0')")
        : QStringLiteral("printf('Q%05d', i)");
    ProjectsFile file(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < %1) INSERT INTO Projects (ProjectID) "
                                     "SELECT %2 FROM n WHERE i <> 5")
                          .arg(rows - ProjectCount)
                          .arg(digits));
    auto &projects = file.projects;
    QStringList expected = projectNames();
    for (int i = 0; i <= rows - ProjectCount; ++i) {
        expected.append(QStringLiteral("Q%1").arg(i, 5, 10, QChar(u'0')));
    }
    expected.removeAll(QStringLiteral("Q00005"));
    QCOMPARE(projects->rowCount(), expected.size());
    QCOMPARE(projects->valueAt(firstAsked, 0).toString(), expected[firstAsked]);

    // Another connection changes rows outside the block read, and adds one; this recordset
    // adds one of its own.
    const int changed = firstAsked < RowStore::BlockRows ? int(RowStore::BlockRows) + 1 : 1;
    file.db.exec(QStringLiteral("UPDATE Projects SET ProjectID = 'Changed' WHERE ProjectID = '%1'")
                     .arg(expected[changed]));
    file.db.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Outside')"));
    expected[changed] = QStringLiteral("Changed");
    projects->AddNew();
    projects->setValue(0, QStringLiteral("Added"));
    projects->Update();
    expected.append(QStringLiteral("Added"));

    QStringList read;
    for (int row = 0; row < projects->rowCount(); ++row) {
        read.append(projects->valueAt(row, 0).toString());
    }
    QCOMPARE(read, expected);
}

void TestRecordsetRows::storedValuesAreCompared()
{
    TempDatabase db;
    db.exec(QStringLiteral("INSERT INTO Projects (ProjectID, ProjectText) VALUES ('A', 'same'), "
                           "('B', 'same'), ('C', 'other'), ('D', NULL), ('E', NULL), "
                           "('F', 'sam')"));
    auto database = Database::OpenDatabase(db.file());
    // A whole table, read column by column, and a query, read at once.
    for (const RecordSource &source : { RecordSource::wholeTable(QStringLiteral("Projects")),
                                        RecordSource { QStringLiteral("Projects"),
                                                       QStringLiteral("ProjectID <> ''"),
                                                       {},
                                                       QStringLiteral("ProjectID") } }) {
        auto projects = database->OpenRecordset(source);
        const int text = projects->fieldPosition(QStringLiteral("ProjectText"));
        QVERIFY(projects->sameValueAt(0, 1, text));
        QVERIFY(!projects->sameValueAt(1, 2, text));
        QVERIFY(projects->sameValueAt(3, 4, text));
        QVERIFY(!projects->sameValueAt(2, 3, text));
        QVERIFY(!projects->sameValueAt(0, 5, text)); // a prefix is not the same
        QVERIFY(!projects->sameValueAt(0, 1, 0));
        // A row this recordset wrote is compared by its own values.
        projects->setBookmark(projects->bookmarkAt(2));
        projects->Edit();
        projects->setValue(text, QStringLiteral("same"));
        projects->Update();
        QVERIFY(projects->sameValueAt(2, 0, text));
        QVERIFY(!projects->sameValueAt(2, 3, text));
        projects->Edit();
        projects->setValue(text, QStringLiteral("other"));
        projects->Update();
    }
}

// Columns read in the same pass as the rows give what columns read later give, also for rows
// added afterwards; names the table lacks, or named twice, are passed over.
void TestRecordsetRows::columnsReadWithTheRows()
{
    ProjectsFile file(QStringLiteral(
        "UPDATE Projects SET ProjectText = 'Text ' || ProjectID WHERE rowid % 2 = 0"));
    RecordSource source = RecordSource::wholeTable(QStringLiteral("Projects"));
    source.readWithRows = { QStringLiteral("projectid"), QStringLiteral("NoSuchColumn"),
                            QStringLiteral("ProjectID"), QStringLiteral("ProjectText") };
    const auto early = file.database->OpenRecordset(source);
    QCOMPARE(early->rowCount(), ProjectCount);
    for (int row = 0; row < ProjectCount; ++row) {
        QCOMPARE(early->bookmarkAt(row), file.projects->bookmarkAt(row));
        for (int field = 0; field < early->FieldCount(); ++field) {
            QCOMPARE(early->valueAt(row, field), file.projects->valueAt(row, field));
        }
    }
    early->AddNew();
    early->setValue(QStringLiteral("ProjectID"), QStringLiteral("Added"));
    early->Update();
    QCOMPARE(early->rowCount(), ProjectCount + 1);
    QCOMPARE(early->valueAt(ProjectCount, 0).toString(), QStringLiteral("Added"));
    QVERIFY(early->valueAt(ProjectCount, 1).isNull());
    QCOMPARE(early->valueAt(ProjectCount - 1, 0), file.projects->valueAt(ProjectCount - 1, 0));
}

QTEST_MAIN(TestRecordsetRows)
#include "tst_recordsetrows.moc"
