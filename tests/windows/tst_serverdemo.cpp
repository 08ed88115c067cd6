#include "MdiFixture.h"
#include "TempServer.h"

#include "data/EngineError.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

// The demo database brought to a server as a user brings a file across (codework-newdb
// --to-postgresql), then every window opened on it and gone through as a reader does: each
// opens, shows its records and closes without a failure.
class TestServerDemo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowWorksOnTheCopiedDemo();
};

void TestServerDemo::initTestCase()
{
    QVERIFY2(TempServer::shared().isRunning(), qPrintable(TempServer::shared().error()));
}

void TestServerDemo::everyWindowWorksOnTheCopiedDemo()
{
    const TempDatabase demo(true);
    const QString uri = TempServer::shared().newDatabase();
    QProcess copy;
    copy.start(QDir(QStringLiteral(CODEWORK_BIN_DIR)).filePath(QStringLiteral("codework-newdb")),
               { QStringLiteral("--to-postgresql"), uri, demo.file() });
    QVERIFY(copy.waitForFinished(120000));
    QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
             copy.readAllStandardError().constData());

    // The program folder holds the templates; the database is the copy on the server.
    MdiFixture fixture(false);
    fixture.database.installTemplates();
    DataLocation onServer = DataLocation::inFolder(fixture.database.folder());
    onServer.databaseFile = uri;
    fixture.services.location = onServer;
    // The notebook asks for its passphrase, and seals its notes on the server with it.
    fixture.services.passphraseAnswers = { QStringLiteral("a passphrase of the test"),
                                           QStringLiteral("a passphrase of the test") };
    QVERIFY(fixture.load());
    QVERIFY2(fixture.main->windowTitle().contains(uri), qPrintable(fixture.main->windowTitle()));

    const auto openings = fixture.everyWindow();
    QVERIFY(openings.size() > 20);
    for (const auto &[name, open] : openings) {
        const qsizetype before = fixture.services.messages.size();
        QString escaped;
        try {
            open();
            QApplication::processEvents();
        } catch (const data::EngineError &error) {
            escaped = error.description();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList told;
        for (qsizetype i = before; i < fixture.services.messages.size(); ++i) {
            told.append(fixture.services.messages.at(i).title + QStringLiteral(": ")
                        + fixture.services.messages.at(i).text);
        }
        QVERIFY2(escaped.isEmpty(), qPrintable(name + QStringLiteral(": ") + escaped));
        QVERIFY2(told.isEmpty(), qPrintable(name + QStringLiteral(" told: ") + told.join(u'\n')));
        fixture.main->UnloadOtherForms();
    }
}

QTEST_MAIN(TestServerDemo)
#include "tst_serverdemo.moc"
