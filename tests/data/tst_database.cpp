#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"
#include "data/Schema.h"

#include <QFile>
#include <QTest>

#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

using namespace data;

// Opening files, reading and writing records, and what the engine layer refuses.
class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void openRefusesUnusableFiles_data();
    void openRefusesUnusableFiles();
    void readOnlyInspectionOpensWriteProtectedFile();
    void movesBookmarksAndCount();
    void editAddDeleteAndLastModified();
    void valuesWithQuotesAreOrdinaryText();
    void wrongKindOfValueIsRefusedWithColumnName_data();
    void wrongKindOfValueIsRefusedWithColumnName();
    void acceptedValuesAreStoredInTheirKind();
    void storedTimesOfDayReadBackUnshifted();
    void primaryKeyIndexOrdersRows();
    void tableDefinitionsAndCreation();
    void closedDatabaseFailsClearly();
    void valuesStayWithTheirRowsWhenAnotherConnectionWrites();
    void currentRecordAndWholeColumnsAgree();
    void killedWriterLeavesIntactFile();
};

void TestDatabase::openRefusesUnusableFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("writeProtect");
    QTest::addColumn<QString>("expected");

    TempDatabase good;
    QFile file(good.file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes of a good database serve two rows: cut and spoiled for "damaged", and unchanged
    // for "read-only", where only the file permissions stand in the way.
    const QByteArray database = file.readAll();
    // The first 100 bytes are SQLite's file header. Keeping them makes the file look like a
    // database at first, so the damage is met only in the content behind it.
    QByteArray damaged = database.left(100) + QByteArray(4096, '\xff');

    // A default QByteArray is null and means that no file is created, while QByteArray("", 0) is
    // empty but not null and gives a file of zero bytes. The test tells them apart with isNull(),
    // as isEmpty() is true for both.
    QTest::newRow("missing") << QByteArray() << false << "was not found";
    QTest::newRow("empty") << QByteArray("", 0) << false << "is empty";
    QTest::newRow("not a database")
        << QByteArray("Name;Town\nA;B\n") << false << "cannot be read as a database";
    QTest::newRow("damaged") << damaged << false << "cannot be read as a database";
    QTest::newRow("read-only") << database << true << "is read-only";
}

void TestDatabase::openRefusesUnusableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, writeProtect);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Codework.mdb"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // The permissions are changed after writing and closing, because the content could not be
        // written to a protected file.
        if (writeProtect) {
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
    }
    try {
        Database::OpenDatabase(path);
        QFAIL("the file was opened");
    } catch (const EngineError &error) {
        // Checking the wording keeps the cases apart: a missing file that was reported as damaged
        // would fail here.
        QVERIFY2(error.description().contains(expected), qPrintable(error.description()));
        QVERIFY2(error.description().contains(path), "the description names the file");
    }
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content); // a failed open changes nothing
    } else {
        QVERIFY(!QFile::exists(path)); // and creates nothing
    }
}

void TestDatabase::readOnlyInspectionOpensWriteProtectedFile()
{
    TempDatabase db;
    // The default mode refuses such a file, as the "read-only" row above shows, so inspection has
    // to ask for Mode::ReadOnly.
    QVERIFY(QFile::setPermissions(db.file(), QFile::ReadOwner));
    auto database = Database::OpenDatabase(db.file(), Database::Mode::ReadOnly);
    auto user = database->OpenRecordset(QStringLiteral("User"));
    QCOMPARE(user->value(QStringLiteral("NextInvoiceNo")).toInt(), 1);
    // Edit and setValue only prepare the change and must succeed. The error is due when Update
    // tries to write; thrown any earlier, it would fail the test.
    user->Edit();
    user->setValue(QStringLiteral("NextInvoiceNo"), 5);
    QVERIFY_THROWS_EXCEPTION(EngineError, user->Update());
}

