#include "MdiFixture.h"

#include "app/DataLocation.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Where the program keeps its database and finds its templates, and its first start when
// installed.
class TestDataLocation : public QObject
{
    Q_OBJECT
private slots:
    void decidesWhereTheDataIs_data();
    void decidesWhereTheDataIs();
    void firstStartMakesTheDataFolderAndADatabase();
    void fileThatIsThereButUnreadableIsNeverReplaced();
    void dataFolderThatCannotBeMadeEndsWithLoadForm();
    void missingFileNamedOnTheCommandLineIsNotMade();
    void lostDatabaseIsRestoredFromItsNewestSoundCopy_data();
    void lostDatabaseIsRestoredFromItsNewestSoundCopy();
    void partialFilesLeftBesideTheDatabaseGo();
    void serverDatabaseIsShownWithoutItsPassword_data();
    void serverDatabaseIsShownWithoutItsPassword();

private:
    // An installed layout in a temporary folder: bin/, share/codework/templates/, a user's
    // data folder.
    QTemporaryDir m_root;
    // m_root is shared by all the tests that use it, so each works in a subfolder of its own
    // (home, damaged, blocker, elsewhere) and finds no leftovers from another.
    QString path(const QString &relative) const { return m_root.filePath(relative); }
    DataLocation userDataLocation(const QString &dataFolder) const;
};

void TestDataLocation::decidesWhereTheDataIs_data()
{
    // The first four columns are the situation, the last three the expected answer. Paths are
    // relative to a temporary root that the test puts in front.
    QTest::addColumn<bool>("databaseBeside");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("templatesInstalled");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("templates");
    QTest::addColumn<bool>("inUserDataFolder");

    // A build folder, a copied portable folder, an installation under a system or a user's
    // prefix, and a file named on the command line.
    QTest::newRow("build folder") << false << true << false << ""
                                  << "bin/Codework.mdb"
                                  << "bin" << false;
    // A database beside the program wins over installed templates: both the data and the templates
    // are then taken from bin, even though bin is read-only.
    QTest::newRow("database beside, read-only folder") << true << false << true << ""
                                                       << "bin/Codework.mdb"
                                                       << "bin" << false;
    QTest::newRow("installed") << false << false << true << ""
                               << "data/Codework.mdb"
                               << "share/codework/templates" << true;
    // Being able to write to bin does not keep the data there. With templates installed and no
    // database beside the program, the user's data folder is chosen, as in the row above.
    QTest::newRow("installed under a writable prefix") << false << true << true << ""
                                                       << "data/Codework.mdb"
                                                       << "share/codework/templates" << true;
    // A named file replaces only the database path. The templates still follow the installation,
    // and the location does not count as the user's data folder, so nothing is created there for
    // it.
    QTest::newRow("--database, installed") << false << false << true << "other/My.mdb"
                                           << "other/My.mdb"
                                           << "share/codework/templates" << false;
    QTest::newRow("--database, build folder") << false << true << false << "other/My.mdb"
                                              << "other/My.mdb"
                                              << "bin" << false;
}

