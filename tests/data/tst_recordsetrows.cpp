#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"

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

void insertProjects(const TempDatabase &db)
{
    for (const QString &name : projectNames()) {
        db.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('%1')").arg(name));
    }
}

QString fileOrder(const TempDatabase &db)
{
    return db
        .scalar(QStringLiteral("SELECT group_concat(ProjectID, ',') FROM (SELECT ProjectID FROM "
                               "Projects ORDER BY rowid)"))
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

    TempDatabase db;
    insertProjects(db);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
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

QTEST_MAIN(TestRecordsetRows)
#include "tst_recordsetrows.moc"