void TestDatabase::movesBookmarksAndCount()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    QCOMPARE(projects->FieldCount(), 2);
    QCOMPARE(projects->Fields(0).Name(), QStringLiteral("ProjectID"));
    QCOMPARE(projects->Fields(QStringLiteral("ProjectID")).Type(), FieldType::Text);
    QCOMPARE(projects->Fields(0).Size(), 50);

    QVERIFY(!projects->atEOF());
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Harbour Booking"));
    projects->MoveLast();
    QCOMPARE(projects->RecordCount(), 3);
    // The bookmark of the third project, 'Codework', is kept to be looked up in a clone later.
    const Bookmark last = projects->bookmark();
    // From the first of three records, two moves reach the last and the third reaches the end.
    // There is no value to read there, and moving on is an error.
    projects->MoveFirst();
    projects->MoveNext();
    projects->MoveNext();
    projects->MoveNext();
    QVERIFY(projects->atEOF());
    QVERIFY_THROWS_EXCEPTION(EngineError, projects->value(0));
    QVERIFY_THROWS_EXCEPTION(EngineError, projects->MoveNext());

    // A bookmark of one recordset finds the same record in its clone.
    auto clone = projects->Clone();
    clone->setBookmark(last);
    QCOMPARE(clone->value(0).toString(), QStringLiteral("Codework"));
    // A number that belongs to no record is refused instead of leaving the clone at some arbitrary
    // position.
    QVERIFY_THROWS_EXCEPTION(EngineError, clone->setBookmark(424242));
    // A clone holds its original's rows as they were read, the rows it wrote included, and
    // stands before the first until moved: a row put into the file since is not in it.
    projects->AddNew();
    // 'Kiosk' goes in through the recordset and 'Later' past it, by SQL on the same database. The
    // clone therefore has 3 + 1 = 4 records, with 'Kiosk' last.
    projects->setValue(0, QStringLiteral("Kiosk"));
    projects->Update();
    database->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Later')"));
    auto second = projects->Clone();
    QVERIFY(!second->hasCurrentRecord());
    second->MoveLast();
    QCOMPARE(second->RecordCount(), 4);
    QCOMPARE(second->value(0).toString(), QStringLiteral("Kiosk"));

    // An empty table is at both ends at once.
    auto passwords = database->OpenRecordset(
        RecordSource { QStringLiteral("Passwords"), QStringLiteral("0"), {}, {} });
    // The filter "0" is false for every row, so this recordset is empty whatever the table
    // contains.
    QVERIFY(passwords->atEOF());
    QVERIFY(passwords->atBOF());
    QCOMPARE(passwords->RecordCount(), 0);
    QVERIFY_THROWS_EXCEPTION(EngineError, passwords->MoveLast());
}

void TestDatabase::editAddDeleteAndLastModified()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    // Values can be set only between AddNew or Edit and the Update that ends it.
    QVERIFY_THROWS_EXCEPTION(EngineError, projects->setValue(0, QStringLiteral("x")));

    projects->AddNew();
    projects->setValue(QStringLiteral("ProjectID"), QStringLiteral("Alpha"));
    projects->Update();
    projects->AddNew();
    projects->setValue(QStringLiteral("ProjectID"), QStringLiteral("Beta"));
    projects->setValue(QStringLiteral("ProjectText"), QStringLiteral("second"));
    projects->Update();
    // Beta's bookmark is kept for use further down, where it must still find the record after a
    // refused insert.
    const Bookmark beta = projects->LastModified();
    projects->setBookmark(beta);
    QCOMPARE(projects->value(1).toString(), QStringLiteral("second"));

    // A duplicate key is refused and nothing is saved.
    projects->AddNew();
    projects->setValue(0, QStringLiteral("Alpha"));
    try {
        projects->Update();
        QFAIL("duplicate key accepted");
    } catch (const EngineError &error) {
        QCOMPARE(error.description(),
                 QStringLiteral("There is already a project 'Alpha' in Projects.ProjectID; "
                                "each needs its own."));
    }
    // The refused record is still being added, so it has to be cancelled before the recordset is
    // used for anything else. The count of 2 shows that it never reached the table.
    projects->CancelUpdate();
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Projects")).toInt(), 2);

    projects->setBookmark(beta);
    projects->Edit();
    projects->setValue(1, QStringLiteral("changed"));
    projects->Update();
    // Editing a record does not give it a new bookmark, so one saved earlier remains valid.
    QCOMPARE(projects->LastModified(), beta);
    QCOMPARE(db.scalar(QStringLiteral("SELECT ProjectText FROM Projects WHERE ProjectID='Beta'"))
                 .toString(),
             QStringLiteral("changed"));

    // The first record is Alpha. After Delete the recordset still stands on the removed record,
    // which has no values, until a move leads to a remaining one. MoveNext and MoveFirst both end
    // on Beta, as it is the only record left.
    projects->MoveFirst();
    projects->Delete();
    QVERIFY_THROWS_EXCEPTION(EngineError, projects->value(0));
    projects->MoveNext();
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Beta"));
    projects->MoveFirst();
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Beta"));
    QCOMPARE(projects->RecordCount(), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Projects")).toInt(), 1);
}

