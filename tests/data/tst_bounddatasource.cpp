/*
 * Drives a BoundDataSource and a RecordsetTableModel against temporary databases and compares
 * three things: what a control or cell shows, what the recordset holds and what SQL reads from the
 * file. Text typed into a control or cell stays pending until the record is left, saved or closed,
 * and a refused write must leave it or report it, never drop it silently. The later tests let a
 * second connection save the same record in between and expect RecordChangedError. Several tests
 * rely on the order of the sample projects: Harbour Booking, Shop Till, Codework.
 */
#include "TempDatabase.h"

#include "data/BoundDataSource.h"
#include "data/EngineError.h"
#include "data/RecordSave.h"
#include "data/RecordsetTableModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace data;

namespace {

// A control stand-in: shows what the source gives it and can be "typed into".
class FakeControl : public BoundValue
{
public:
    // Showing a value also resets the modified state, because text and shown then agree. Tests
    // type by assigning text directly, which leaves shown at the stored value.
    void show(const QVariant &value, bool hasRecord) override
    {
        shown = value;
        text = value.toString();
        blank = !hasRecord;
    }
    QVariant value() const override { return text; }
    // Compares texts rather than keeping a flag, so typing the old text again counts as no change,
    // and a null value shown as empty text is unmodified.
    bool isModified() const override { return text != shown.toString(); }

    QVariant shown;
    QString text;
    bool blank = true;
};

} // namespace

// The bound data source's contract, and the grid model over a recordset.
class TestBoundDataSource : public QObject
{
    Q_OBJECT
private slots:
    void refreshShowsFirstRecordAndMovesShowTheirs();
    void editsAreWrittenBackWhenTheRecordIsLeftOrClosed();
    void refusedWriteBackKeepsRecordAndEdits();
    void newRecordTakesBoundValuesOnUpdate();
    void refreshOfMissingTableFails();
    void gridEditsRowOnLeavingIt();
    void gridNewRowLineAddsAndRefusalIsReported();
    void gridDeletesRows();
    void saveOverAnotherUsersChangeIsRefused_data();
    void saveOverAnotherUsersChangeIsRefused();
    void saveBetweenAnotherUsersEditAndSaveIsRefused();
};

namespace {

// Another user's save of the first record of the table, through a connection of its own.
void saveAsAnotherUser(const TempDatabase &db, const QString &table, const QString &column,
                       const QVariant &value)
{
    // The connection and its recordset live only in this function, so the save is complete and the
    // connection closed when the caller goes on. A freshly opened recordset stands on its first
    // record, the same one the tests show.
    auto database = Database::OpenDatabase(db.file());
    auto records = database->OpenRecordset(table);
    RecordSave save(*records, RecordSave::Start::Edit);
    save.setValue(column, value);
    save.commit();
}

// The description of the refusal the work meets, or an empty text when it met none.
template<typename Work> QString refusalOf(Work work)
{
    // Only the refusal for a changed record is turned into text; an error of another kind passes
    // through and fails the test. An empty result makes the callers' checks for the record's name
    // fail.
    try {
        work();
    } catch (const RecordChangedError &refused) {
        return refused.description();
    }
    return QString();
}

} // namespace

void TestBoundDataSource::refreshShowsFirstRecordAndMovesShowTheirs()
{
    TempDatabase db(true);
    BoundDataSource source;
    source.setDatabaseName(db.file());
    source.setRecordSource(QStringLiteral("Projects"));
    auto control = std::make_unique<FakeControl>();
    // bind() takes over ownership of the control, so the test keeps a plain pointer to look at it
    // and type into it. It must not be used once the source is gone.
    FakeControl *name = control.get();
    source.bind(std::move(control), QStringLiteral("ProjectID"));
    // There is no recordset before the first Refresh, and asking for it throws instead of
    // returning something empty.
    QVERIFY_THROWS_EXCEPTION(EngineError, source.recordset());
    source.Refresh();
    QCOMPARE(name->text, QStringLiteral("Harbour Booking"));
    source.recordset().MoveNext();
    QCOMPARE(name->text, QStringLiteral("Shop Till"));
    // MoveNext from the last record is allowed and leads past the end, where there is no record
    // and the control is told to go blank.
    source.recordset().MoveLast();
    source.recordset().MoveNext();
    QVERIFY(name->blank);
}

