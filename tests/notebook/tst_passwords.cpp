/*
 * Drives the notebook window through its own controls and compares what it shows with what the
 * database file holds. NotebookFixture prepares the file, queues the answers to the passphrase
 * questions, opens the window and offers short ways to choose, add and read sites. Recording
 * services take the place of message boxes, clipboard and beeps, so a test can read what the user
 * would have been told. Edits are stored when another site is chosen or the window closes, which
 * is why most tests do one of these before they look at the file. Answers have to be queued before
 * the window is opened, because unlocking happens while it loads.
 */
#include "MdiFixture.h"

#include "data/Database.h"
#include "data/Statement.h"
#include "notebook/NotebookFile.h"
#include "notebook/frmPasswords.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

namespace {

// Tests that aren't about the cost of deriving a key use these figures, so that opening the window
// takes little time.
const crypto::KdfParameters light { 1, 8192 };
const QString passphrase = QStringLiteral("harbour lights at dusk");

// The main window on the demo file, whose notebook already has a key (cheap to derive), with
// the passphrase queued for the window's question.
struct NotebookFixture
{
    // Prepares the file before a window exists. Without a key the notes remain in the clear, as
    // for a first opening; `empty` removes the sites; `parameters` allows a key that is slow to
    // derive.
    explicit NotebookFixture(bool withKey = true, bool empty = false,
                             const crypto::KdfParameters &parameters = light)
    {
        // The rows are deleted before the key is made, so create finds no notes to seal.
        if (empty) {
            fixture.database.exec(QStringLiteral("DELETE FROM \"Passwords\""));
        }
        if (withKey) {
            // The connection lives only within this block, so it is closed again before the window
            // opens the same file.
            auto database = data::Database::OpenDatabase(fixture.database.file());
            notebook::NotebookFile(*database->connection()).create(passphrase, parameters);
        }
    }

    // Loads the main window and opens the notebook in it. The result is null when loading fails or
    // no notebook window comes up, which is how the tests recognise a refused unlocking.
    frmPasswords *open(const QStringList &answers = { passphrase })
    {
        fixture.services.passphraseAnswers = answers;
        if (!fixture.load()) {
            return nullptr;
        }
        auto *window = qobject_cast<frmPasswords *>(fixture.choose(3, 1));
        // The main window has to be active for keyboard focus to move between its controls.
        // addSite depends on that, since a new name is taken when its box loses the focus.
        fixture.main->activateWindow();
        QApplication::setActiveWindow(fixture.main.get());
        return window;
    }

