/*
 * Starts the main window on a database prepared for the case, then checks its controls, the
 * messages its services recorded and the files left on disk. A test that needs a window builds its
 * own MdiFixture. Changes made before load() shape the start, while changes made after it meet a
 * window already running. Answers to questions are queued before load(), because it asks them
 * while it runs. Windows held in a QPointer turn null once deleted, which is how closing is told
 * from mere hiding.
 */
#include "MdiFixture.h"

#include "app/Navigation.h"
#include "data/AccessImport.h"
#include "data/TableCatalogue.h"
#include "time/frmProjects.h"
#include "widgets/MenuItem.h"
#include "widgets/VMenu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Start-up, navigation and closing of the main window.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startsOnAUsableDatabase();
    // Qt Test does not run a slot ending in _data as a test: it supplies the rows for the slot of
    // the same name, which then runs once for each row.
    void unusableDatabaseEndsWithLoadForm_data();
    void unusableDatabaseEndsWithLoadForm();
    void accessDatabaseIsImportedWhenAsked_data();
    void accessDatabaseIsImportedWhenAsked();
    void accessImportThatEndsEarlyKeepsTheFile_data();
    void accessImportThatEndsEarlyKeepsTheFile();
    void navigationTableHasSeventeenEntries();
    void menuBarAndStatusBar();
    void choosingAnEntryClosesTheOpenChild();
    void pairsOutsideTheTableOpenNothing();
    void childThatCannotOpenItsDataReportsAndCloses();
    void exitUnloadsChildBeforeMainWindow();
    void navigationBarShowsGroupsAndOpensEntryOnClick();
};

void TestMainWindow::startsOnAUsableDatabase()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    // A good start is silent, so even a harmless notice would fail here.
    QVERIFY(fixture.services.messages.isEmpty());
    // The title bar names the file open.
    QCOMPARE(fixture.main->windowTitle(), QStringLiteral("Codework - Codework.mdb"));
    QCOMPARE(fixture.main->menu()->objectName(), QStringLiteral("Menu1"));
    QCOMPARE(fixture.main->menu()->width(), 100);
}

// Each row names a way to spoil the database and a part of the message it must bring. %1 stands
// for the folder, which is not known here because the fixture is made only when the row runs.
void TestMainWindow::unusableDatabaseEndsWithLoadForm_data()
{
    QTest::addColumn<QString>("arrange");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << "remove"
                             << "was not found";
    QTest::newRow("not a database") << "garbage"
                                    << "cannot be read";
    QTest::newRow("read-only") << "protect"
                               << "The database file '%1/Codework.mdb' is read-only.";
    // The file could be written, but no change saved: the advice names the folder.
    QTest::newRow("read-only folder")
        << "protect folder"
        << "The folder '%1' that holds the database file 'Codework.mdb' is read-only.";
    // The quotes belong to the expected text, so the message has to name the missing table itself.
    QTest::newRow("no User table") << "drop"
                                   << "'User'";
    // Not damage: the program that holds the lock is named.
    QTest::newRow("locked by another program") << "lock"
                                               << "is in use by another program: python3 (process";
}

// Spoils the database as the row says, takes a digest, and lets load() fail. One critical message
// with one beep must follow, and the second digest shows that the failed start wrote nothing to
// the file.
void TestMainWindow::unusableDatabaseEndsWithLoadForm()
{
    QFETCH(QString, arrange);
    QFETCH(QString, expected);
    MdiFixture fixture;
    const QString file = fixture.database.file();
    if (arrange == u"remove") {
        QFile::remove(file);
    } else if (arrange == u"garbage") {
        // An SQLite file begins with a fixed header text, so 2048 letters x cannot pass for one.
        // The QFile closes at the end of this block, which puts the bytes on disk before the
        // digest is taken.
        QFile::remove(file);
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(2048, 'x'));
    } else if (arrange == u"protect") {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
    } else if (arrange == u"drop") {
        fixture.database.exec(QStringLiteral("DROP TABLE User"));
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (arrange == u"protect folder") {
        // The execute bit stays set because a folder without it cannot be passed through, and the
        // file inside would be out of reach rather than merely in a read-only place.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Runs on every way out, a failed check included. It is declared after the fixture and so
    // destroyed before it, which makes the folder writable again by the time the fixture goes.
    const auto writableAgain = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Another program keeps the file locked while the program starts; it lets go when its
    // input ends.
    QProcess locker;
    if (arrange == u"lock") {
        // With isolation_level=None Python starts no transactions of its own, so BEGIN EXCLUSIVE
        // goes through as written. The flush sends the line through the pipe at once, and reading
        // the input then blocks, holding the lock until the input is closed.
        locker.start(QStringLiteral("/usr/bin/python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import sqlite3, sys\n"
                                      "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                      "db.execute('BEGIN EXCLUSIVE')\n"
                                      "print('locked', flush=True)\n"
                                      "sys.stdin.read()\n"),
                       file });
        // Waiting for the line proves that the lock is held before load() begins; without it the
        // two programs would race.
        QVERIFY(locker.waitForReadyRead(30000));
        QCOMPARE(locker.readLine().trimmed(), QByteArray("locked"));
    }
    // Taken after the arrangement, so that the later comparison shows only what load() itself
    // changed.
    const QByteArray before = fixture.database.digest();
    QVERIFY(!fixture.load());
    QCOMPARE(fixture.services.beeps, 1);
    QCOMPARE(fixture.services.messageTitles(), QStringList { QStringLiteral("LoadForm") });
    QCOMPARE(fixture.services.messages.first().icon, QMessageBox::Critical);
    // arg() is called only where there is a %1 to replace, since Qt prints a warning for a text
    // without one.
    const QString wanted
        = expected.contains(QStringLiteral("%1")) ? expected.arg(folder) : expected;
    QVERIFY2(fixture.services.messages.first().text.contains(wanted),
             qPrintable(fixture.services.messages.first().text));
    QCOMPARE(fixture.database.digest(), before);
    if (arrange == u"lock") {
        // End of input lets the script finish and drop its lock. A QProcess destroyed while its
        // program still runs would kill it with a warning, hence the wait.
        locker.closeWriteChannel();
        QVERIFY(locker.waitForFinished(30000));
    }
}

