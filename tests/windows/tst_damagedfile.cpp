#include "MdiFixture.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Statement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The pages of a table or index of the file, as the engine's page statistics give them: the
// root page first, then the others in the order of the tree.
QList<qint64> pagesOf(const TempDatabase &database, const QString &name, const QString &kind)
{
    auto connection = data::Database::OpenDatabase(database.file());
    data::Statement statement(*connection->connection(),
                              QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND "
                                             "pagetype = ? ORDER BY path"));
    statement.bind(1, name);
    statement.bind(2, kind);
    QList<qint64> pages;
    while (statement.step()) {
        pages.append(statement.column(0).toLongLong());
    }
    return pages;
}

// Each table (but the one-row settings) grows to many pages: its rows copied forty times, with
// keys made unique and long texts on every tenth copy, so that rows, columns and long values
// are read from pages of their own, as in a file after years of use.
void enlarge(const TempDatabase &database)
{
    auto connection = data::Database::OpenDatabase(database.file());
    QStringList tables;
    {
        data::Statement statement(*connection->connection(),
                                  QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                 "'table' AND name NOT LIKE 'sqlite_%' AND name "
                                                 "<> 'User'"));
        while (statement.step()) {
            tables.append(statement.column(0).toString());
        }
    }
    for (const QString &table : tables) {
        QStringList columns;
        QStringList values;
        {
            data::Statement info(*connection->connection(),
                                 QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
            while (info.step()) {
                const QString name = QStringLiteral("\"%1\"").arg(info.column(1).toString());
                const QString type = info.column(2).toString();
                const bool key = info.column(5).toInt() > 0;
                if (key && type == QStringLiteral("INTEGER")) {
                    continue;
                }
                columns.append(name);
                if (key) {
                    values.append(name + QStringLiteral(" || ' ' || :copy"));
                } else if (type == QStringLiteral("TEXT")) {
                    values.append(QStringLiteral("CASE WHEN :copy % 10 = 0 THEN %1 || "
                                                 "printf('%.3000c', '.') ELSE %1 END")
                                      .arg(name));
                } else {
                    values.append(name);
                }
            }
        }
        qint64 last = 0;
        {
            data::Statement count(*connection->connection(),
                                  QStringLiteral("SELECT max(rowid) FROM \"%1\"").arg(table));
            last = count.step() ? count.column(0).toLongLong() : 0;
        }
        const QString sql = QStringLiteral("INSERT OR IGNORE INTO \"%1\" (%2) SELECT %3 FROM "
                                           "\"%1\" WHERE rowid <= %4")
                                .arg(table, columns.join(QStringLiteral(", ")),
                                     values.join(QStringLiteral(", ")), QString::number(last));
        for (int copy = 1; copy <= 40; ++copy) {
            QString one = sql;
            one.replace(QStringLiteral(":copy"), QString::number(copy));
            connection->execute(one);
        }
    }
}

// Damages one page: all of it, or bytes here and there in its second half, where the values
// of a page's rows lie, so that its rows are found and their values are not.
void damagePage(const QString &path, qint64 page, bool whole)
{
    const qint64 pageSize = 4096;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek((page - 1) * pageSize));
    QByteArray bytes = file.read(pageSize);
    for (int i = whole ? 0 : int(pageSize) / 2; i < bytes.size(); i += whole ? 1 : 61) {
        bytes[i] = whole ? char((i * 37 + page * 11) & 0xff) : char(bytes[i] ^ 0x5a);
    }
    QVERIFY(file.seek((page - 1) * pageSize));
    file.write(bytes);
}

// The engine's descriptions of a file that cannot be read.
bool isUnreadable(const QString &description)
{
    return description.startsWith(QStringLiteral("The database file is damaged"))
        || description.startsWith(QStringLiteral("The database file could not be read"));
}

// Changes 1 to 64 bytes past the file's header, chosen by the seed.
void changeBytes(const QString &path, quint32 seed)
{
    QRandomGenerator random { seed };
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const int changes = 1 + int(random.bounded(64));
    for (int i = 0; i < changes; ++i) {
        const qsizetype at = 100 + random.bounded(qint64(bytes.size() - 100));
        bytes[at] = char(random.bounded(256));
    }
    QVERIFY(file.seek(0));
    file.write(bytes);
}

QStringList s_skipped;
QtMessageHandler s_previousHandler = nullptr;