    // Finds a control by its name and returns null if there is none at the moment; the test of the
    // busy bar relies on that.
    template<typename T = QWidget> T *control(const QString &name) const
    {
        return fixture.control<T>(name);
    }
    QListWidget *list() const { return control<QListWidget>(QStringLiteral("List1")); }
    QLineEdit *name() const { return control<QLineEdit>(QStringLiteral("Text1")); }
    QPlainTextEdit *notes() const { return control<QPlainTextEdit>(QStringLiteral("Text2")); }
    QString caption() const { return control<QGroupBox>(QStringLiteral("Frame1"))->title(); }
    QStringList listed() const { return listedTexts(list()); }
    // Choosing a site also makes the window store what was edited for the one before, so the tests
    // use this as the way to save. A failed QVERIFY2 leaves just this helper, though the test is
    // still marked as failed.
    void choose(const QString &site) const
    {
        QVERIFY2(chooseEntry(list(), site), qPrintable(site));
    }
    void click(const QString &button) const
    {
        control<QAbstractButton>(button)->click();
        // Handles events that the click has queued, so that the next check sees the finished
        // result.
        QApplication::processEvents();
    }
    // Types a new site's name and leaves the box, as the user does.
    void addSite(const QString &typed) const
    {
        click(QStringLiteral("btnNew"));
        name()->setText(typed);
        // Setting the text alone doesn't finish a new record. Moving the focus to the list makes
        // the name box lose it, and that triggers the insertion.
        list()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // Reads the file directly and not through the window, so it shows what was really stored.
    QVariant stored(const QString &sql) const { return fixture.database.scalar(sql); }
    // The site's note as the file holds it, opened with the passphrase.
    notebook::OpenedNote storedNote(const QString &site, const QString &with = passphrase) const
    {
        auto database = data::Database::OpenDatabase(fixture.database.file());
        // The key is derived again from the passphrase and the file's own record, independently of
        // the key the open window holds.
        auto key = notebook::NotebookFile(*database->connection()).unlock(with);
        if (!key) {
            // A passphrase that doesn't unlock is reported as a damaged note with no text, so a
            // test can check `damaged` alone to show that a passphrase has stopped working.
            return { QString(), true };
        }
        const QVariant note = fixture.database.scalar(
            QStringLiteral("SELECT Password FROM Passwords WHERE SiteName = '%1'").arg(site));
        return notebook::openStored(*key, note, site);
    }

    // Holds the database, the recording services and the main window. As a member it is built
    // before the constructor's body runs, and that body already uses its database.
    MdiFixture fixture { true };
};

} // namespace

// The site notebook as the user meets it: unlocking, the site list, new sites, deleting,
// notes kept sealed, damaged notes, the clipboard and a changed passphrase.
class TestPasswords : public QObject
{
    Q_OBJECT
private slots:
    void firstOpeningAsksTwiceAndSealsTheNotes();
    void refusedUnlockingClosesTheWindowAndChangesNothing_data();
    void refusedUnlockingClosesTheWindowAndChangesNothing();
    void listsTheSitesAndShowsTheFirst();
    void typedNotesAreStoredSealed();
    void renamedSiteKeepsItsNotesReadable();
    void newSiteIsListedWithoutBlanks();
    void refusedNewSiteIsReportedAndTheListRefilled();
    void deleteRemovesTheSiteAtOnce();
    void emptyNotebookStillTakesANewSite();
    void damagedNoteIsNeverShownNorWrittenOver_data();
    void damagedNoteIsNeverShownNorWrittenOver();
    void copiedNotesLeaveTheClipboardAfterThirtySeconds();
    void selectedNotesStayOffThePrimarySelection();
    void changedPassphraseOpensTheNotebook();
    void wrongCurrentPassphraseChangesNothing();
    void unlockingRunsOffTheWindowThreadWithABusyBar();
    void damagedKeyRecordIsToldAsSuch_data();
    void damagedKeyRecordIsToldAsSuch();
    void missingKeyRecordIsToldBeforeAnyNewKey_data();
    void missingKeyRecordIsToldBeforeAnyNewKey();
    void firstSealingOffersToRemoveTheClearBackups_data();
    void firstSealingOffersToRemoveTheClearBackups();
    void renameOntoAnotherSiteIsToldAndKeepsTheNotes_data();
    void renameOntoAnotherSiteIsToldAndKeepsTheNotes();
};

namespace {

// These must match the demo file's notes letter by letter, as they are compared with the text the
// window shows.
const QString bankNotes = QStringLiteral("customer no. 123456\nkey card in the safe");
const QString registrarNotes = QStringLiteral("user: nordlys\nnotes: renew in March");

// A file that can't be read gives empty bytes, in which no text is found. A check that something
// is absent therefore needs proof beforehand that the file is there.
QByteArray bytesOf(const QString &file)
{
    QFile content(file);
    return content.open(QIODevice::ReadOnly) ? content.readAll() : QByteArray();
}

} // namespace

// Opens a notebook that has no key yet and expects the window to ask for a new passphrase, seal
// the existing notes and show them as before.
void TestPasswords::firstOpeningAsksTwiceAndSealsTheNotes()
{
    NotebookFixture notebook(false);
    QVERIFY(notebook.open({ QStringLiteral("a first passphrase") }));
    // A single request of the kind Choose: with no key record there is nothing an existing
    // passphrase could be checked against.
    QCOMPARE(notebook.fixture.services.passphraseRequests,
             QList<Services::PassphraseRequest> { Services::PassphraseRequest::Choose });
    QCOMPARE(notebook.notes()->toPlainText(),
             QStringLiteral("user: nordlys\nnotes: renew in March"));
    QVERIFY(notebook
                .stored(QStringLiteral("SELECT count(*) FROM Passwords WHERE Password LIKE "
                                       "'sealed:v1:%'"))
                .toInt()
            == 2);
    // The window chooses the cost itself and not the test's light figures. 64 * 1024 * 1024 is
    // 67108864 bytes, so a key made with the 8192 used elsewhere would fail here.
    QVERIFY(notebook.stored(QStringLiteral("SELECT MemLimit FROM NotebookKey")).toLongLong()
            >= 64 * 1024 * 1024);
}

void TestPasswords::refusedUnlockingClosesTheWindowAndChangesNothing_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("told");
    QTest::newRow("wrong passphrase")
        << QStringList { "harbour lights" } << QStringLiteral("The passphrase is wrong");
    // An empty list stands for the user cancelling: the question is asked and no answer is
    // waiting.
    QTest::newRow("cancelled") << QStringList() << QStringLiteral("No passphrase was given");
}

