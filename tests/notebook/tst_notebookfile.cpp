/*
 * Checks the notebook's key record and sealed notes against real database files in temporary
 * folders. A typical test creates a key on a file, closes it, alters rows with plain SQL, opens it
 * again and looks at what unlocking or changing the passphrase does. A digest taken before and
 * after shows whether a refused operation wrote anything. The database is opened in an inner scope
 * wherever the file is next read from outside, because its bytes are settled once the connection
 * has closed. Two tests fork a child that is killed during the write and then require the complete
 * set of notes from whatever file is left.
 */
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/Statement.h"
#include "notebook/NotebookFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using crypto::KdfParameters;
using crypto::SealingKey;
using notebook::NotebookFile;

namespace {

// Low cost figures keep the tests quick, as each create, unlock and change derives a key, and the
// killed-write tests do so several times per delay.
const KdfParameters light { 1, 8192 };
// The wrong passphrase used below, "harbour lights", is the beginning of this one, so a comparison
// that stopped at the shorter length would be noticed.
const QString passphrase = QStringLiteral("harbour lights at dusk");

// The notes of the demo file, kept in the clear until the notebook is first unlocked.
const QStringList demoNotes = { QStringLiteral("user: nordlys\nnotes: renew in March"),
                                QStringLiteral("customer no. 123456\nkey card in the safe") };

// A row of the Passwords table. The note stays a QVariant so that openStored and isSealedText get
// the column's value as it was read, NULL included.
struct Site
{
    QString name;
    QVariant stored;
};

// Reads the rows in rowid order, which for these files is the order of insertion. Callers depend
// on it: they compare with lists of notes by position and take row 1 for Bank.
QList<Site> sites(data::Connection &connection)
{
    data::Statement rows(connection,
                         QStringLiteral("SELECT \"SiteName\", \"Password\" FROM \"Passwords\" "
                                        "ORDER BY rowid"));
    QList<Site> result;
    while (rows.step()) {
        result.append({ rows.column(0).toString(), rows.column(1) });
    }
    return result;
}

// The texts of every note, or an empty list when one of them does not open.
QStringList openedNotes(data::Connection &connection, const SealingKey &key)
{
    QStringList notes;
    for (const Site &site : sites(connection)) {
        const notebook::OpenedNote opened = notebook::openStored(key, site.stored, site.name);
        // A note still in the clear counts as a failure too, even when openStored hands back its
        // text. The empty list can't equal the expected notes, so the caller's comparison fails.
        if (opened.damaged || !notebook::isSealedText(site.stored)) {
            return {};
        }
        notes.append(opened.text);
    }
    return notes;
}

// Joins the contents of the files directly in the folder; subfolders are not entered, and a file
// that can't be opened adds nothing. Call it after the database is closed, so that what SQLite
// leaves on disk is what gets searched.
QByteArray fileBytes(const QString &folder)
{
    QByteArray bytes;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile content(file.filePath());
        if (content.open(QIODevice::ReadOnly)) {
            bytes += content.readAll();
        }
    }
    return bytes;
}

// Fills the file with 3000 sites whose notes are kept in the clear; returns the notes.
QStringList addManySites(const QString &file)
{
    QStringList notes;
    auto database = data::Database::OpenDatabase(file);
    // One transaction for the 3000 rows means one commit instead of 3000, which would dominate the
    // running time.
    database->transaction([&] {
        for (int site = 0; site < 3000; ++site) {
            // Both numbers differ from row to row, so a swapped or repeated note shows up in a
            // comparison. Site 2, for example, gets "login 2" and "password 15838". The largest
            // product, 2999 * 7919 = 23749081, fits an int.
            notes.append(QStringLiteral("login %1\npassword %2").arg(site).arg(site * 7919));
            database->execute(QStringLiteral("INSERT INTO \"Passwords\" VALUES (?, ?)"),
                              { QStringLiteral("site %1").arg(site), notes.last() });
        }
    });
    return notes;
}