void TestDatabase::valuesWithQuotesAreOrdinaryText()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    // The names contain both kinds of quote, a complete SQL statement and outer spaces. Each would
    // be changed, or would do harm, if it were pasted into the SQL text instead of being passed as
    // a value.
    const QStringList names
        = { QStringLiteral("O'Brien \"Tools\""), QStringLiteral("x'; DROP TABLE Projects;--"),
            QStringLiteral("  padded  ") };
    auto times = database->OpenRecordset(QStringLiteral("ProjectTime"));
    for (const QString &name : names) {
        times->AddNew();
        times->setValue(QStringLiteral("ProjectID"), name);
        times->setValue(QStringLiteral("Date"), QDate(2026, 1, 2));
        times->Update();
    }
    for (const QString &name : names) {
        // The name is passed as the parameter for the question mark. Trimming both sides finds the
        // padded name too, and the comparison below then shows that its spaces were stored.
        auto found
            = database->OpenRecordset(RecordSource { QStringLiteral("ProjectTime"),
                                                     QStringLiteral("trim(ProjectID) = trim(?)"),
                                                     { name },
                                                     {} });
        found->MoveLast();
        QCOMPARE(found->RecordCount(), 1);
        QCOMPARE(found->value(QStringLiteral("ProjectID")).toString(), name);
    }
    // The table named in the DROP TABLE text must still exist.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='Projects'"))
                 .toInt(),
             1);
}

void TestDatabase::wrongKindOfValueIsRefusedWithColumnName_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("text in a long") << "User"
                                    << "NextInvoiceNo" << QVariant("seven");
    QTest::newRow("text in a number") << "User"
                                      << "CompanyVAT" << QVariant("25 %");
    // 31 February has the right form but is not a day in the calendar. Both the dotted and the ISO
    // notation are tried, so recognising the pattern alone is not enough.
    QTest::newRow("text in a date") << "ProjectTime"
                                    << "Date" << QVariant("31.02.2026");
    QTest::newRow("impossible ISO date") << "ProjectTime"
                                         << "Date" << QVariant("2026-02-31");
    QTest::newRow("text in a yes/no") << "WishList"
                                      << "ChangeDone" << QVariant("maybe");
    // The numbers lie just outside or beyond the range. 16 bits hold -32768 to 32767, so -32769 is
    // one too low and 40000 too high; 32 bits end at 2147483647, and 1 << 31 is one more. The
    // shift is done in qint64 because the result does not fit an int.
    QTest::newRow("16-bit overflow") << "User"
                                     << "CompanyPaymentDays" << QVariant(40000);
    QTest::newRow("16-bit underflow") << "Payment"
                                      << "PaymentDays" << QVariant(-32769);
    QTest::newRow("32-bit overflow") << "User"
                                     << "NextInvoiceNo" << QVariant(qint64(1) << 31);
    QTest::newRow("text too long") << "Projects"
                                   << "ProjectID" << QVariant(QString(51, u'x'));
    QTest::newRow("time too long") << "ProjectTime"
                                   << "TimeFrom" << QVariant("08:000");
}