void TestPasswords::refusedUnlockingClosesTheWindowAndChangesNothing()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, told);
    NotebookFixture notebook;
    // Taken after the fixture has made the key and before the window opens, so it covers exactly
    // the refused attempt.
    const QByteArray before = notebook.fixture.database.digest();
    QVERIFY(!notebook.open(answers));
    const RecordingServices &services = notebook.fixture.services;
    // One message and no more: the refusal ends the loading of the window and must not be followed
    // by a second report.
    QCOMPARE(services.messageTitles(), QStringList { "Load Form" });
    QVERIFY(services.messages.first().text.startsWith(told));
    QCOMPARE(services.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(notebook.fixture.database.digest(), before);
}

void TestPasswords::listsTheSitesAndShowsTheFirst()
{
    NotebookFixture notebook;
    frmPasswords *window = notebook.open();
    QVERIFY(window);
    QVERIFY(window->isUnlocked());
    // The key record exists, so the passphrase is asked for once, to unlock and not to choose a
    // new one.
    QCOMPARE(notebook.fixture.services.passphraseRequests,
             QList<Services::PassphraseRequest> { Services::PassphraseRequest::Unlock });
    QCOMPARE(notebook.listed(), QStringList({ "Domain registrar", "Bank" }));
    // The first site is shown as soon as the window opens, without a click.
    QCOMPARE(notebook.caption(), QStringLiteral("Domain registrar"));
    QCOMPARE(notebook.name()->text(), QStringLiteral("Domain registrar"));
    notebook.choose(QStringLiteral("Bank"));
    QCOMPARE(notebook.caption(), QStringLiteral("Bank"));
    QCOMPARE(notebook.notes()->toPlainText(),
             QStringLiteral("customer no. 123456\nkey card in the safe"));
    QCOMPARE(notebook.control(QStringLiteral("btnNew"))->toolTip(), QStringLiteral("New Record"));
    QCOMPARE(notebook.control(QStringLiteral("btnDelete"))->toolTip(),
             QStringLiteral("Delete Record"));
}