// Runs the write in a child process that is killed after each of the delays: before the
// write starts, within it, after it; `check` looks at the file after each kill.
void killWriteAtDelays(const std::function<void()> &write, const std::function<void(int)> &check)
{
    // The delays are milliseconds, close together at first because the place where the write is
    // interrupted depends on the machine's speed. The outcome of a given delay is therefore not
    // fixed, and `check` has to accept the state before the write as well as the one after it.
    for (const int delay : { 0, 1, 3, 6, 10, 20, 40, 400 }) {
        const pid_t writer = fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            write();
            // The child must end here. Returning would run the remaining loop and tests a second
            // time in the copy, and exit() would run exit handlers and flush buffers inherited
            // from the parent.
            _exit(0);
        }
        QTest::qSleep(delay);
        // SIGKILL can't be caught, so no destructor or rollback runs in the child and the file
        // stays as it was at that moment. If the child has already finished, its process number is
        // still reserved until waitpid collects it, so the signal can't reach another process.
        kill(writer, SIGKILL);
        // Waiting makes sure the child is gone and its file locks are released before `check`
        // opens the same database.
        waitpid(writer, nullptr, 0);
        check(delay);
        // A failed QVERIFY or QCOMPARE inside `check` returns from that function alone, so the
        // loop has to ask for the failure itself to stop.
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

} // namespace

// The notebook's key record in the file: first unlocking, unlocking, changing the passphrase,
// and what a damaged note, hostile parameters or a killed write do.
class TestNotebookFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these private slots as tests; a slot whose name ends in _data isn't a test
    // itself but supplies the rows for the slot of the same name.
    void firstUnlockSealsEveryNoteAndLeavesNoTextInTheFile();
    void wrongPassphraseChangesNothing();
    void noteWrittenInTheClearLaterIsSealedOnUnlock();
    void changedPassphraseSealsEveryNoteAgain();
    void damagedOrMovedNoteIsRefusedAndBlocksAChange_data();
    void damagedOrMovedNoteIsRefusedAndBlocksAChange();
    void whatLooksSealedIsNeverClearText_data();
    void whatLooksSealedIsNeverClearText();
    void parametersOutOfRangeAreRefused();
    void damagedKeyRecordIsToldAsDamaged_data();
    void damagedKeyRecordIsToldAsDamaged();
    void missingKeyRecordWithSealedNotesIsRefused_data();
    void missingKeyRecordWithSealedNotesIsRefused();
    void firstSealingLeavesNoClearPageInAJournal();
    void killedChangeLeavesEveryNoteReadable();
    void killedFirstSealingLeavesEveryNoteReadable();
};

// Creates the first key on the demo file and then searches the folder's raw bytes, which also
// reaches freed pages that a query would no longer return.
void TestNotebookFile::firstUnlockSealsEveryNoteAndLeavesNoTextInTheFile()
{
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile file(*database->connection());
        // The demo file starts without a key record, which is what lets create be called without
        // an argument about sealed notes.
        QVERIFY(!file.hasKey());
        const auto key = file.create(passphrase, light);
        QVERIFY(file.hasKey());
        QCOMPARE(file.parameters().memLimit, light.memLimit);
        QCOMPARE(openedNotes(*database->connection(), *key), demoNotes);
    }
    // Every byte of the folder: the file, and any journal left beside it.
    const QByteArray bytes = fileBytes(db.folder());
    for (const QString &note : demoNotes) {
        // Searching line by line finds a fragment of a note even where the whole note no longer
        // stands in one piece.
        for (const QString &line : note.split(QLatin1Char('\n'))) {
            QVERIFY2(!bytes.contains(line.toUtf8()), qPrintable(line));
            // The same text in UTF-16, two bytes to a code unit: "user: nordlys" has 13 units and
            // is searched for as 26 bytes. A UTF-8 search alone would miss text stored in that
            // encoding.
            QVERIFY2(!bytes.contains(
                         QByteArray(reinterpret_cast<const char *>(line.utf16()), line.size() * 2)),
                     qPrintable(line));
        }
    }
    QVERIFY(!bytes.contains(passphrase.toUtf8()));
}

// A wrong passphrase is an ordinary answer and not an error: unlock returns no key instead of
// throwing. The equal digests show that the attempt wrote nothing.
void TestNotebookFile::wrongPassphraseChangesNothing()
{
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    const QByteArray before = db.digest();
    {
        auto database = data::Database::OpenDatabase(db.file());
        QVERIFY(!NotebookFile(*database->connection()).unlock(QStringLiteral("harbour lights")));
    }
    QCOMPARE(db.digest(), before);
}