void TestDataLocation::decidesWhereTheDataIs()
{
    QFETCH(bool, databaseBeside);
    QFETCH(bool, writable);
    QFETCH(bool, templatesInstalled);
    QFETCH(QString, option);
    QFETCH(QString, database);
    QFETCH(QString, templates);
    QFETCH(bool, inUserDataFolder);

    // A fresh root for each row, not m_root, since a Codework.mdb or templates folder left by one
    // row would change the answer of the next.
    QTemporaryDir root;
    const auto at = [&](const QString &relative) {
        return root.filePath(relative);
    };
    QVERIFY(QDir().mkpath(at("bin")));
    // An empty file is enough here, because only its presence beside the program matters.
    if (databaseBeside) {
        QFile file(at("bin/Codework.mdb"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (templatesInstalled) {
        QVERIFY(QDir().mkpath(at("share/codework/templates")));
    }
    // The values go by position: program folder, whether it is writable, user's data folder,
    // installed templates, named file. An empty option stays an empty string; passed through at()
    // it would become a path in the root and count as a named file.
    const DataLocationInputs inputs { at("bin"), writable, at("data"),
                                      at("share/codework/templates"),
                                      option.isEmpty() ? QString() : at(option) };
    const DataLocation location = locateData(inputs);
    QCOMPARE(location.databaseFile, at(database));
    QCOMPARE(location.templateFolder, at(templates));
    QCOMPARE(location.inUserDataFolder, inUserDataFolder);
    // Backups lie beside whichever database was chosen: other/My.mdb gives other/backups,
    // data/Codework.mdb gives data/backups.
    QCOMPARE(location.backupFolder(), QFileInfo(at(database)).dir().filePath("backups"));
}

DataLocation TestDataLocation::userDataLocation(const QString &dataFolder) const
{
    // An installed program in a read-only folder with no file named, so the database belongs in
    // dataFolder. Nothing is created here; that is left to load.
    return locateData({ path("bin"), false, dataFolder, path("share/codework/templates"), {} });
}

void TestDataLocation::firstStartMakesTheDataFolderAndADatabase()
{
    MdiFixture fixture;
    // Several levels of this path are missing, so the whole chain has to be made, not just the
    // last folder.
    const DataLocation location = userDataLocation(path("home/.local/share/Codework"));
    QVERIFY(location.inUserDataFolder);
    fixture.services.location = location;
    QVERIFY(fixture.load());
    QVERIFY(fixture.services.messages.isEmpty());
    QVERIFY(QFile::exists(location.databaseFile));
    // Masks out all but the read and write bits of group and others and expects none left. A
    // folder with mode 0700 passes; 0755 would leave both read bits and fail.
    QCOMPARE(QFileInfo(path("home/.local/share/Codework")).permissions()
                 & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
    // The new file is a complete database, not an empty shell.
    auto database = data::Database::OpenDatabase(location.databaseFile);
    QVERIFY(database->tableNames().contains(QStringLiteral("User")));
}

void TestDataLocation::fileThatIsThereButUnreadableIsNeverReplaced()
{
    MdiFixture fixture;
    const DataLocation location = userDataLocation(path("damaged"));
    QVERIFY(QDir().mkpath(path("damaged")));
    QFile garbage(location.databaseFile);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // 4096 bytes of x are no database, so the file exists but cannot be opened. The same bytes are
    // expected back after the failed load.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    fixture.services.location = location;
    QVERIFY(!fixture.load());
    QCOMPARE(fixture.services.messageTitles(), QStringList { QStringLiteral("LoadForm") });
    QFile file(location.databaseFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(4096, 'x'));
}

void TestDataLocation::dataFolderThatCannotBeMadeEndsWithLoadForm()
{
    // A file where a folder of the path should be: no one, not even root, can make it.
    QFile blocker(path("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MdiFixture fixture;
    // The data folder would have to lie inside a plain file. The message must say that it could
    // not be created and give its full path.
    fixture.services.location = userDataLocation(path("blocker/Codework"));
    QVERIFY(!fixture.load());
    QCOMPARE(fixture.services.messageTitles(), QStringList { QStringLiteral("LoadForm") });
    const QString text = fixture.services.messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("could not be created")), qPrintable(text));
    QVERIFY2(text.contains(path("blocker/Codework")), qPrintable(text));
}

void TestDataLocation::missingFileNamedOnTheCommandLineIsNotMade()
{
    MdiFixture fixture;
    const QString typo = path("elsewhere/Codwork.mdb");
    fixture.services.location = locateData(
        { path("bin"), false, path("data"), path("share/codework/templates"), typo });
    QVERIFY(!fixture.load());
    QCOMPARE(fixture.services.messageTitles(), QStringList { QStringLiteral("LoadForm") });
    QVERIFY(!QFile::exists(typo));
    // The failed start must not fall back to the user's data folder and make a database there
    // either.
    QVERIFY(!QFile::exists(path("data/Codework.mdb")));
}

namespace {

// Writes a copy of a database at `path`, "sound" (a database whose one project is named
// `project`) or "damaged", last changed `daysAgo` days before now.
void writeCopy(const QString &path, const QString &kind, int daysAgo)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == u"damaged") {
        QFile garbage(path);
        garbage.open(QIODevice::WriteOnly);
        garbage.write(QByteArray(8192, 'x'));
    } else {
        data::writeNewDatabase(path, false, QDate(2026, 12, 22));
        auto database = data::Database::OpenDatabase(path);
        database->execute(QStringLiteral("DELETE FROM Projects"));
        database->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?)"),
                          { QFileInfo(path).fileName() });
    }
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo),
                     QFileDevice::FileModificationTime);
}

QString onlyProjectOf(const QString &file)
{
    auto database = data::Database::OpenDatabase(file, data::Database::Mode::ReadOnly);
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    return projects->rowCount() == 1 ? projects->valueAt(0, 0).toString() : QString();
}

} // namespace