void TestPasswords::typedNotesAreStoredSealed()
{
    NotebookFixture notebook;
    QVERIFY(notebook.open());
    // The typed text must follow the existing notes; without this it would be inserted wherever
    // the cursor stands.
    notebook.notes()->moveCursor(QTextCursor::End);
    QTest::keyClicks(notebook.notes(), QStringLiteral(", password t0p-s3cret"));
    // Leaving the site is what stores the edited notes.
    notebook.choose(QStringLiteral("Bank"));
    notebook.fixture.main->close();
    // Closing and then destroying the main window releases the file before the test reads it by
    // other means.
    notebook.fixture.main.reset();
    QCOMPARE(notebook.storedNote(QStringLiteral("Domain registrar")).text,
             QStringLiteral("user: nordlys\nnotes: renew in March, password t0p-s3cret"));
    QFile file(notebook.fixture.database.file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The typed word is searched for in the raw file, because a query would not show text
    // remaining in pages no longer in use.
    QVERIFY(!file.readAll().contains("t0p-s3cret"));
}

// A sealed note opens only under the name it was sealed for, so a rename has to seal it again for
// the new name. Changing the SiteName column alone would turn the note into a damaged one.
void TestPasswords::renamedSiteKeepsItsNotesReadable()
{
    NotebookFixture notebook;
    QVERIFY(notebook.open());
    notebook.choose(QStringLiteral("Bank"));
    notebook.name()->setText(QStringLiteral("Savings bank"));
    notebook.choose(QStringLiteral("Domain registrar"));
    // Opened with the new name, which fails if the stored text still belongs to "Bank".
    const notebook::OpenedNote renamed = notebook.storedNote(QStringLiteral("Savings bank"));
    QVERIFY(!renamed.damaged);
    QCOMPARE(renamed.text, QStringLiteral("customer no. 123456\nkey card in the safe"));
}

void TestPasswords::newSiteIsListedWithoutBlanks()
{
    NotebookFixture notebook;
    frmPasswords *window = notebook.open();
    QVERIFY(window);
    // Blanks around the name are removed before it is stored, so the list and the later lookup
    // both use "Web mail".
    notebook.addSite(QStringLiteral("  Web mail  "));
    QVERIFY(!window->newRecordPending());
    QCOMPARE(notebook.listed(), QStringList({ "Domain registrar", "Bank", "Web mail" }));
    QCOMPARE(notebook.list()->currentItem()->text(), QStringLiteral("Web mail"));
    // The caption names the site whose notes are shown: the new one.
    QCOMPARE(notebook.caption(), QStringLiteral("Web mail"));
    // The new row is already stored and current at this point, so typing goes into its notes and
    // is sealed for its name when Bank is chosen.
    QTest::keyClicks(notebook.notes(), QStringLiteral("pin 4711"));
    notebook.choose(QStringLiteral("Bank"));
    QCOMPARE(notebook.storedNote(QStringLiteral("Web mail")).text, QStringLiteral("pin 4711"));
    QVERIFY(notebook.fixture.services.messages.isEmpty());
}

// "Bank " becomes "Bank" once its blank is removed and so meets a name already in the table. The
// insertion fails, and the window must return to the state before it.
void TestPasswords::refusedNewSiteIsReportedAndTheListRefilled()
{
    NotebookFixture notebook;
    frmPasswords *window = notebook.open();
    QVERIFY(window);
    notebook.addSite(QStringLiteral("Bank ")); // the name is the table's key
    const RecordingServices &services = notebook.fixture.services;
    QCOMPARE(services.messageTitles(), QStringList { "New Site" });
    QCOMPARE(services.messages.first().icon, QMessageBox::Critical);
    QVERIFY(services.beeps > 0);
    // The unfinished record is given up along with the message; otherwise the next action would
    // try to insert it again.
    QVERIFY(!window->newRecordPending());
    QCOMPARE(notebook.listed(), QStringList({ "Domain registrar", "Bank" }));
    QCOMPARE(notebook.stored(QStringLiteral("SELECT count(*) FROM Passwords")).toInt(), 2);
}

void TestPasswords::deleteRemovesTheSiteAtOnce()
{
    NotebookFixture notebook;
    QVERIFY(notebook.open());
    notebook.choose(QStringLiteral("Bank"));
    notebook.click(QStringLiteral("btnDelete"));
    // Deleting asks no question, so no message is recorded.
    QVERIFY(notebook.fixture.services.messages.isEmpty());
    QCOMPARE(notebook.listed(), QStringList { "Domain registrar" });
    // After the current site is deleted, a remaining one takes its place, together with its
    // caption.
    QCOMPARE(notebook.caption(), QStringLiteral("Domain registrar"));
    QCOMPARE(notebook.stored(QStringLiteral("SELECT count(*) FROM Passwords")).toInt(), 1);
    notebook.click(QStringLiteral("btnDelete"));
    notebook.click(QStringLiteral("btnDelete")); // an empty list: nothing happens
    QVERIFY(notebook.listed().isEmpty());
    QVERIFY(notebook.fixture.services.messages.isEmpty());
}

void TestPasswords::emptyNotebookStillTakesANewSite()
{
    // Has a key but no sites, so unlocking succeeds with no row to show.
    NotebookFixture notebook(true, true);
    QVERIFY(notebook.open());
    QVERIFY(notebook.listed().isEmpty());
    // With no site to show, caption and notes must be blank and must not keep the text the
    // controls were designed with.
    QVERIFY(notebook.caption().isEmpty());
    QVERIFY(notebook.notes()->toPlainText().isEmpty());
    notebook.addSite(QStringLiteral("Bank"));
    QCOMPARE(notebook.listed(), QStringList { "Bank" });
}

// Two kinds of damage: a changed letter in the sealed text, and an undamaged text that belongs to
// another site. The CASE puts B for A and A for anything else, so the letter is certain to change.
void TestPasswords::damagedNoteIsNeverShownNorWrittenOver_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("altered") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 1, 59) || "
        "CASE substr(Password, 60, 1) WHEN 'A' THEN 'B' ELSE 'A' END || "
        "substr(Password, 61) WHERE SiteName = 'Bank'");
    QTest::newRow("moved") << QStringLiteral(
        "UPDATE Passwords SET Password = (SELECT Password FROM Passwords "
        "WHERE SiteName = 'Domain registrar') WHERE SiteName = 'Bank'");
}