// Adds a row by plain SQL, going round the notebook, and expects the next unlock to seal it. The
// final comparison proves both the text and the sealing, since openedNotes returns an empty list
// if a note is still in the clear.
void TestNotebookFile::noteWrittenInTheClearLaterIsSealedOnUnlock()
{
    TempDatabase db(true);
    auto database = data::Database::OpenDatabase(db.file());
    NotebookFile file(*database->connection());
    file.create(passphrase, light);
    database->execute(QStringLiteral("INSERT INTO \"Passwords\" VALUES ('Mail', 'pin 4711')"));
    const auto key = file.unlock(passphrase);
    QVERIFY(key);
    QCOMPARE(openedNotes(*database->connection(), *key), demoNotes + QStringList { "pin 4711" });
}

void TestNotebookFile::changedPassphraseSealsEveryNoteAgain()
{
    TempDatabase db(true);
    auto database = data::Database::OpenDatabase(db.file());
    NotebookFile file(*database->connection());
    const auto old = file.create(passphrase, light);
    // Kept for the comparison at the end: if the change only replaced the key record, the stored
    // texts would remain the same.
    const QList<Site> before = sites(*database->connection());
    const QString changed = QStringLiteral("quiet fjord in winter");
    const auto key = file.changePassphrase(*old, changed, light);
    // The old passphrase must be refused on the same NotebookFile that made the change, so the
    // answer has to follow the new record and not anything remembered from before.
    QVERIFY(!file.unlock(passphrase));
    QVERIFY(file.unlock(changed));
    QCOMPARE(openedNotes(*database->connection(), *key), demoNotes);
    const QList<Site> after = sites(*database->connection());
    for (int row = 0; row < before.size(); ++row) {
        QVERIFY(before[row].stored != after[row].stored);
    }
}

// Each row is an SQL statement that spoils Bank's note and leaves the other site alone. SQLite's
// substr counts from 1, which the positions below rely on.
void TestNotebookFile::damagedOrMovedNoteIsRefusedAndBlocksAChange_data()
{
    QTest::addColumn<QString>("damage");
    // The stored form is "sealed:v1:" and Base64; the character at 20 lies in the nonce and 60
    // in the ciphertext. Letters are swapped for letters, so the Base64 still decodes.
    QTest::newRow("one altered character")
        << QStringLiteral("UPDATE Passwords SET Password = substr(Password, 1, 59) || "
                          "CASE substr(Password, 60, 1) WHEN 'A' THEN 'B' ELSE 'A' END || "
                          "substr(Password, 61) WHERE SiteName = 'Bank'");
    QTest::newRow("altered nonce")
        << QStringLiteral("UPDATE Passwords SET Password = substr(Password, 1, 19) || "
                          "CASE substr(Password, 20, 1) WHEN 'A' THEN 'B' ELSE 'A' END || "
                          "substr(Password, 21) WHERE SiteName = 'Bank'");
    // Thirty characters are the ten of the mark and twenty of Base64, which decode to 15 bytes.
    // The mark is intact here, so the damage has to be noticed in what follows it.
    QTest::newRow("cut short") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 1, 30) "
        "WHERE SiteName = 'Bank'");
    // Replaces the third character, giving "seXled:v1:". The text no longer begins with the mark
    // but must still not pass for a note in the clear.
    QTest::newRow("altered mark") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 1, 2) || 'X' || substr(Password, 4) "
        "WHERE SiteName = 'Bank'");
    QTest::newRow("not Base64") << QStringLiteral(
        "UPDATE Passwords SET Password = 'sealed:v1:***' WHERE SiteName = 'Bank'");
    // A note that lost characters at its front is what is left of a sealed note, not a note
    // kept in the clear; nor is one with something before its mark.
    QTest::newRow("lost its first character") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 2) WHERE SiteName = 'Bank'");
    // The mark is ten characters long, so starting at 10 keeps its last colon; starting at 11
    // drops it entirely, and starting at 41 loses 30 characters of Base64 as well.
    QTest::newRow("lost its mark but the colon") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 10) WHERE SiteName = 'Bank'");
    QTest::newRow("lost its whole mark") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 11) WHERE SiteName = 'Bank'");
    QTest::newRow("lost its mark and 30 more") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 41) WHERE SiteName = 'Bank'");
    QTest::newRow("text before the mark") << QStringLiteral(
        "UPDATE Passwords SET Password = 'pin 1234 ' || Password WHERE SiteName = 'Bank'");
    // The copied text is undamaged and sealed under the same key, but it was sealed for another
    // site. It is refused because openStored is also given the name of the site it is being opened
    // for.
    QTest::newRow("moved from another site")
        << QStringLiteral("UPDATE Passwords SET Password = (SELECT Password FROM Passwords "
                          "WHERE SiteName = 'Domain registrar') WHERE SiteName = 'Bank'");
}