void TestDatabase::wrongKindOfValueIsRefusedWithColumnName()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, value);

    TempDatabase db;
    // A digest of the untouched database is compared at the end, so a refused value must not leave
    // any trace, not even in another table.
    const QByteArray before = db.digest();
    auto database = Database::OpenDatabase(db.file());
    auto recordset = database->OpenRecordset(table);
    recordset->AddNew();
    // The refusal may come from setValue or from Update, so both are inside the try. Either way
    // the message must give the column name in single quotes.
    try {
        recordset->setValue(column, value);
        recordset->Update();
        QFAIL("the value was accepted");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(u'\'' + column + u'\''),
                 qPrintable(error.description()));
    }
    recordset->CancelUpdate();
    // The connection is closed before the second digest, so the comparison sees the database in
    // its settled state.
    database->Close();
    QCOMPARE(db.digest(), before);
}

void TestDatabase::acceptedValuesAreStoredInTheirKind()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto wishes = database->OpenRecordset(QStringLiteral("WishList"));
    wishes->AddNew();
    // Exactly 50 characters is the longest ProjectID allowed; the refused case above uses 51.
    wishes->setValue(QStringLiteral("ProjectID"), QString(50, u'p'));
    wishes->setValue(QStringLiteral("RegisterDate"), QDate(2026, 2, 28));
    wishes->setValue(QStringLiteral("ChangeDone"), true);
    wishes->setValue(QStringLiteral("WishedByCustomerCounter"), QStringLiteral("12"));
    wishes->setValue(QStringLiteral("ChangeWish"), QStringLiteral("0123"));
    wishes->Update();
    // The four type names are joined without a separator, so the expected text reads text,
    // integer, integer, text. The counter was given as the string "12" and must still be stored as
    // a number.
    QCOMPARE(db.scalar(QStringLiteral("SELECT typeof(RegisterDate) || typeof(ChangeDone) || "
                                      "typeof(WishedByCustomerCounter) || typeof(ChangeWish) "
                                      "FROM WishList"))
                 .toString(),
             QStringLiteral("textintegerintegertext"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT ChangeWish FROM WishList")).toString(),
             QStringLiteral("0123")); // a memo keeps its leading zero
    wishes->MoveFirst();
    QCOMPARE(wishes->value(QStringLiteral("RegisterDate")).toDate(), QDate(2026, 2, 28));
    QCOMPARE(wishes->value(QStringLiteral("ChangeDone")).toBool(), true);
}

void TestDatabase::storedTimesOfDayReadBackUnshifted()
{
    // 02:30 on 29 March 2026 does not exist in Central European local time (the clocks jump
    // from 02:00 to 03:00); a stored date and time belongs to no zone and reads back as stored.
    qputenv("TZ", "Europe/Berlin");
    // The C library takes up a changed TZ only when tzset is called.
    tzset();
    TempDatabase db;
    // Written as plain SQL, so the stored text is known exactly and any shift must come from
    // reading it.
    db.exec(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date) VALUES "
                           "('Gap', '2026-03-29 02:30:00')"));
    auto database = Database::OpenDatabase(db.file());
    auto times = database->OpenRecordset(QStringLiteral("ProjectTime"));
    const QDateTime read = times->value(QStringLiteral("Date")).toDateTime();
    QCOMPARE(read.date(), QDate(2026, 3, 29));
    QCOMPARE(read.time(), QTime(2, 30));
    QCOMPARE(shownDateText(times->value(QStringLiteral("Date"))),
             QStringLiteral("29.03.2026 02:30:00"));
    // Saving another column must not send the date through local time either, which would store
    // the skipped 02:30 as a different hour.
    times->Edit();
    times->setValue(QStringLiteral("DoneWhat"), QStringLiteral("x"));
    times->Update();
    QCOMPARE(db.scalar(QStringLiteral("SELECT Date FROM ProjectTime")).toString(),
             QStringLiteral("2026-03-29 02:30:00"));
    // TZ applies to the whole process, so it is unset for the tests that follow.
    qunsetenv("TZ");
    tzset();
}