void TestPasswords::damagedNoteIsNeverShownNorWrittenOver()
{
    QFETCH(QString, damage);
    NotebookFixture notebook;
    // The damage is done after the key has been made and before the window opens, so the window
    // meets it when reading.
    notebook.fixture.database.exec(damage);
    const QString before
        = notebook.stored(QStringLiteral("SELECT Password FROM Passwords WHERE SiteName='Bank'"))
              .toString();
    QVERIFY(notebook.open());
    notebook.choose(QStringLiteral("Bank"));
    QVERIFY(notebook.notes()->toPlainText().isEmpty());
    // A read-only box keeps the user from typing over a note that might still be recovered from a
    // backup.
    QVERIFY(notebook.notes()->isReadOnly());
    QVERIFY(notebook.notes()->placeholderText().contains(QStringLiteral("damaged")));
    notebook.click(QStringLiteral("btnCopy"));
    // Copying a damaged note puts nothing on the clipboard, neither its sealed text nor the
    // placeholder.
    QVERIFY(notebook.fixture.services.clipboard.isEmpty());
    // Leaving the damaged site is the moment when an edit would be stored. The comparison below
    // shows that the empty box was not written over the sealed text.
    notebook.choose(QStringLiteral("Domain registrar"));
    // The lock applies to the damaged note alone and has to be lifted for the next site.
    QVERIFY(!notebook.notes()->isReadOnly());
    QCOMPARE(notebook.stored(QStringLiteral("SELECT Password FROM Passwords WHERE SiteName='Bank'"))
                 .toString(),
             before);
}

void TestPasswords::copiedNotesLeaveTheClipboardAfterThirtySeconds()
{
    NotebookFixture notebook;
    frmPasswords *window = notebook.open();
    QVERIFY(window);
    RecordingServices &services = notebook.fixture.services;
    notebook.click(QStringLiteral("btnCopy"));
    QCOMPARE(services.clipboard, QStringLiteral("user: nordlys\nnotes: renew in March"));
    QVERIFY(window->clipboardTimer().isActive());
    QCOMPARE(window->clipboardTimer().interval(), 30000);
    // Setting the interval of a running timer starts it again with the new value, so the test
    // waits about a millisecond instead of 30000.
    window->clipboardTimer().setInterval(1);
    QTRY_VERIFY(services.clipboard.isEmpty());

    // A selection copied with the keyboard; then something else copied meanwhile stays.
    QTextCursor cursor = notebook.notes()->textCursor();
    cursor.setPosition(0);
    // Positions 0 to 13 cover "user: nordlys", which is 13 characters, and stop before the line
    // break.
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    notebook.notes()->setTextCursor(cursor);
    QTest::keySequence(notebook.notes(), QKeySequence::Copy);
    QCOMPARE(services.clipboard, QStringLiteral("user: nordlys"));
    // Stands for another program replacing the clipboard while the timer is still running.
    services.clipboard = QStringLiteral("copied elsewhere");
    window->clipboardTimer().setInterval(1);
    // Runs the event loop for 20 ms, long enough for the 1 ms timer. When it fires, the window
    // must compare the clipboard with what it copied and leave other text alone.
    QTest::qWait(20);
    QCOMPARE(services.clipboard, QStringLiteral("copied elsewhere"));

    // Closing the window clears what it put there.
    notebook.click(QStringLiteral("btnCopy"));
    notebook.fixture.main->close();
    // Closing must not wait for the timer, which ends with the window and would leave the notes on
    // the clipboard.
    QVERIFY(services.clipboard.isEmpty());
}