void collectSkipped(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && QByteArray(context.category) == "codework.skipped") {
        s_skipped.append(text);
        return;
    }
    s_previousHandler(type, context, text);
}

} // namespace

// Every window opened on a database file damaged in one place, and gone through as a reader
// does: no failure leaves a handler (in the program that ends it), and what a window could not
// read is told in a box of its own, never only skipped.
class TestDamagedFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_template = std::make_unique<TempDatabase>(true);
        enlarge(*m_template);
        QLoggingCategory::setFilterRules(QStringLiteral("codework.skipped.debug=true"));
        s_previousHandler = qInstallMessageHandler(collectSkipped);
    }
    void everyWindowOnADamagedFile_data();
    void everyWindowOnADamagedFile();

private:
    std::unique_ptr<TempDatabase> m_template;
};

void TestDamagedFile::everyWindowOnADamagedFile_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("whole");
    const TempDatabase &demo = *m_template;
    auto connection = data::Database::OpenDatabase(demo.file());
    data::Statement statement(*connection->connection(),
                              QStringLiteral("SELECT name FROM sqlite_master WHERE type IN "
                                             "('table', 'index') AND name NOT LIKE 'sqlite_%' "
                                             "ORDER BY name"));
    while (statement.step()) {
        const QString name = statement.column(0).toString();
        for (const QString &kind :
             { QStringLiteral("internal"), QStringLiteral("leaf"), QStringLiteral("overflow") }) {
            // The first page of each kind made unreadable; the values of a leaf in the middle,
            // read only when shown, garbled.
            const int count = int(pagesOf(demo, name, kind).size());
            if (count > 0) {
                QTest::addRow("%s, %s page 1 of %d", qPrintable(name), qPrintable(kind), count)
                    << name << kind << 0 << true;
            }
            if (count > 0 && kind == QStringLiteral("leaf")) {
                QTest::addRow("%s, values of leaf %d of %d", qPrintable(name), count / 2 + 1, count)
                    << name << kind << count / 2 << false;
            }
        }
    }
    // Bytes changed here and there, as a failing disk does: these choices garble values that
    // only a chosen language, customer or country reads.
    for (int seed : { 35, 138 }) {
        QTest::addRow("bytes changed, choice %d", seed) << QString() << QString() << seed << false;
    }
}

void TestDamagedFile::everyWindowOnADamagedFile()
{
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(int, which);
    QFETCH(bool, whole);
    MdiFixture fixture;
    QFile::remove(fixture.database.file());
    QVERIFY(QFile::copy(m_template->file(), fixture.database.file()));
    QFile::setPermissions(fixture.database.file(), QFile::ReadOwner | QFile::WriteOwner);
    if (object.isEmpty()) {
        changeBytes(fixture.database.file(), quint32(which));
    } else {
        const QList<qint64> pages = pagesOf(*m_template, object, kind);
        QVERIFY(which < pages.size());
        damagePage(fixture.database.file(), pages.at(which), whole);
    }
    if (!fixture.load()) {
        QVERIFY(!fixture.services.messages.isEmpty());
        return;
    }
    const auto openings = fixture.everyWindow();
    for (const auto &[name, open] : openings) {
        const qsizetype before = fixture.services.messages.size();
        s_skipped.clear();
        QString escaped;
        try {
            open();
            QApplication::processEvents();
        } catch (const data::EngineError &error) {
            escaped = error.description();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the window could not read is told by the window itself, beyond the damage
        // report of the main window's check of the file.
        QStringList told;
        for (qsizetype i = before; i < fixture.services.messages.size(); ++i) {
            const RecordingServices::Message &message = fixture.services.messages.at(i);
            if (message.title != QApplication::applicationDisplayName()) {
                told.append(message.text);
            }
        }
        QStringList unheard;
        for (const QString &skipped : std::as_const(s_skipped)) {
            if (isUnreadable(skipped.section(QStringLiteral(" skipped: "), 1))) {
                unheard.append(skipped);
            }
        }
        QVERIFY2(escaped.isEmpty(), qPrintable(name + QStringLiteral(": ") + escaped));
        QVERIFY2(unheard.isEmpty() || !told.isEmpty(),
                 qPrintable(name + QStringLiteral(" told nothing of: ") + unheard.join(u'\n')));
        fixture.main->UnloadOtherForms();
    }
}

QTEST_MAIN(TestDamagedFile)
#include "tst_damagedfile.moc"