void TestMainWindow::accessDatabaseIsImportedWhenAsked_data()
{
    // The one column serves twice: it picks the answer to the question and is also the result
    // expected of load().
    QTest::addColumn<bool>("yes");
    QTest::newRow("imported") << true;
    QTest::newRow("declined") << false;
}

// An Access file in the database's place is imported into a new file of that name when the
// user agrees; the Access file itself stays unchanged under a name of its own, or in place.
void TestMainWindow::accessDatabaseIsImportedWhenAsked()
{
    QFETCH(bool, yes);
    MdiFixture fixture;
    const QString file = fixture.database.file();
    QFile::remove(file);
    QVERIFY(QFile::copy(QStringLiteral(CODEWORK_TEST_DATA "/access/testV2000.mdb"), file));
    // QFile::copy carries the permissions over too, so this makes the copy writable even where the
    // test data is read-only.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = fixture.database.digest();
    fixture.services.answers = { yes ? QMessageBox::Yes : QMessageBox::No };
    QCOMPARE(fixture.load(), yes);
    QVERIFY(fixture.services.messages.first().text.contains(
        QStringLiteral("Import it into a new file?")));
    // The file is not one of the older program: that is told first, and No is the default.
    QVERIFY(fixture.services.messages.first().text.contains(
        QStringLiteral("is an Access database, but not one of the older program")));
    // Return pressed without reading must not start an import of a file that may be the wrong one.
    QCOMPARE(fixture.services.messages.first().defaultButton, QMessageBox::No);
    const QString kept = QFileInfo(file).dir().filePath(QStringLiteral("Codework (Access).mdb"));
    if (yes) {
        QCOMPARE(fixture.services.messageTitles(),
                 QStringList({ QStringLiteral("LoadForm"), QStringLiteral("LoadForm") }));
        // The second message reports the outcome, with the number of rows taken from the test
        // file.
        QVERIFY2(fixture.services.messages.at(1).text.contains(QStringLiteral("2 rows written")),
                 qPrintable(fixture.services.messages.at(1).text));
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        // This works only while digest() is the SHA-256 of the file's whole content, as computed
        // here for the renamed file.
        QCOMPARE(QCryptographicHash::hash(keptFile.readAll(), QCryptographicHash::Sha256), before);
        // The old name now belongs to the new file, which is no longer in the Access format.
        QVERIFY(!data::isAccessFile(file));
    } else {
        // After No there is the question and then the critical message that ends the start. The
        // file has neither changed nor been given its second name.
        QCOMPARE(fixture.services.messages.size(), 2);
        QCOMPARE(fixture.services.messages.at(1).icon, QMessageBox::Critical);
        QCOMPARE(fixture.database.digest(), before);
        QVERIFY(!QFileInfo::exists(kept));
    }
}

void TestMainWindow::accessImportThatEndsEarlyKeepsTheFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("told");
    QTest::newRow("cut at a page boundary") << false << QStringLiteral("is damaged");
    QTest::newRow("cancelled") << true << QStringLiteral("was cancelled");
}