void TestPasswords::selectedNotesStayOffThePrimarySelection()
{
    NotebookFixture notebook;
    QVERIFY(notebook.open());
    RecordingServices &services = notebook.fixture.services;
    notebook.notes()->moveCursor(QTextCursor::Start);
    // What the text box puts on the selection under X11 as Shift+Right selects.
    services.selection = QStringLiteral("u");
    // Selects the first letter, "u", which equals the text on the selection, so the window
    // recognises it as its own and clears it.
    QTest::keyClick(notebook.notes(), Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(services.selection.isEmpty());
    // A selection another program made is left alone.
    services.selection = QStringLiteral("from a terminal");
    // The selection in the box grows to "us", which differs from what another program has put
    // there, so that text stays.
    QTest::keyClick(notebook.notes(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(services.selection, QStringLiteral("from a terminal"));
}

void TestPasswords::changedPassphraseOpensTheNotebook()
{
    NotebookFixture notebook;
    // The answers are used in order: the first unlocks the window, the second confirms the current
    // passphrase and the third is the new one.
    QVERIFY(notebook.open({ passphrase, passphrase, QStringLiteral("a new passphrase") }));
    notebook.click(QStringLiteral("btnPassphrase"));
    QVERIFY(notebook.fixture.services.messages.isEmpty());
    // The window goes on working with the new key, so the notes remain in view without unlocking
    // again.
    QCOMPARE(notebook.notes()->toPlainText(),
             QStringLiteral("user: nordlys\nnotes: renew in March"));
    notebook.fixture.main->close();
    notebook.fixture.main.reset();
    // The old passphrase no longer unlocks the file, and storedNote reports that as damaged.
    QVERIFY(notebook.storedNote(QStringLiteral("Bank"), passphrase).damaged);
    QCOMPARE(notebook.storedNote(QStringLiteral("Bank"), QStringLiteral("a new passphrase")).text,
             QStringLiteral("customer no. 123456\nkey card in the safe"));
}

void TestPasswords::wrongCurrentPassphraseChangesNothing()
{
    NotebookFixture notebook;
    QVERIFY(notebook.open({ passphrase, QStringLiteral("not it"), QStringLiteral("new") }));
    // Taken with the window already open, so that whatever opening may write is not counted
    // against the refused change.
    const QByteArray before = notebook.fixture.database.digest();
    notebook.click(QStringLiteral("btnPassphrase"));
    QCOMPARE(notebook.fixture.services.messageTitles(), QStringList { "Change Passphrase" });
    QCOMPARE(notebook.fixture.database.digest(), before);
    // The new passphrase is still in the queue, so the window stopped at the wrong one and didn't
    // ask any further.
    QCOMPARE(notebook.fixture.services.passphraseAnswers, QStringList { "new" });
}

// Shows that the window keeps handling events while the key is derived. If the derivation ran on
// the window's own thread, the timer below could not fire until it was over.
void TestPasswords::unlockingRunsOffTheWindowThreadWithABusyBar()
{
    // A key that takes a moment to derive, as the program's own do.
    NotebookFixture notebook(true, false, { 1, 16 * 1024 * 1024 });
    QStringList shownMeanwhile;
    QTimer watch;
    // A timer with interval 0 fires whenever the event loop has nothing else to do, so it looks
    // for the dialog as often as the window's thread is free.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto *busy = notebook.control<QProgressDialog>(QStringLiteral("frmKeyDerivation"));
        if (busy && busy->isVisible()) {
            // The text is noted while the dialog is visible, because by the time open returns the
            // dialog has gone and can't be asked.
            shownMeanwhile.append(busy->labelText());
        }
    });
    watch.start();
    frmPasswords *window = notebook.open();
    watch.stop();
    QVERIFY(window);
    QVERIFY(window->isUnlocked());
    // The window thread went on answering while the key was derived, and showed why it waits.
    QVERIFY(!shownMeanwhile.isEmpty());
    QVERIFY(shownMeanwhile.first().contains(QStringLiteral("passphrase")));
    QVERIFY(!notebook.control<QProgressDialog>(QStringLiteral("frmKeyDerivation")));
    QCOMPARE(notebook.notes()->toPlainText(), registrarNotes);
}

// A spoiled check can be mended with the help of the notes, so the window opens and mentions it. A
// shortened salt can't produce the key again, so the window stays closed.
void TestPasswords::damagedKeyRecordIsToldAsSuch_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("told");
    QTest::newRow("check altered")
        << QStringLiteral("UPDATE NotebookKey SET KeyCheck = zeroblob(length(KeyCheck))") << true
        << QStringLiteral("key check was damaged");
    QTest::newRow("salt cut") << QStringLiteral("UPDATE NotebookKey SET Salt = substr(Salt, 1, 8)")
                              << false << QStringLiteral("key record is damaged");
}

void TestPasswords::damagedKeyRecordIsToldAsSuch()
{
    QFETCH(QString, damage);
    QFETCH(bool, opens);
    QFETCH(QString, told);
    NotebookFixture notebook;
    notebook.fixture.database.exec(damage);
    frmPasswords *window = notebook.open();
    QCOMPARE(window != nullptr, opens);
    const RecordingServices &services = notebook.fixture.services;
    QCOMPARE(services.messages.size(), 1);
    QVERIFY2(services.messages.first().text.contains(told),
             qPrintable(services.messages.first().text));
    // The right passphrase was given, so blaming it would send the user looking in the wrong
    // place.
    QVERIFY(!services.messages.first().text.contains(QStringLiteral("passphrase is wrong")));
    if (opens) {
        // The mended check is reported as information, since the notebook is open and nothing is
        // lost.
        QCOMPARE(services.messages.first().icon, QMessageBox::Information);
        QCOMPARE(notebook.notes()->toPlainText(), registrarNotes);
    } else {
        QCOMPARE(services.messageTitles(), QStringList { "Load Form" });
    }
}

void TestPasswords::missingKeyRecordIsToldBeforeAnyNewKey_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("kept locked") << QMessageBox::No;
    QTest::newRow("started again") << QMessageBox::Yes;
}

