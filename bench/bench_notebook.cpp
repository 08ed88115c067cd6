// Unlocking the site notebook with the parameters a new notebook gets, against the bare
// key derivation with the same parameters; opening every note of 1,000 sites through the
// program's layers, against a raw SQLite walk that opens the same notes with libsodium; and
// the time from choosing "Passwords" until the first note shows, on a notebook whose key costs
// next to nothing to derive, which is the opening after unlocking.

#include "MedianReporter.h"
#include "QuietServices.h"

#include "app/WindowRegistry.h"
#include "app/frmMDI.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "notebook/NotebookFile.h"
#include "notebook/NotebookWindows.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sodium.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

// This is both the number of rows written and the number each walk over the notes must open, so a
// note that fails to open turns into an error instead of a faster time.
constexpr int sites = 1000;
const QString passphrase = QStringLiteral("harbour lights at dusk");

// A notebook of 1,000 sites with several lines of notes each, sealed under the standard
// parameters, or under the cheapest ones the library takes, so that opening the window on it
// costs what opening costs after unlocking; each made once.
QString notebookFile(bool cheapKey = false)
{
    static QTemporaryDir folder;
    static QString made[2];
    // The reference points into the static array, so setting the path below also marks this
    // variant as made. An empty string means not made yet.
    QString &file = made[cheapKey ? 1 : 0];
    if (!file.isEmpty()) {
        return file;
    }
    // Both variants use the same file name, so each gets a folder of its own, "0" or "1". The
    // window benchmark passes on the folder, not the file.
    QDir().mkpath(folder.filePath(QString::number(int(cheapKey))));
    file = folder.filePath(QStringLiteral("%1/Codework.mdb").arg(int(cheapKey)));
    data::writeNewDatabase(file, false, QDate(2026, 12, 22));
    auto database = data::Database::OpenDatabase(file);
    // One transaction around all the inserts spares a commit for each row.
    database->transaction([&] {
        for (int site = 0; site < sites; ++site) {
            // Site 7 becomes "Site 0007" with the password 55433, so names have one width and the
            // notes differ from each other.
            database->execute(QStringLiteral("INSERT INTO Passwords VALUES (?, ?)"),
                              { QStringLiteral("Site %1").arg(site, 4, 10, QChar(u'0')),
                                QStringLiteral("user: someone%1@example.com\npassword: %2\n"
                                               "security question: the first school's name")
                                    .arg(site)
                                    .arg(site * 7919) });
        }
    });
    // The notes went in as plain text, so this has to come after the inserts: the benchmarks
    // expect to find sealed text in the Password column.
    notebook::NotebookFile(*database->connection())
        .create(passphrase,
                cheapKey ? crypto::KdfParameters { 1, 8192 } : crypto::KdfParameters::standard());
    return file;
}

// Without a key row the salt stays empty and both limits stay 0, which libsodium refuses as too
// low, so the derivation fails instead of giving a key.
struct KeyRow
{
    QByteArray salt;
    quint64 opsLimit = 0;
    quint64 memLimit = 0;
};

KeyRow keyRow(sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Salt, OpsLimit, MemLimit FROM NotebookKey", -1, &statement,
                       nullptr);
    KeyRow row;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // The bytes are copied because SQLite's pointer to the blob ends with the statement.
        row.salt = QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, 0)),
                              sqlite3_column_bytes(statement, 0));
        row.opsLimit = quint64(sqlite3_column_int64(statement, 1));
        row.memLimit = quint64(sqlite3_column_int64(statement, 2));
    }
    sqlite3_finalize(statement);
    return row;
}

// The key derived with the bare library from the passphrase and the file's key row.
bool rawDerive(unsigned char *key, const KeyRow &row)
{
    const QByteArray typed = passphrase.toUtf8();
    // The key buffer must hold KEYBYTES bytes. No salt length is passed: libsodium reads
    // crypto_pwhash_SALTBYTES from the pointer, so the stored salt must have that size. The memory
    // limit is in bytes.
    return crypto_pwhash(key, crypto_aead_xchacha20poly1305_ietf_KEYBYTES, typed.constData(),
                         quint64(typed.size()),
                         reinterpret_cast<const unsigned char *>(row.salt.constData()),
                         row.opsLimit, size_t(row.memLimit), crypto_pwhash_ALG_ARGON2ID13)
        == 0;
}