void TestBoundDataSource::editsAreWrittenBackWhenTheRecordIsLeftOrClosed()
{
    TempDatabase db(true);
    BoundDataSource source;
    source.setDatabaseName(db.file());
    source.setRecordSource(QStringLiteral("Projects"));
    auto control = std::make_unique<FakeControl>();
    FakeControl *text = control.get();
    source.bind(std::move(control), QStringLiteral("ProjectText"));
    source.Refresh();
    text->text = QStringLiteral("edited on the first");
    // The write comes before the move: the edit must land in Harbour Booking, the record left, not
    // in Shop Till, the record reached.
    source.recordset().MoveNext();
    QCOMPARE(
        db.scalar("SELECT ProjectText FROM Projects WHERE ProjectID='Harbour Booking'").toString(),
        QStringLiteral("edited on the first"));
    text->text = QStringLiteral("edited on the second");
    // Closing counts as leaving the record, so an edit that was never followed by a move is still
    // saved.
    source.Close();
    QCOMPARE(db.scalar("SELECT ProjectText FROM Projects WHERE ProjectID='Shop Till'").toString(),
             QStringLiteral("edited on the second"));
    QVERIFY(!source.isOpen());
}

void TestBoundDataSource::refusedWriteBackKeepsRecordAndEdits()
{
    TempDatabase db(true);
    BoundDataSource source;
    source.setDatabaseName(db.file());
    source.setRecordSource(QStringLiteral("Projects"));
    auto control = std::make_unique<FakeControl>();
    FakeControl *id = control.get();
    source.bind(std::move(control), QStringLiteral("ProjectID"));
    source.Refresh();
    id->text = QStringLiteral("Shop Till"); // the key of another row
    // The move needs the write-back to succeed first. Renaming Harbour Booking to a key already in
    // use is refused, so MoveNext throws and the position does not change.
    QVERIFY_THROWS_EXCEPTION(EngineError, source.recordset().MoveNext());
    QCOMPARE(id->text, QStringLiteral("Shop Till"));
    // Field 0 is ProjectID. The recordset still gives the stored key while the control keeps the
    // typed one, so the user can correct it and try again.
    QCOMPARE(source.recordset().value(0).toString(), QStringLiteral("Harbour Booking"));
    QCOMPARE(db.scalar("SELECT count(*) FROM Projects WHERE ProjectID='Harbour Booking'").toInt(),
             1);
}

void TestBoundDataSource::newRecordTakesBoundValuesOnUpdate()
{
    TempDatabase db(true);
    BoundDataSource source;
    source.setDatabaseName(db.file());
    source.setRecordSource(QStringLiteral("WishList"));
    auto control = std::make_unique<FakeControl>();
    FakeControl *customer = control.get();
    source.bind(std::move(control), QStringLiteral("WishedByCustomerName"));
    source.Refresh();
    QCOMPARE(customer->text, QStringLiteral("Aarhus Marina"));
    // Moves and edits made directly on this recordset reach the bound controls too, which is why
    // the test works through it and not through the source.
    Recordset &wishes = source.recordset();
    wishes.AddNew();
    QCOMPARE(customer->text, QString()); // a new record shows blank controls
    customer->text = QStringLiteral("Typed Customer");
    // No control is bound to ProjectID, so it is set on the recordset; Update then joins it with
    // the text taken from the bound control.
    wishes.setValue(QStringLiteral("ProjectID"), QStringLiteral("Shop Till"));
    wishes.Update();
    // LastModified marks the record just saved. Going there makes the check independent of where
    // Update leaves the position.
    wishes.setBookmark(wishes.LastModified());
    QCOMPARE(wishes.value(QStringLiteral("WishedByCustomerName")).toString(),
             QStringLiteral("Typed Customer"));
}

void TestBoundDataSource::refreshOfMissingTableFails()
{
    TempDatabase db;
    BoundDataSource source;
    source.setDatabaseName(db.file());
    source.setRecordSource(QStringLiteral("NoSuchTable"));
    // The exception is caught by hand because its text matters: it must name the table that was
    // not found. QFAIL ends the test if Refresh returns normally.
    try {
        source.Refresh();
        QFAIL("refreshed a missing table");
    } catch (const EngineError &error) {
        QVERIFY(error.description().contains(QStringLiteral("NoSuchTable")));
    }
}

void TestBoundDataSource::gridEditsRowOnLeavingIt()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    RecordsetTableModel model;
    // The model gets a plain pointer, and the recordset stays with the test. Being declared last,
    // the model is destroyed first and does not outlive what it points to.
    model.setRecordset(projects.get());
    QCOMPARE(model.rowCount(), 4); // three projects and the new-row line
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ProjectID"));
    // setData only keeps the value for the pending row: the model shows it at once, while the
    // database still has the old text until the row is left or committed.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("new text")));
    QVERIFY(model.hasPendingEdits());
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("new text"));
    QCOMPARE(
        db.scalar("SELECT ProjectText FROM Projects WHERE ProjectID='Harbour Booking'").toString(),
        QStringLiteral("Berth booking system for small harbours"));
    // Editing another row first writes the row left.
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("other")));
    QCOMPARE(
        db.scalar("SELECT ProjectText FROM Projects WHERE ProjectID='Harbour Booking'").toString(),
        QStringLiteral("new text"));
    // The last edited row has no later edit to push it out, so it needs an explicit commit.
    QVERIFY(model.commitPendingRow());
    QCOMPARE(db.scalar("SELECT ProjectText FROM Projects WHERE ProjectID='Shop Till'").toString(),
             QStringLiteral("other"));
}