// Deletes the key record while the notes remain sealed. The user has to be told before a new key
// is made, because the old notes can't be opened with it.
void TestPasswords::missingKeyRecordIsToldBeforeAnyNewKey()
{
    QFETCH(QMessageBox::StandardButton, answer);
    NotebookFixture notebook;
    notebook.fixture.database.exec(QStringLiteral("DELETE FROM NotebookKey"));
    const QByteArray before = notebook.fixture.database.digest();
    const QString bank = QStringLiteral("SELECT Password FROM Passwords WHERE SiteName = 'Bank'");
    const QVariant sealedBank = notebook.stored(bank);
    RecordingServices &services = notebook.fixture.services;
    // Answers to message boxes are queued separately from the passphrases, so the two kinds of
    // question can't take each other's answer.
    services.answers = { answer };
    frmPasswords *window = notebook.open({ QStringLiteral("a new passphrase") });
    QVERIFY(!services.messages.isEmpty());
    const RecordingServices::Message question = services.messages.first();
    QCOMPARE(question.icon, QMessageBox::Question);
    // With No as the default, pressing Enter without reading leaves the notebook as it is.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QVERIFY(question.text.contains(QStringLiteral("key record is missing")));
    QVERIFY(question.text.contains(QStringLiteral("cannot be opened without it")));
    QVERIFY(question.text.contains(QStringLiteral("Bank")));
    if (answer == QMessageBox::No) {
        QVERIFY(!window);
        // After No the window must stop at once, without asking for a passphrase that would have
        // no use.
        QVERIFY(services.passphraseRequests.isEmpty());
        QCOMPARE(services.messageTitles(), QStringList({ "Passwords", "Load Form" }));
        QVERIFY(services.messages.last().text.contains(QStringLiteral("key record is missing")));
        QCOMPARE(notebook.fixture.database.digest(), before);
        return;
    }
    QVERIFY(window);
    QCOMPARE(services.passphraseRequests,
             QList<Services::PassphraseRequest> { Services::PassphraseRequest::Choose });
    notebook.choose(QStringLiteral("Bank"));
    // The new key can't open a note sealed under the lost one, so it is shown as damaged and
    // locked against typing.
    QVERIFY(notebook.notes()->placeholderText().contains(QStringLiteral("damaged")));
    notebook.fixture.main->close();
    // Closing stores pending edits, and the note that can't be opened must come through that
    // unchanged, in case the old key record is found again.
    QCOMPARE(notebook.stored(bank), sealedBank);
}

void TestPasswords::firstSealingOffersToRemoveTheClearBackups_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("removed") << QMessageBox::Yes;
    QTest::newRow("kept") << QMessageBox::No;
}

// Backups made before the first sealing still hold the notes in the clear. The window looks for
// them, lists them and removes them only when told to.
void TestPasswords::firstSealingOffersToRemoveTheClearBackups()
{
    QFETCH(QMessageBox::StandardButton, answer);
    NotebookFixture notebook(false);
    const QDir folder(notebook.fixture.database.folder());
    QVERIFY(folder.mkpath(QStringLiteral("backups")));
    const QString daily = folder.filePath(QStringLiteral("backups/Codework-2026-12-20.mdb"));
    const QString compacted = folder.filePath(QStringLiteral("Codework.bck"));
    // Both copies are made before the window opens, while the notes are still unsealed. One lies
    // in the backups folder and the other beside the database, so both places have to be searched.
    for (const QString &backup : { daily, compacted }) {
        QVERIFY(QFile::copy(notebook.fixture.database.file(), backup));
    }
    RecordingServices &services = notebook.fixture.services;
    services.answers = { answer };
    QVERIFY(notebook.open({ QStringLiteral("a first passphrase") }));
    QVERIFY(!services.messages.isEmpty());
    const RecordingServices::Message question = services.messages.first();
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QVERIFY(question.text.contains(QStringLiteral("in the clear")));
    // Each path is given in the platform's own form, so the user can see exactly which files would
    // go.
    QVERIFY(question.text.contains(QDir::toNativeSeparators(daily)));
    QVERIFY(question.text.contains(QDir::toNativeSeparators(compacted)));
    // After No the copies must still be there with their text, which also proves that they held
    // the notes in the clear to begin with.
    if (answer == QMessageBox::No) {
        for (const QString &backup : { daily, compacted }) {
            QVERIFY(bytesOf(backup).contains("key card in the safe"));
        }
        return;
    }
    QVERIFY(!QFileInfo::exists(daily));
    QVERIFY(!QFileInfo::exists(compacted));
    // A backup of the database as it is now takes their place, its notes sealed.
    const QString fresh = folder.filePath(QStringLiteral("backups/Codework-2026-12-22.mdb"));
    QVERIFY(QFileInfo::exists(fresh));
    {
        // Opened read-only, so that looking at the backup can't alter it before its bytes are
        // searched below.
        auto copy = data::Database::OpenDatabase(fresh, data::Database::Mode::ReadOnly);
        data::Statement sealed(*copy->connection(),
                               QStringLiteral("SELECT count(*) FROM Passwords WHERE Password "
                                              "LIKE 'sealed:v1:%'"));
        QVERIFY(sealed.step());
        // Both demo notes are in the new backup and both are sealed, so it was made after the
        // sealing and not before.
        QCOMPARE(sealed.columnInt64(0), 2);
    }
    QVERIFY(!bytesOf(fresh).contains("key card in the safe"));
    QVERIFY(services.lastStatus().contains(QDir::toNativeSeparators(fresh)));
}