void TestDatabase::primaryKeyIndexOrdersRows()
{
    TempDatabase db;
    // 'Ada' is added last but comes first in the alphabet. 'C++' is therefore first in the order
    // without an index, and 'Ada' once the primary key sorts the rows; setIndex also puts the
    // recordset on the new first row.
    db.exec(QStringLiteral("INSERT INTO CodeType VALUES ('Ada')"));
    auto database = Database::OpenDatabase(db.file());
    auto types = database->OpenRecordset(QStringLiteral("CodeType"));
    QCOMPARE(types->value(0).toString(), QStringLiteral("C++"));
    types->setIndex(QStringLiteral("PrimaryKey"));
    QCOMPARE(types->value(0).toString(), QStringLiteral("Ada"));
    auto times = database->OpenRecordset(QStringLiteral("ProjectTime"));
    // ProjectTime does not offer an index of that name, and asking for it is an error rather than
    // silently leaving the order unchanged.
    QVERIFY_THROWS_EXCEPTION(EngineError, times->setIndex(QStringLiteral("PrimaryKey")));
}

void TestDatabase::tableDefinitionsAndCreation()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    const QStringList names = database->tableNames();
    // SQLite keeps this table itself to count AUTOINCREMENT keys. It is listed among the names, so
    // callers that want only user tables have to check isSystemObject().
    QVERIFY(names.contains(QStringLiteral("sqlite_sequence")));
    QVERIFY(database->TableDefs(QStringLiteral("sqlite_sequence")).isSystemObject());
    const TableDef customer = database->TableDefs(QStringLiteral("Customer"));
    QVERIFY(!customer.isSystemObject());
    QCOMPARE(customer.Fields.first().name, QStringLiteral("AutoLine"));
    QVERIFY(customer.Fields.first().attributes & AutoIncrementField);

    // The space and the double quotes in the name test that it is quoted correctly wherever it
    // goes into SQL.
    TableDef table = Database::CreateTableDef(QStringLiteral("New \"Table\""));
    table.appendField(Database::CreateField(QStringLiteral("Name"), FieldType::Text, 20));
    table.appendField(Database::CreateField(QStringLiteral("Count"), FieldType::Integer));
    // Until this call the definition exists only in memory. The third field is then added to the
    // stored table by name, which is why two appended fields read back as three.
    database->appendTableDef(table);
    database->appendField(QStringLiteral("New \"Table\""),
                          Database::CreateField(QStringLiteral("When"), FieldType::Date));
    const TableDef created = database->TableDefs(QStringLiteral("New \"Table\""));
    QCOMPARE(created.Fields.size(), 3);
    // Size and type must survive the way through the file, as the definition is read from the
    // database again and not taken from the local variable.
    QCOMPARE(created.Fields[0].size, 20);
    QCOMPARE(created.Fields[1].type, FieldType::Integer);
    QCOMPARE(created.Fields[2].type, FieldType::Date);
    QVERIFY_THROWS_EXCEPTION(EngineError, database->appendTableDef(table)); // exists already
    QVERIFY_THROWS_EXCEPTION(EngineError, database->OpenRecordset(QStringLiteral("Nope")));
}

void TestDatabase::closedDatabaseFailsClearly()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto user = database->OpenRecordset(QStringLiteral("User"));
    // The recordset outlives its connection here. Whichever of the next three calls notices it
    // first, the error has to say that the database is closed.
    database->Close();
    try {
        user->Edit();
        user->setValue(QStringLiteral("CompanyName"), QStringLiteral("x"));
        user->Update();
        QFAIL("edit on a closed connection");
    } catch (const EngineError &error) {
        QVERIFY(error.description().contains(QStringLiteral("closed")));
    }
}