// Spoils one note and expects three things: the notebook still unlocks, the other note still
// opens, and a change of passphrase is refused as a whole.
void TestNotebookFile::damagedOrMovedNoteIsRefusedAndBlocksAChange()
{
    QFETCH(QString, damage);
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    db.exec(damage);
    // Taken after the damage, so the comparison at the end covers the unlock too. An unlock that
    // mistook the remains of a sealed note for clear text would seal them again and alter the
    // digest.
    const QByteArray before = db.digest();
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile file(*database->connection());
        const auto key = file.unlock(passphrase);
        QVERIFY(key);
        const QList<Site> stored = sites(*database->connection());
        const notebook::OpenedNote bank
            = notebook::openStored(*key, stored[1].stored, stored[1].name);
        QVERIFY(bank.damaged);
        QVERIFY(bank.text.isEmpty());
        // Damage stays confined to its own row: the first site's note must open with the same key.
        QVERIFY(!notebook::openStored(*key, stored[0].stored, stored[0].name).damaged);
        try {
            file.changePassphrase(*key, QStringLiteral("another one"), light);
            QFAIL("a notebook with a damaged note took a new passphrase");
        } catch (const std::exception &refusal) {
            // The refusal has to name the site, as that is how the user learns which note stands
            // in the way.
            QVERIFY(QString::fromUtf8(refusal.what()).contains(QStringLiteral("Bank")));
        }
    }
    QCOMPARE(db.digest(), before);
}

void TestNotebookFile::whatLooksSealedIsNeverClearText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("notebookHasKey");
    QTest::addColumn<bool>("sealed");
    // Base64 text of 56 characters ending in two padding signs. The rows below cut it up: mid(7)
    // leaves 49, which isn't a multiple of four, right(9) leaves the last nine and right(1) a
    // single "=".
    const QString rest = QStringLiteral("q83vEjRWeJq8ZeHmUtHmXx0mCwS2yCKeLs0X7kA1Hc2fPpxBwKj9Zw==");
    QTest::newRow("whole") << QStringLiteral("sealed:v1:") + rest << false << true;
    // The first three rows have no key and are still sealed: the mark, or its end, directly
    // followed by Base64 is enough by itself, wherever in the text it stands.
    QTest::newRow("end of the mark") << QStringLiteral("led:v1:") + rest << false << true;
    QTest::newRow("mark inside") << QStringLiteral("see sealed:v1:") + rest << false << true;
    // Where the notebook has a key, any piece of a sealed note is one.
    QTest::newRow("Base64 alone, with a key") << rest.mid(7) << true << true;
    QTest::newRow("a few characters of Base64, with a key") << rest.right(9) << true << true;
    QTest::newRow("the padding alone, with a key") << rest.right(1) << true << true;
    QTest::newRow("cut within the mark, with a key") << QStringLiteral("sealed:v") << true << true;
    // Notes kept in the clear before the notebook had a key: a secret key of Base64 alone, a
    // password, a time, words beginning with the mark's last letters.
    QTest::newRow("Base64 alone, no key yet")
        << QStringLiteral("wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY") << false << false;
    QTest::newRow("a password, no key yet") << QStringLiteral("Tr0ub4dor3") << false << false;
    // The counterpart of "cut within the mark": the beginning of the mark is an ordinary word as
    // long as there is no key that could have sealed anything.
    QTest::newRow("the start of the mark, no key yet")
        << QStringLiteral("sealed") << false << false;
    QTest::newRow("a time") << QStringLiteral("1:30 at the desk") << true << false;
    // Here a space follows the colon instead of Base64, so the ending of the mark alone doesn't
    // make a note sealed, even with a key.
    QTest::newRow("ends like the mark") << QStringLiteral("v1: the old login") << true << false;
    // A site without notes must not be reported as damaged, so an empty text isn't sealed even
    // where a key exists.
    QTest::newRow("empty") << QString() << true << false;
}