void TestBoundDataSource::gridNewRowLineAddsAndRefusalIsReported()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    RecordsetTableModel model;
    model.setRecordset(projects.get());
    QSignalSpy refused(&model, &RecordsetTableModel::rowRefused);
    // The new-row line follows the last record, so its index equals the number of records: 3 with
    // three projects. After the row is added, index 3 is a record and the line moves to 4.
    QVERIFY(model.isNewRowLine(3));
    // Quotes, a semicolon and comment dashes in a key must arrive as plain data. The query below
    // doubles the apostrophe only because it writes the key into SQL text.
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("O'Neill \"Quotes\" ;--")));
    QVERIFY(model.setData(model.index(3, 1), QStringLiteral("typed in the new-row line")));
    QVERIFY(model.commitPendingRow());
    QCOMPARE(model.rowCount(), 5);
    QVERIFY(model.isNewRowLine(4));
    QCOMPARE(db.scalar("SELECT ProjectText FROM Projects WHERE ProjectID='O''Neill \"Quotes\" ;--'")
                 .toString(),
             QStringLiteral("typed in the new-row line"));

    // This key exists already. The commit returns false and emits rowRefused once, with the
    // message for the user as its first argument.
    QVERIFY(model.setData(model.index(4, 0), QStringLiteral("Shop Till")));
    QVERIFY(!model.commitPendingRow());
    QCOMPARE(refused.count(), 1);
    QVERIFY(refused.first().first().toString().contains(QStringLiteral("There is already a")));
    // Still four records and the new-row line; the refused row takes the place of that line and
    // adds no further one.
    QCOMPARE(model.rowCount(), 5);
    // The refused row keeps what was typed until it is corrected or given up.
    QCOMPARE(model.pendingRow(), 4);
    // Column 0 is ProjectID, the field at fault, so a view can put the cursor there.
    QCOMPARE(model.refusedColumn(), 0);
    QCOMPARE(model.data(model.index(4, 0)).toString(), QStringLiteral("Shop Till"));
    QCOMPARE(db.scalar("SELECT count(*) FROM Projects").toInt(), 4);
    // The refused row has to be given up before another is edited, because editing another row
    // first tries to write the pending one, and that would be refused again.
    model.revert();
    QVERIFY(!model.hasPendingEdits());

    // A key of 51 characters is refused as well, this time on an existing record, and the message
    // must name the field.
    QVERIFY(model.setData(model.index(0, 0), QString(51, u'x')));
    QVERIFY(!model.commitPendingRow());
    QVERIFY(refused.last().first().toString().contains(QStringLiteral("'ProjectID'")));
}

void TestBoundDataSource::gridDeletesRows()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    RecordsetTableModel model;
    model.setRecordset(projects.get());
    QVERIFY(model.removeRows(1, 1));
    // Two records and the new-row line remain, and Codework has moved up from index 2 to 1.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("Codework"));
    QCOMPARE(db.scalar("SELECT count(*) FROM Projects WHERE ProjectID='Shop Till'").toInt(), 0);
    // Its hours stay where they are.
    QVERIFY(db.scalar("SELECT count(*) FROM ProjectTime WHERE ProjectID='Shop Till'").toInt() > 0);
    // With two records left, index 2 is the new-row line. Removing it reports success but deletes
    // nothing, so a selection that includes the line does no harm.
    QVERIFY(model.removeRows(2, 1)); // the new-row line is not a record
    QCOMPARE(model.rowCount(), 3);
}

void TestBoundDataSource::saveOverAnotherUsersChangeIsRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("nameColumn"); // what names the record in the refusal
    QTest::addColumn<QString>("column"); // typed into here
    QTest::addColumn<QString>("otherColumn"); // changed by the other user
    QTest::newRow("project, the same column") << "Projects"
                                              << "ProjectID"
                                              << "ProjectText"
                                              << "ProjectText";
    // The two users change different columns, yet the save is refused all the same: the conflict
    // is judged for the whole record, not for each column.
    QTest::newRow("customer, another column") << "Customer"
                                              << "CustomerName"
                                              << "CustomerTown"
                                              << "CustomerZip";
}

