/*
 * Checks where locateData puts the database, templates and backups, and what the main window does
 * at start when the database is absent, damaged or cannot be made. The first test is a table over
 * bare paths, with no window. The others put a DataLocation into the fixture's services and then
 * call load, which has to come second because it acts on that location. A failed load is
 * recognised by its false result and a single LoadForm message.
 */
#include "MdiFixture.h"

#include "app/DataLocation.h"
#include "data/Database.h"
#include "data/Recordset.h"

#include <QDir>
#include <QFile>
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

QTEST_MAIN(TestDataLocation)
#include "tst_datalocation.moc"