void TestNotebookFile::whatLooksSealedIsNeverClearText()
{
    QFETCH(QString, text);
    QFETCH(bool, notebookHasKey);
    QFETCH(bool, sealed);
    QCOMPARE(notebook::looksSealed(text, notebookHasKey), sealed);
}

void TestNotebookFile::parametersOutOfRangeAreRefused()
{
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    // 1099511627776 is 2 to the power of 40, a tebibyte of memory. Unlocking has to throw;
    // returning no key would tell the user that the passphrase is wrong.
    db.exec(QStringLiteral("UPDATE NotebookKey SET MemLimit = 1099511627776"));
    auto database = data::Database::OpenDatabase(db.file());
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             NotebookFile(*database->connection()).unlock(passphrase));
}

// Separates damage that the notes themselves can make good from damage that leaves no way to the
// key. In the first case the passphrase is confirmed by opening a note; in the second unlock
// throws.
void TestNotebookFile::damagedKeyRecordIsToldAsDamaged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("opens");
    // A check that does not open with the passphrase that opens the notes is damaged: it is
    // written anew. What no passphrase could open is told as damage.
    QTest::newRow("check altered")
        << QStringLiteral("UPDATE NotebookKey SET KeyCheck = zeroblob(length(KeyCheck))") << true;
    QTest::newRow("check cut") << QStringLiteral(
        "UPDATE NotebookKey SET KeyCheck = substr(KeyCheck, 1, 20)")
                               << true;
    QTest::newRow("check missing")
        << QStringLiteral("UPDATE NotebookKey SET KeyCheck = NULL") << true;
    // With the notes set to NULL there is nothing left to confirm the passphrase against, so a cut
    // check that could otherwise be mended is now final.
    QTest::newRow("check cut, no note to tell")
        << QStringLiteral("UPDATE NotebookKey SET KeyCheck = substr(KeyCheck, 1, 20); "
                          "UPDATE Passwords SET Password = NULL")
        << false;
    QTest::newRow("salt cut") << QStringLiteral("UPDATE NotebookKey SET Salt = substr(Salt, 1, 8)")
                              << false;
    QTest::newRow("salt as text") << QStringLiteral(
        "UPDATE NotebookKey SET Salt = 'abcdefghijklmnop'")
                                  << false;
    // SQLite keeps a word such as 'three' as text even in an integer column, and reading it as a
    // number would give 0, so the value's type has to be looked at.
    QTest::newRow("parameters as text")
        << QStringLiteral("UPDATE NotebookKey SET OpsLimit = 'three'") << false;
    // Two records leave it open which one belongs to the notes, so even identical ones are
    // refused.
    QTest::newRow("a second record")
        << QStringLiteral("INSERT INTO NotebookKey SELECT * FROM NotebookKey") << false;
    // This is 2 to the power of 30, one gibibyte: far less than the tebibyte tried above and still
    // beyond what is accepted.
    QTest::newRow("memory beyond")
        << QStringLiteral("UPDATE NotebookKey SET MemLimit = 1073741824") << false;
}