void rawUnlock(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(notebookFile()).constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    // The key row is read and the connection closed before the loop, so the derivation alone is
    // timed.
    const KeyRow row = keyRow(db);
    sqlite3_close(db);
    unsigned char key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    for (auto _ : state) {
        if (!rawDerive(key, row)) {
            state.SkipWithError("no memory for the derivation");
        }
        benchmark::DoNotOptimize(key[0]);
    }
}

void unlock(benchmark::State &state)
{
    // Opening the database stays outside the loop, as in the raw benchmark, so the ratio shows
    // what unlock adds to the derivation.
    auto database = data::Database::OpenDatabase(notebookFile());
    notebook::NotebookFile file(*database->connection());
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.unlock(passphrase));
    }
}

// Every note read and opened: the SQLite walk and libsodium with nothing between them.
void rawOpenAll(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(notebookFile()).constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    const KeyRow row = keyRow(db);
    unsigned char rawKey[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    // The key is derived once before the loop, since this benchmark times reading and decrypting
    // only.
    if (!rawDerive(rawKey, row)) {
        state.SkipWithError("no memory for the derivation");
    }
    // The mark is plain text in front of the base64: 7 characters for "sealed:" and 3 for "v1:".
    // It has to be cut off before decoding.
    constexpr int mark = 10; // "sealed:v1:"
    constexpr int nonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        // The query is prepared anew in each iteration, to match the recordset that openAll opens
        // anew each time.
        sqlite3_prepare_v2(db, "SELECT SiteName, Password FROM Passwords", -1, &statement, nullptr);
        int opened = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto *site = sqlite3_column_text(statement, 0);
            const int siteBytes = sqlite3_column_bytes(statement, 0);
            const QByteArray sealed = QByteArray::fromBase64(
                QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)) + mark,
                           sqlite3_column_bytes(statement, 1) - mark));
            // Decoded, a note is a 24-byte nonce, the ciphertext and a 16-byte tag. A buffer of
            // the whole size is therefore 40 bytes more than the text needs: 140 sealed bytes give
            // 100 bytes of text, and length says how many count.
            QByteArray plain(sealed.size(), Qt::Uninitialized);
            unsigned long long length = 0;
            const auto *in = reinterpret_cast<const unsigned char *>(sealed.constData());
            // The site name is the associated data, so a note opens only with the name it was
            // sealed under. The result is 0 only if the tag matches.
            if (crypto_aead_xchacha20poly1305_ietf_decrypt(
                    reinterpret_cast<unsigned char *>(plain.data()), &length, nullptr, in + nonce,
                    quint64(sealed.size() - nonce), site, quint64(siteBytes), in, rawKey)
                == 0) {
                benchmark::DoNotOptimize(QString::fromUtf8(plain.constData(), qsizetype(length)));
                ++opened;
            }
        }
        sqlite3_finalize(statement);
        if (opened != sites) {
            state.SkipWithError("a note did not open");
        }
    }
    sqlite3_close(db);
}

void openAll(benchmark::State &state)
{
    auto database = data::Database::OpenDatabase(notebookFile());
    // Unlocked once before the loop, so the cost of the derivation stays out of the time per walk.
    const auto key = notebook::NotebookFile(*database->connection()).unlock(passphrase);
    for (auto _ : state) {
        auto notes = database->OpenRecordset(QStringLiteral("Passwords"));
        const int site = notes->fieldPosition(QStringLiteral("SiteName"));
        const int note = notes->fieldPosition(QStringLiteral("Password"));
        int opened = 0;
        for (int row = 0; row < notes->rowCount(); ++row) {
            // The site name goes along with the stored value because it is part of what the seal
            // is checked against.
            const notebook::OpenedNote shown = notebook::openStored(
                *key, notes->valueAt(row, note), notes->valueAt(row, site).toString());
            opened += shown.damaged ? 0 : 1;
            benchmark::DoNotOptimize(shown.text);
        }
        if (opened != sites) {
            state.SkipWithError("a note did not open");
        }
    }
}