void TestBoundDataSource::saveOverAnotherUsersChangeIsRefused()
{
    QFETCH(QString, table);
    QFETCH(QString, nameColumn);
    QFETCH(QString, column);
    QFETCH(QString, otherColumn);
    TempDatabase db(true);
    BoundDataSource source;
    source.setDatabaseName(db.file());
    source.setRecordSource(table);
    auto nameControl = std::make_unique<FakeControl>();
    const FakeControl *name = nameControl.get();
    auto typedControl = std::make_unique<FakeControl>();
    FakeControl *typed = typedControl.get();
    source.bind(std::move(nameControl), nameColumn);
    source.bind(std::move(typedControl), column);
    source.Refresh();
    // Taken before the conflict, as it identifies the record both in the refusal and in the
    // queries below.
    const QString recordName = name->text;
    // Kept to prove later that the column did not hold the other user's text from the start, in
    // which case the checks would show nothing.
    const QVariant before = source.recordset().value(otherColumn);

    // The record is shown; the other user saves a change to it; then this one's edit is saved.
    saveAsAnotherUser(db, table, otherColumn, QStringLiteral("the other's"));
    typed->text = QStringLiteral("mine");
    const QString refusal = refusalOf([&] { source.UpdateRecord(); });
    QVERIFY2(refusal.contains(recordName), qPrintable(refusal));
    // The refusal repeats what was typed, since the control is about to be overwritten and the
    // text would otherwise be lost to the user.
    QVERIFY2(refusal.contains(QStringLiteral("mine")), qPrintable(refusal));
    // Nothing of this user's was written, and the record shows as it now stands.
    const auto stored = [&](const QString &which) {
        return db
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                        .arg(which, db.name(table), nameColumn, TempDatabase::literal(recordName)))
            .toString();
    };
    QCOMPARE(stored(otherColumn), QStringLiteral("the other's"));
    QVERIFY(stored(column) != QStringLiteral("mine"));
    QCOMPARE(typed->text, stored(column));
    // An unmodified control means the next move or close does not try to write the refused text
    // again.
    QVERIFY(!typed->isModified());
    QCOMPARE(source.recordset().value(otherColumn).toString(), QStringLiteral("the other's"));
    QVERIFY(before.toString() != QStringLiteral("the other's"));

    // Typed again over what is now shown, it is saved beside the other's change.
    typed->text = QStringLiteral("mine");
    // This succeeds because the refusal brought the source up to the record's present state, so
    // there is no longer a difference to object to.
    source.UpdateRecord();
    QCOMPARE(stored(column), QStringLiteral("mine"));
    // In the row where both use the same column, "mine" has just replaced the other's text, so
    // there is nothing left to compare.
    if (otherColumn != column) {
        QCOMPARE(stored(otherColumn), QStringLiteral("the other's"));
    }
    // The user's own saves one after the other are never taken for another's.
    typed->text = QStringLiteral("mine again");
    // After its own save the source must go on from the new state of the record; with the old one
    // this second save would be refused.
    source.UpdateRecord();
    QCOMPARE(stored(column), QStringLiteral("mine again"));
}

void TestBoundDataSource::saveBetweenAnotherUsersEditAndSaveIsRefused()
{
    // Both begin their edits of the record at once; the first save counts, the second is
    // refused by the record's version even though each read the record as it stood.
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    const QString id = projects->value(QStringLiteral("ProjectID")).toString();
    // The order matters: Edit comes before the other user's save and Update after it, so the
    // conflict arises while the edit is already under way.
    projects->Edit();
    saveAsAnotherUser(db, QStringLiteral("Projects"), QStringLiteral("ProjectText"),
                      QStringLiteral("the other's"));
    projects->setValue(QStringLiteral("ProjectText"), QStringLiteral("mine"));
    const QString refusal = refusalOf([&] { projects->Update(); });
    QVERIFY2(refusal.contains(id), qPrintable(refusal));
    QVERIFY2(refusal.contains(QStringLiteral("ProjectText: mine")), qPrintable(refusal));
    // The refused Update also ends the edit. Another attempt has to begin with Edit again, and the
    // recordset already shows the other's text.
    QCOMPARE(projects->editMode(), Recordset::EditMode::None);
    QCOMPARE(projects->value(QStringLiteral("ProjectText")).toString(),
             QStringLiteral("the other's"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT ProjectText FROM Projects WHERE ProjectID = %1")
                           .arg(TempDatabase::literal(id)))
                 .toString(),
             QStringLiteral("the other's"));
    // The row version is the program's own: no field of the recordset, counted by each save.
    QCOMPARE(projects->fieldPosition(QString::fromLatin1(rowVersionColumn)), -1);
    // One save was accepted, the other user's, and the refused one must not be counted: the
    // version is 1.
    QCOMPARE(db.scalar(QStringLiteral("SELECT RowVersion FROM Projects WHERE ProjectID = %1")
                           .arg(TempDatabase::literal(id)))
                 .toInt(),
             1);
}

QTEST_MAIN(TestBoundDataSource)
#include "tst_bounddatasource.moc"