void TestNotebookFile::damagedKeyRecordIsToldAsDamaged()
{
    QFETCH(QString, damage);
    QFETCH(bool, opens);
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    // The rows may hold several statements joined by "; ", and they are handed to the database one
    // at a time.
    for (const QString &statement : damage.split(QStringLiteral("; "))) {
        db.exec(statement);
    }
    const QByteArray before = db.digest();
    auto database = data::Database::OpenDatabase(db.file());
    NotebookFile file(*database->connection());
    if (!opens) {
        try {
            file.unlock(passphrase);
            QFAIL("a damaged key record was taken");
        } catch (const std::exception &refusal) {
            QVERIFY2(
                QString::fromUtf8(refusal.what()).contains(QStringLiteral("key record is damaged")),
                refusal.what());
        }
        // Closes the database before the digest is taken. `file` refers to the connection that
        // goes with it, so it must not be used after this.
        database.reset();
        QCOMPARE(db.digest(), before);
        return;
    }
    // The wrong passphrase comes first on purpose: with the check unusable, unlock must neither
    // accept it nor write a new check that fits it.
    QVERIFY(!file.unlock(QStringLiteral("harbour lights")));
    const auto key = file.unlock(passphrase);
    QVERIFY(key);
    QVERIFY(file.notice().contains(QStringLiteral("damaged")));
    QCOMPARE(openedNotes(*database->connection(), *key), demoNotes);
    // The mended check tells the passphrase again.
    QVERIFY(file.unlock(passphrase));
    // The notice belongs to the latest unlock and isn't kept: once the check is mended, unlocking
    // has nothing to report.
    QVERIFY(file.notice().isEmpty());
    QVERIFY(!file.unlock(QStringLiteral("harbour lights")));
}

void TestNotebookFile::missingKeyRecordWithSealedNotesIsRefused_data()
{
    QTest::addColumn<QString>("loss");
    QTest::newRow("record deleted") << QStringLiteral("DELETE FROM NotebookKey");
    QTest::newRow("table dropped") << QStringLiteral("DROP TABLE NotebookKey");
}

// Without its key record a notebook looks like one that never had a key, except for its sealed
// notes. create must notice those and refuse, since a new key can't open them.
void TestNotebookFile::missingKeyRecordWithSealedNotesIsRefused()
{
    QFETCH(QString, loss);
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    db.exec(loss);
    const QByteArray before = db.digest();
    const QVariant bank = db.scalar(QStringLiteral("SELECT Password FROM Passwords WHERE "
                                                   "SiteName = 'Bank'"));
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile file(*database->connection());
        QVERIFY(!file.hasKey());
        // The names come in row order, so they can be listed to the user before anything is
        // decided.
        QCOMPARE(file.sealedWithoutKey(), QStringList({ "Domain registrar", "Bank" }));
        try {
            file.create(QStringLiteral("a new passphrase"), light);
            QFAIL("a new key was made for notes sealed under a lost one");
        } catch (const std::exception &refusal) {
            QVERIFY2(QString::fromUtf8(refusal.what()).contains(QStringLiteral("missing")),
                     refusal.what());
        }
    }
    QCOMPARE(db.digest(), before);
    // Told to, a new key is made; the sealed notes stay as they are.
    auto database = data::Database::OpenDatabase(db.file());
    NotebookFile file(*database->connection());
    const auto key = file.create(QStringLiteral("a new passphrase"), light,
                                 NotebookFile::SealedNotes::KeepAsTheyAre);
    QVERIFY(file.hasKey());
    // Both notes are sealed under the lost key, so there was no clear text for the new key to
    // seal.
    QCOMPARE(file.sealedClearNotes(), 0);
    QCOMPARE(db.scalar(QStringLiteral("SELECT Password FROM Passwords WHERE SiteName = 'Bank'")),
             bank);
    // To the new key the old note is the same as a damaged one: it is reported as damaged instead
    // of being returned as text.
    QVERIFY(notebook::openStored(*key, bank, QStringLiteral("Bank")).damaged);
}