// An import that cannot finish, because the file is damaged or the user cancels it while it
// runs, says why and leaves the Access file where it was and nothing beside it.
void TestMainWindow::accessImportThatEndsEarlyKeepsTheFile()
{
    // Both rows share the checks at the end; they differ in the bytes written, the reader used and
    // the number of messages.
    QFETCH(bool, cancel);
    QFETCH(QString, told);
    MdiFixture fixture;
    const QString file = fixture.database.file();
    QFile whole(QStringLiteral(CODEWORK_TEST_DATA "/access/testV2000.mdb"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QFile access(file);
    QVERIFY(access.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The damaged row keeps 8 * 4096 = 32768 bytes. No page is cut in half, so the damage lies in
    // the pages that are absent.
    access.write(cancel ? whole.readAll() : whole.read(8 * 4096));
    access.close();
    const QByteArray before = fixture.database.digest();
    // A folder apart from the database's, because the last check expects that one to hold a single
    // file.
    QTemporaryDir readerFolder;
    const QString previousReader = data::accessReaderProgram();
    QTimer canceller;
    if (cancel) {
        // A reader that takes its time; the user cancels once the progress is shown, which
        // the window thread, still answering, lets happen.
        const QString reader = readerFolder.filePath(QStringLiteral("slow-reader"));
        QFile script(reader);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Sixty seconds is far longer than the canceller needs, so the reader cannot finish before
        // the click.
        script.write("#!/bin/sh\nsleep 60\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        data::setAccessReaderProgram(reader);
        // load() does not return while the import runs, so the click has to come from a timer
        // served by the event loop inside it. A QProgressDialog can exist before it is shown, so
        // the timer looks every 20 ms until one is visible, and stops after its one click.
        connect(&canceller, &QTimer::timeout, &canceller, [&] {
            const auto dialogs = fixture.main->findChildren<QProgressDialog *>();
            if (!dialogs.isEmpty() && dialogs.first()->isVisible()) {
                dialogs.first()->findChild<QPushButton *>()->click();
                canceller.stop();
            }
        });
        canceller.start(20);
    }
    fixture.services.answers = { QMessageBox::Yes };
    const bool loaded = fixture.load();
    // Put back before the first check that can leave the function, or a failure would hand the
    // slow reader to the tests that follow.
    data::setAccessReaderProgram(previousReader);
    QVERIFY(!loaded);
    // The tables are read before the question (it says whether the file is one of the older
    // program's): Cancel there ends the import before anything is asked.
    QCOMPARE(fixture.services.messages.size(), cancel ? 1 : 2);
    QCOMPARE(fixture.services.messages.last().icon, QMessageBox::Critical);
    QVERIFY2(fixture.services.messages.last().text.contains(told),
             qPrintable(fixture.services.messages.last().text));
    QCOMPARE(fixture.database.digest(), before);
    // Neither a half-written new database nor the Access file under its second name may remain.
    QCOMPARE(QDir(fixture.database.folder()).entryList(QDir::Files),
             QStringList { QStringLiteral("Codework.mdb") });
}

void TestMainWindow::navigationTableHasSeventeenEntries()
{
    QCOMPARE(navigationTable().size(), 17);
    QCOMPARE(navigationWindow(2, 12), QStringLiteral("frmQuote"));
    QCOMPARE(navigationWindow(2, 11), QStringLiteral("frmReports"));
    QCOMPARE(navigationWindow(2, 2), QStringLiteral("frmProjects"));
    QCOMPARE(navigationWindow(3, 3), QStringLiteral("frmMaint"));
    // A pair without a window gives an empty name.
    QCOMPARE(navigationWindow(1, 3), QString());
    QCOMPARE(navigationWindow(4, 1), QString());
}

void TestMainWindow::menuBarAndStatusBar()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    QStringList menus;
    for (QAction *action : fixture.main->menuBar()->actions()) {
        menus.append(action->text());
    }
    QCOMPARE(menus, QStringList({ "&Files", "&Mich.", "&About" }));
    QStringList files;
    // A separator has no text of use, so it is noted as a dash; that way its place in the menu is
    // checked too.
    for (QAction *action : fixture.main->menuBar()->actions().first()->menu()->actions()) {
        files.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(files,
             QStringList({ "User", "Mail Settings...", "Recurring &Plans...", "-", "Exit" }));
    QCOMPARE(fixture.control<QLabel>(QStringLiteral("Panel(2)"))->text(), QStringLiteral("CAPS"));
    // The expected date is built from the services' day and the system's locale, so the test is
    // not tied to one date or one way of writing it.
    const QLocale locale = QLocale::system();
    QCOMPARE(fixture.control<QLabel>(QStringLiteral("Panel(4)"))->text(),
             locale.toString(fixture.services.today(), QLocale::ShortFormat));
    QVERIFY(fixture.control<QLabel>(QStringLiteral("Panel(1)"))->text().isEmpty());
}

void TestMainWindow::choosingAnEntryClosesTheOpenChild()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    QPointer<ChildWindow> first = fixture.choose(2, 2);
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmProjects"));
    QCOMPARE(first->activationCount(), 1);
    // It shows at its designed size in the top-left corner of the client area.
    QVERIFY(first->isVisible());
    QCOMPARE(first->size(), first->settings().designedSize);
    QCOMPARE(first->parentWidget()->pos(), QPoint(0, 0));
    // The same entry again closes the window and opens it afresh.
    QPointer<ChildWindow> second = fixture.choose(2, 2);
    // The first window must be deleted by the time choose() returns, not just closed.
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(second->activationCount(), 1);
    QCOMPARE(fixture.main->openChildren().size(), 1);
    // Counts the frames as well as the windows: a frame left behind empty would make this 2.
    QCOMPARE(fixture.main->mdiArea()->subWindowList().size(), 1);
}

void TestMainWindow::pairsOutsideTheTableOpenNothing()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    QPointer<ChildWindow> projects = fixture.choose(2, 2);
    QVERIFY(projects);
    // Entry 13 is one past frmQuote, which is entry 12 of the group.
    QVERIFY(!fixture.choose(2, 13));
    QVERIFY(!projects); // the other windows are still closed
    QVERIFY(fixture.main->mdiArea()->subWindowList().isEmpty());
}

void TestMainWindow::childThatCannotOpenItsDataReportsAndCloses()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    // Dropped only after load(), so the main window is up and the child alone meets the missing
    // table.
    fixture.database.exec(QStringLiteral("DROP TABLE Projects"));
    QVERIFY(!fixture.choose(2, 2));
    // This title has a space, unlike the "LoadForm" of a failed start.
    QCOMPARE(fixture.services.messageTitles(), QStringList { QStringLiteral("Load Form") });
    QCOMPARE(fixture.services.messages.first().icon, QMessageBox::Critical);
    QVERIFY(fixture.services.messages.first().text.contains(QStringLiteral("'Projects'")));
    QCOMPARE(fixture.services.beeps, 1);
    QVERIFY(fixture.main->mdiArea()->subWindowList().isEmpty());
    QVERIFY(fixture.main->isVisible());
}

void TestMainWindow::exitUnloadsChildBeforeMainWindow()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    auto *projects = qobject_cast<frmProjects *>(fixture.choose(2, 2));
    QVERIFY(projects);
    // Makes sure that the window holds open data when the main window is closed.
    QVERIFY(projects->dataSource().isOpen());
    QPointer<ChildWindow> watch = projects;
    fixture.main->close();
    QApplication::processEvents();
    // processEvents() does not deliver deferred deletions here, so they are sent by hand;
    // otherwise the pointer could still be set.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
    QVERIFY(fixture.main->mdiArea()->subWindowList().isEmpty());
}

