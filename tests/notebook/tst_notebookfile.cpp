#include "TempDatabase.h"

#include "data/Database.h"
#include "data/Statement.h"
#include "notebook/NotebookFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using crypto::KdfParameters;
using crypto::SealingKey;
using notebook::NotebookFile;

namespace {

const KdfParameters light { 1, 8192 };
const QString passphrase = QStringLiteral("harbour lights at dusk");

// The notes of the demo file, kept in the clear until the notebook is first unlocked.
const QStringList demoNotes = { QStringLiteral("user: nordlys\nnotes: renew in March"),
                                QStringLiteral("customer no. 123456\nkey card in the safe") };

struct Site
{
    QString name;
    QVariant stored;
};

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
        if (opened.damaged || !notebook::isSealedText(site.stored)) {
            return {};
        }
        notes.append(opened.text);
    }
    return notes;
}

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

} // namespace

// The notebook's key record in the file: first unlocking, unlocking, changing the passphrase,
// and what a damaged note, hostile parameters or a killed write do.
class TestNotebookFile : public QObject
{
    Q_OBJECT
private slots:
    void firstUnlockSealsEveryNoteAndLeavesNoTextInTheFile();
    void wrongPassphraseChangesNothing();
    void noteWrittenInTheClearLaterIsSealedOnUnlock();
    void changedPassphraseSealsEveryNoteAgain();
    void damagedOrMovedNoteIsRefusedAndBlocksAChange_data();
    void damagedOrMovedNoteIsRefusedAndBlocksAChange();
    void parametersOutOfRangeAreRefused();
    void killedChangeLeavesEveryNoteReadable();
};

void TestNotebookFile::firstUnlockSealsEveryNoteAndLeavesNoTextInTheFile()
{
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile file(*database->connection());
        QVERIFY(!file.hasKey());
        const auto key = file.create(passphrase, light);
        QVERIFY(file.hasKey());
        QCOMPARE(file.parameters().memLimit, light.memLimit);
        QCOMPARE(openedNotes(*database->connection(), *key), demoNotes);
    }
    // Every byte of the folder: the file, and any journal left beside it.
    const QByteArray bytes = fileBytes(db.folder());
    for (const QString &note : demoNotes) {
        for (const QString &line : note.split(QLatin1Char('\n'))) {
            QVERIFY2(!bytes.contains(line.toUtf8()), qPrintable(line));
            QVERIFY2(!bytes.contains(
                         QByteArray(reinterpret_cast<const char *>(line.utf16()), line.size() * 2)),
                     qPrintable(line));
        }
    }
    QVERIFY(!bytes.contains(passphrase.toUtf8()));
}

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
    const QList<Site> before = sites(*database->connection());
    const QString changed = QStringLiteral("quiet fjord in winter");
    const auto key = file.changePassphrase(*old, changed, light);
    QVERIFY(!file.unlock(passphrase));
    QVERIFY(file.unlock(changed));
    QCOMPARE(openedNotes(*database->connection(), *key), demoNotes);
    const QList<Site> after = sites(*database->connection());
    for (int row = 0; row < before.size(); ++row) {
        QVERIFY(before[row].stored != after[row].stored);
    }
}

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
    QTest::newRow("cut short") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 1, 30) "
        "WHERE SiteName = 'Bank'");
    QTest::newRow("altered mark") << QStringLiteral(
        "UPDATE Passwords SET Password = substr(Password, 1, 2) || 'X' || substr(Password, 4) "
        "WHERE SiteName = 'Bank'");
    QTest::newRow("not Base64") << QStringLiteral(
        "UPDATE Passwords SET Password = 'sealed:v1:***' WHERE SiteName = 'Bank'");
    QTest::newRow("moved from another site")
        << QStringLiteral("UPDATE Passwords SET Password = (SELECT Password FROM Passwords "
                          "WHERE SiteName = 'Domain registrar') WHERE SiteName = 'Bank'");
}

void TestNotebookFile::damagedOrMovedNoteIsRefusedAndBlocksAChange()
{
    QFETCH(QString, damage);
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    db.exec(damage);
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
        QVERIFY(!notebook::openStored(*key, stored[0].stored, stored[0].name).damaged);
        try {
            file.changePassphrase(*key, QStringLiteral("another one"), light);
            QFAIL("a notebook with a damaged note took a new passphrase");
        } catch (const std::exception &refusal) {
            QVERIFY(QString::fromUtf8(refusal.what()).contains(QStringLiteral("Bank")));
        }
    }
    QCOMPARE(db.digest(), before);
}

void TestNotebookFile::parametersOutOfRangeAreRefused()
{
    TempDatabase db(true);
    {
        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    db.exec(QStringLiteral("UPDATE NotebookKey SET MemLimit = 1099511627776"));
    auto database = data::Database::OpenDatabase(db.file());
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             NotebookFile(*database->connection()).unlock(passphrase));
}

void TestNotebookFile::killedChangeLeavesEveryNoteReadable()
{
    TempDatabase db(false);
    QStringList notes;
    {
        auto database = data::Database::OpenDatabase(db.file());
        database->transaction([&] {
            for (int site = 0; site < 3000; ++site) {
                notes.append(QStringLiteral("login %1\npassword %2").arg(site).arg(site * 7919));
                database->execute(QStringLiteral("INSERT INTO \"Passwords\" VALUES (?, ?)"),
                                  { QStringLiteral("site %1").arg(site), notes.last() });
            }
        });
        NotebookFile(*database->connection()).create(passphrase, light);
    }
    const QStringList passphrases = { passphrase, QStringLiteral("the other passphrase") };
    int current = 0;
    // The write is killed at different points: before it starts, within it, after it.
    for (const int delay : { 0, 1, 3, 6, 10, 20, 40, 400 }) {
        const pid_t writer = fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            auto database = data::Database::OpenDatabase(db.file());
            NotebookFile file(*database->connection());
            const auto key = file.unlock(passphrases[current]);
            file.changePassphrase(*key, passphrases[1 - current], light);
            _exit(0);
        }
        QTest::qSleep(delay);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        auto database = data::Database::OpenDatabase(db.file());
        NotebookFile file(*database->connection());
        auto key = file.unlock(passphrases[current]);
        if (!key) {
            current = 1 - current;
            key = file.unlock(passphrases[current]);
        }
        QVERIFY2(key, qPrintable(QString::number(delay)));
        QCOMPARE(openedNotes(*database->connection(), *key), notes);
    }
}

QTEST_MAIN(TestNotebookFile)
#include "tst_notebookfile.moc"