void TestDatabase::valuesStayWithTheirRowsWhenAnotherConnectionWrites()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    // Another window's connection changes the table before this recordset read any value.
    db.exec(QStringLiteral("DELETE FROM Projects WHERE ProjectID = 'Harbour Booking'"));
    db.exec(QStringLiteral(
        "INSERT INTO Projects (ProjectID, ProjectText) VALUES ('Aardvark', 'sorts first')"));
    projects->MoveLast();
    QCOMPARE(projects->RecordCount(), 3);
    projects->MoveFirst();
    projects->MoveNext();
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Shop Till"));
    QCOMPARE(projects->value(1).toString(), QStringLiteral("Point-of-sale program for bakeries"));
    projects->MoveNext();
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Codework"));
    QCOMPARE(projects->value(1).toString(), QStringLiteral("This administration program"));
}

void TestDatabase::currentRecordAndWholeColumnsAgree()
{
    // The current record's values may be read for its row alone and a column later for all
    // rows; both must give each row its own values, also after a delete shifted the rows and
    // after another connection wrote.
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    // The remaining rows move up: 'Shop Till' becomes row 0 and 'Codework' row 1. The values of
    // 'Codework' are read first, as the current record.
    projects->Delete(); // the first project
    projects->MoveFirst();
    projects->MoveNext();
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Codework"));
    QCOMPARE(projects->value(1).toString(), QStringLiteral("This administration program"));
    db.exec(QStringLiteral("UPDATE Projects SET ProjectText = 'changed' WHERE ProjectID = "
                           "'Shop Till'"));
    // valueAt takes a row and a column and does not move the current record. The text of 'Shop
    // Till' was not read before the other connection changed it, so the new text is expected.
    QCOMPARE(projects->valueAt(0, 1).toString(), QStringLiteral("changed"));
    QCOMPARE(projects->valueAt(1, 1).toString(), QStringLiteral("This administration program"));
    // The same row is now read as the current record and must agree with what valueAt gave.
    projects->MovePrevious();
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Shop Till"));
    QCOMPARE(projects->value(1).toString(), QStringLiteral("changed"));
}

void TestDatabase::killedWriterLeavesIntactFile()
{
    TempDatabase db;
    const QString file = db.file();
    for (int round = 0; round < 3; ++round) {
        // A separate process is needed because SIGKILL cannot be caught: the writer gets no chance
        // to finish, roll back or close anything.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child writes as fast as it can until it is killed.
            try {
                // The child opens its own connection, as SQLite connections must not be carried
                // across a fork.
                auto database = Database::OpenDatabase(file);
                auto times = database->OpenRecordset(QStringLiteral("ProjectTime"));
                for (int i = 0;; ++i) {
                    // Each transaction adds 20 rows, a number the final check relies on.
                    database->transaction([&] {
                        for (int k = 0; k < 20; ++k) {
                            times->AddNew();
                            times->setValue(QStringLiteral("ProjectID"), QStringLiteral("Kill"));
                            times->setValue(QStringLiteral("Date"),
                                            QDate(2026, 1, 1).addDays(i % 300));
                            times->setValue(QStringLiteral("DoneWhat"), QString(200, u'w'));
                            times->Update();
                        }
                    });
                }
            } catch (...) {
                // The writer is killed mid-write on purpose; how it ends does not matter.
            }
            // Leaves without running the exit handlers and destructors copied from the parent, and
            // keeps the child from going on with the test itself.
            _exit(0);
        }
        // The writer gets 150, 220 and 290 milliseconds, so the kill comes at a different moment
        // in each round.
        QTest::qWait(150 + 70 * round);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone before the next round or the final checks use the
        // file.
        waitpid(child, &status, 0);
    }
    // This check opens the file after the kills, so SQLite first has to undo whatever an
    // interrupted transaction left behind.
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const int rows = db.scalar(QStringLiteral("SELECT count(*) FROM ProjectTime")).toInt();
    // Without this check an empty table would pass the next one, as 0 is also a multiple of 20.
    QVERIFY2(rows > 0, "the writer got to write before it was killed");
    QVERIFY2(rows % 20 == 0, "every transaction landed whole or not at all");
}

QTEST_MAIN(TestDatabase)
#include "tst_database.moc"