void TestMainWindow::navigationBarShowsGroupsAndOpensEntryOnClick()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    CtlVerticalMenu *menu = fixture.main->menu();
    QCOMPARE(menu->MenusMax(), 3);
    QCOMPARE(menu->MenuCur(), 1); // every activation ends on the first group
    QStringList captions;
    // Adds up the entries of the three groups, which must come to the 17 of the navigation table.
    int entries = 0;
    for (int group = 1; group <= 3; ++group) {
        captions.append(menu->menu(group)->Caption);
        entries += menu->menu(group)->MenuItemCount();
    }
    QCOMPARE(captions, QStringList({ "Code", "Codework", "Database" }));
    QCOMPARE(entries, 17);

    // Open the "Codework" group with its button, then click "Projects".
    const QRect codework = menu->menu(2)->buttonRect();
    QTest::mouseClick(menu, Qt::LeftButton, {}, codework.center());
    QCOMPARE(menu->MenuCur(), 2);
    const MenuItem *projects = menu->item(2, 2);
    // The clicks below aim at the entry's icon, so it has to be on display first.
    QVERIFY(projects->Displayed);
    QSignalSpy clicks(menu, &CtlVerticalMenu::MenuItemClick);
    QTest::mouseMove(menu, projects->iconRect().center());
    QTest::mousePress(menu, Qt::LeftButton, {}, projects->iconRect().center());
    QTest::mouseRelease(menu, Qt::LeftButton, {}, projects->iconRect().center());
    QApplication::processEvents();
    QCOMPARE(clicks.count(), 1);
    // The signal carries the group and then the entry, the same pair that choose(2, 2) takes.
    QCOMPARE(clicks.first(), QVariantList({ 2, 2 }));
    QVERIFY(fixture.child());
    QCOMPARE(fixture.child()->objectName(), QStringLiteral("frmProjects"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