// The two ways of leaving an edited site. Each makes the window store the edits, and in each the
// new name is already taken.
void TestPasswords::renameOntoAnotherSiteIsToldAndKeepsTheNotes_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("another site clicked") << false;
    QTest::newRow("window closed") << true;
}

void TestPasswords::renameOntoAnotherSiteIsToldAndKeepsTheNotes()
{
    QFETCH(bool, closeWindow);
    NotebookFixture notebook;
    QVERIFY(notebook.open());
    notebook.choose(QStringLiteral("Bank"));
    // The name is changed to one that exists, and the notes are changed as well. Refusing the name
    // must not cost the user the typed notes.
    notebook.name()->setText(QStringLiteral("Domain registrar"));
    notebook.notes()->moveCursor(QTextCursor::End);
    QTest::keyClicks(notebook.notes(), QStringLiteral(", pin 2468"));
    const QString typed = bankNotes + QStringLiteral(", pin 2468");
    if (!closeWindow) {
        notebook.choose(QStringLiteral("Domain registrar"));
        // Lets the window finish going back to the refused site before its controls are read.
        QApplication::processEvents();
        const RecordingServices &services = notebook.fixture.services;
        QCOMPARE(services.messageTitles(), QStringList { "Passwords" });
        QVERIFY(services.messages.first().text.contains(
            QStringLiteral("There is already a site 'Domain registrar'")));
        QVERIFY(services.messages.first().text.contains(QStringLiteral("Site Name")));
        // The name box, the list and the caption all return to Bank, so the notes on show can't be
        // taken for those of the site that was clicked.
        QCOMPARE(notebook.name()->text(), QStringLiteral("Bank"));
        QCOMPARE(notebook.list()->currentItem()->text(), QStringLiteral("Bank"));
        QCOMPARE(notebook.caption(), QStringLiteral("Bank"));
        QCOMPARE(notebook.notes()->toPlainText(), typed);
        // From then on every site clicked shows its own notes under its own name.
        notebook.choose(QStringLiteral("Domain registrar"));
        QCOMPARE(notebook.caption(), QStringLiteral("Domain registrar"));
        QCOMPARE(notebook.notes()->toPlainText(), registrarNotes);
        notebook.choose(QStringLiteral("Bank"));
        QCOMPARE(notebook.caption(), QStringLiteral("Bank"));
        QCOMPARE(notebook.notes()->toPlainText(), typed);
        // Leaving Bank again gives no second message: its old name is back, so nothing is left to
        // refuse.
        QCOMPARE(services.messages.size(), 1);
    }
    notebook.fixture.main->close();
    notebook.fixture.main.reset();
    // Joins the names in row order: neither site was renamed, lost or doubled, whichever way the
    // edit ended.
    QCOMPARE(notebook
                 .stored(QStringLiteral("SELECT group_concat(SiteName, '|') FROM "
                                        "(SELECT SiteName FROM Passwords ORDER BY rowid)"))
                 .toString(),
             QStringLiteral("Domain registrar|Bank"));
    // The typed notes were kept under the old name, also when the window was closed straight after
    // the edit.
    QCOMPARE(notebook.storedNote(QStringLiteral("Bank")).text, typed);
    QCOMPARE(notebook.storedNote(QStringLiteral("Domain registrar")).text, registrarNotes);
}

// Starts a QApplication before the tests run, which the widgets need.
QTEST_MAIN(TestPasswords)
#include "tst_passwords.moc"