void TestDataLocation::lostDatabaseIsRestoredFromItsNewestSoundCopy_data()
{
    // Copies as "name:kind:days ago", the answer to the question, the copy restored (empty:
    // none, the program ends) and a text the first message holds.
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("told");
    QTest::newRow("the backup of a compaction")
        << QStringList { "Codework.bck:sound:1" } << int(QMessageBox::Yes) << "Codework.bck"
        << "Restore the newest sound copy";
    QTest::newRow("the newest daily copy damaged")
        << QStringList { "Codework.bck:sound:9", "backups/Codework-2026-12-20.mdb:sound:2",
                         "backups/Codework-2026-12-21.mdb:damaged:1" }
        << int(QMessageBox::Yes) << "Codework-2026-12-20.mdb"
        << "(damaged)";
    QTest::newRow("declined") << QStringList { "backups/Codework-2026-12-20.mdb:sound:1" }
                              << int(QMessageBox::No) << ""
                              << "No ends Codework";
    QTest::newRow("only damaged copies")
        << QStringList { "Codework.bck:damaged:1", "backups/Codework-2026-12-21.mdb:damaged:2" }
        << int(QMessageBox::Yes) << ""
        << "only damaged copies";
}

// A database missing beside copies of it was lost: no new, empty database takes its place
// unasked. The user is told what lies there, and the newest sound copy is restored when asked.
void TestDataLocation::lostDatabaseIsRestoredFromItsNewestSoundCopy()
{
    QFETCH(QStringList, copies);
    QFETCH(int, answer);
    QFETCH(QString, restored);
    QFETCH(QString, told);
    const QString dataFolder = path(QStringLiteral("lost/") + QTest::currentDataTag());
    for (const QString &copy : copies) {
        const QStringList parts = copy.split(u':');
        writeCopy(QDir(dataFolder).filePath(parts.at(0)), parts.at(1), parts.at(2).toInt());
    }
    MdiFixture fixture;
    const DataLocation location = userDataLocation(dataFolder);
    fixture.services.location = location;
    fixture.services.answers = { QMessageBox::StandardButton(answer) };

    QCOMPARE(fixture.load(), !restored.isEmpty());
    QVERIFY(!fixture.services.messages.isEmpty());
    const QString first = fixture.services.messages.first().text;
    QVERIFY2(first.contains(told), qPrintable(first));
    QVERIFY2(first.contains(location.databaseFile), qPrintable(first));
    if (restored.isEmpty()) {
        QVERIFY(!QFile::exists(location.databaseFile));
        QCOMPARE(fixture.services.messageTitles().last(), QStringLiteral("LoadForm"));
        return;
    }
    QCOMPARE(fixture.services.messageTitles(), QStringList { QStringLiteral("LoadForm") });
    fixture.main.reset();
    QCOMPARE(onlyProjectOf(location.databaseFile), restored);
    QCOMPARE(QFileInfo(location.databaseFile).permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY2(fixture.services.lastStatus().contains(restored),
             qPrintable(fixture.services.lastStatus()));
    // The copies stay as they were.
    for (const QString &copy : copies) {
        QVERIFY(QFile::exists(QDir(dataFolder).filePath(copy.split(u':').first())));
    }
}

// What a writer killed midway left beside the database (a new database or an import under its
// partial name) is removed at the next start; other files stay.
void TestDataLocation::partialFilesLeftBesideTheDatabaseGo()
{
    MdiFixture fixture;
    const QDir folder(fixture.database.folder());
    const QStringList left { "Codework.mdb.partial-Ab12Cd", "Codework.mdb.partial-Ab12Cd-journal",
                             "Other.mdb.partial-zzzzzz" };
    const QStringList kept { "notes.partial-1.txt", "Codework.mdb.partial-toolongname" };
    for (const QString &name : left + kept) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("half");
    }
    QVERIFY(fixture.load());
    for (const QString &name : left) {
        QVERIFY2(!folder.exists(name), qPrintable(name));
    }
    for (const QString &name : kept) {
        QVERIFY2(folder.exists(name), qPrintable(name));
    }
}

QTEST_MAIN(TestDataLocation)
void TestDataLocation::serverDatabaseIsShownWithoutItsPassword_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << "postgresql://anna@db.example/codework"
                          << "postgresql://anna@db.example/codework";
    QTest::newRow("in the user part") << "postgresql://anna:s3cret@db.example:5433/codework"
                                      << "postgresql://anna@db.example:5433/codework";
    QTest::newRow("as a parameter")
        << "postgres://db.example/codework?user=anna&password=s3cret&sslmode=require"
        << "postgres://db.example/codework?user=anna&sslmode=require";
}

void TestDataLocation::serverDatabaseIsShownWithoutItsPassword()
{
    QFETCH(QString, uri);
    QFETCH(QString, shown);
    DataLocation location = DataLocation::inFolder(m_root.path());
    location.databaseFile = uri;
    QVERIFY(location.onServer());
    QCOMPARE(location.shownDatabase(), shown);
    QVERIFY(!location.backupsText().contains(QStringLiteral("s3cret")));
    QVERIFY(location.backupsText().contains(QStringLiteral("pg_dump")));
}

#include "tst_datalocation.moc"