// From choosing "Passwords" (the passphrase answered at once) until the first note shows, on
// the notebook whose key costs next to nothing to derive.
void openWindow(benchmark::State &state)
{
    class AnsweringServices : public QuietServices
    {
    public:
        using QuietServices::QuietServices;
        std::optional<QString> passphrase(QWidget *, PassphraseRequest) override
        {
            // The scope operator is needed: the bare name would find this method, not the
            // constant.
            return ::passphrase;
        }
    } services(QFileInfo(notebookFile(true)).absolutePath());
    // Declared before the main window so that it is destroyed after it.
    WindowRegistry windows;
    registerNotebookWindows(windows);
    frmMDI main(services, windows);
    main.load();
    main.resize(1200, 800);
    main.show();
    for (auto _ : state) {
        main.onMenuItemClick(3, 1);
        // No event loop runs between the menu call and this search, so the window must be built
        // and filled when the handler returns.
        auto *notes = main.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        if (!notes || notes->toPlainText().isEmpty()) {
            state.SkipWithError("the notebook did not open");
            break;
        }
        // Paints at once instead of queueing an update, so the painting falls within the measured
        // time.
        notes->repaint();
        state.PauseTiming();
        main.UnloadOtherForms();
        // No event loop runs here, so objects given to deleteLater would stay alive, and the next
        // search could find the old text box. The clock is stopped meanwhile.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

// Repeated and interleaved, so that the ratios of the medians can be quoted.
BENCHMARK(rawUnlock)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
// Three iterations in five repetitions make 15 derivations for each side; the count is fixed
// because each one is slow by design.
BENCHMARK(unlock)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(openWindow)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(rawOpenAll)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(openAll)->Unit(benchmark::kMillisecond)->Repetitions(10);

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Has to precede other libsodium calls. It returns 1 if the library was already set up, so
    // only a negative result is a failure.
    if (sodium_init() < 0) {
        return 1;
    }
    const crypto::KdfParameters parameters = crypto::KdfParameters::standard();
    // The shift turns bytes into MiB: 67108864 would print as 64.
    std::printf("Argon2id: %llu passes, %llu MiB; %d sites\n",
                static_cast<unsigned long long>(parameters.opsLimit),
                static_cast<unsigned long long>(parameters.memLimit >> 20), sites);
    notebookFile();
    notebookFile(true);
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions. The medians are in seconds, hence the factor
    // 1e3 when printing.
    const double rawKey = reporter.median("rawUnlock");
    const double unlocking = reporter.median("unlock");
    const double window = reporter.median("openWindow");
    const double rawNotes = reporter.median("rawOpenAll");
    const double notes = reporter.median("openAll");
    const Ratio unlockRatio = reporter.ratio("unlock", "rawUnlock");
    const Ratio notesRatio = reporter.ratio("openAll", "rawOpenAll");
    if (unlockRatio.measured() && window > 0) {
        std::printf("\nunlocking: %.0f ms (bare derivation %.0f ms, ratio of medians %s; "
                    "wanted 300 to 1000 ms)\n",
                    unlocking * 1e3, rawKey * 1e3, unlockRatio.text().c_str());
        std::printf("opening the notebook of %d sites after unlocking: %.1f ms (wanted under 50 "
                    "ms)\n",
                    sites, window * 1e3);
    }
    // Tested apart from the unlocking figures, so a run filtered to the two note walks still
    // prints its line.
    if (notesRatio.measured()) {
        std::printf("opening all %d notes: %.1f ms; raw walk %.1f ms; ratio of medians %s\n", sites,
                    notes * 1e3, rawNotes * 1e3, notesRatio.text().c_str());
    }
    benchmark::Shutdown();
    return 0;
}