void TestNotebookFile::firstSealingLeavesNoClearPageInAJournal()
{
    TempDatabase db(true);
    // The journals beside the file as they stand before each write of the sealing: a rollback
    // journal holds by then the pages as they were before the writes already made.
    QByteArray journals;
    // The hook is called with the database's path before a write. Journals are read at that moment
    // because they may be gone once the transaction has ended. A journal that doesn't exist adds
    // nothing.
    data::setBeforeWrite([&](const QString &file) {
        for (const QString &suffix : { QStringLiteral("-journal"), QStringLiteral("-wal") }) {
            QFile journal(file + suffix);
            if (journal.open(QIODevice::ReadOnly)) {
                journals += journal.readAll();
            }
        }
    });
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile file(*database->connection());
        QVERIFY(file.create(passphrase, light));
        QCOMPARE(file.sealedClearNotes(), 2);
    }
    // The hook writes into the local `journals`, so it is taken out before that variable goes away
    // and before another test writes to a database.
    data::setBeforeWrite({});
    for (const QString &note : demoNotes) {
        for (const QString &line : note.split(QLatin1Char('\n'))) {
            QVERIFY2(!journals.contains(line.toUtf8()), qPrintable(line));
        }
    }
    // The file keeps its own journal mode, and no log is left beside it.
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    // An unfinished switch of the journal mode would show here as a log still lying beside the
    // closed file.
    QVERIFY(!QFileInfo::exists(db.file() + QStringLiteral("-wal")));
    QVERIFY(!QFileInfo::exists(db.file() + QStringLiteral("-journal")));
}

void TestNotebookFile::killedChangeLeavesEveryNoteReadable()
{
    // Starts without the demo sites, because the notes found later are compared with exactly the
    // 3000 added here.
    TempDatabase db(false);
    const QStringList notes = addManySites(db.file());
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    const QStringList passphrases = { passphrase, QStringLiteral("the other passphrase") };
    // Index of the passphrase the file last answered to. The child works on the copy it got at the
    // fork, so the parent alone keeps this up to date.
    int current = 0;
    killWriteAtDelays(
        [&] {
            auto database = data::Database::OpenDatabase(db.file());
            NotebookFile file(*database->connection());
            // Each round changes to the other passphrase. If the write before was completed,
            // `current` has become 1 and this child changes from passphrase 1 back to 0.
            const auto key = file.unlock(passphrases[current]);
            file.changePassphrase(*key, passphrases[1 - current], light);
        },
        [&](int delay) {
            auto database = data::Database::OpenDatabase(db.file());
            NotebookFile file(*database->connection());
            auto key = file.unlock(passphrases[current]);
            // A refusal means that the change was committed before the kill, so the other
            // passphrase must fit. If neither does, the key record and the notes have been left
            // out of step.
            if (!key) {
                current = 1 - current;
                key = file.unlock(passphrases[current]);
            }
            QVERIFY2(key, qPrintable(QString::number(delay)));
            QCOMPARE(openedNotes(*database->connection(), *key), notes);
        });
}

void TestNotebookFile::killedFirstSealingLeavesEveryNoteReadable()
{
    TempDatabase db(false);
    const QStringList notes = addManySites(db.file());
    const QString clear = db.file() + QStringLiteral(".clear");
    // A copy of the file in the clear, made while no connection is open. Each round is reset from
    // it, as a first sealing can take place once per file.
    QVERIFY(QFile::copy(db.file(), clear));
    killWriteAtDelays(
        [&] {
            auto database = data::Database::OpenDatabase(db.file());
            NotebookFile(*database->connection()).create(passphrase, light);
        },
        [&](int delay) {
            {
                auto database = data::Database::OpenDatabase(db.file());
                NotebookFile file(*database->connection());
                QStringList found;
                // Two results are allowed: a key with each note sealed, or no key with each note
                // in the clear. A mixture fails either way, through the empty list of openedNotes
                // or through sealed text that differs from the note.
                if (file.hasKey()) {
                    const auto key = file.unlock(passphrase);
                    QVERIFY2(key, qPrintable(QString::number(delay)));
                    found = openedNotes(*database->connection(), *key);
                } else {
                    for (const Site &site : sites(*database->connection())) {
                        found.append(site.stored.toString());
                    }
                }
                QCOMPARE(found, notes);
            }
            // The next write starts from the notes in the clear again.
            for (const QString &suffix : { QString(), QStringLiteral("-wal"),
                                           QStringLiteral("-shm"), QStringLiteral("-journal") }) {
                // The companions go as well as the file itself: a journal or log left from the
                // killed write could otherwise be applied to the fresh copy.
                QFile::remove(db.file() + suffix);
            }
            // QFile::copy refuses to overwrite an existing file, so this works only after the
            // removal above.
            QVERIFY(QFile::copy(clear, db.file()));
        });
}

// The class uses Q_OBJECT inside a .cpp file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(TestNotebookFile)
#include "tst_notebookfile.moc"
