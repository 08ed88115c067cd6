#include "notebook/NotebookFile.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/EngineError.h"
#include "data/Statement.h"

#include <QCoreApplication>

#include <functional>

namespace notebook {

namespace {

const QString sealedMark = QStringLiteral("sealed:v1:");
const QString notesTable = QStringLiteral("Passwords");
const QString siteColumn = QStringLiteral("SiteName");
const QString noteColumn = QStringLiteral("Password");
const QString keyTable = QStringLiteral("NotebookKey");
// The columns of the key record, in the order the program reads and writes them.
const QStringList keyColumns = { QStringLiteral("Salt"), QStringLiteral("OpsLimit"),
                                 QStringLiteral("MemLimit"), QStringLiteral("KeyCheck") };
// What the check value seals: a fixed text under a name no site can clash with, because the
// associated data of a note is its site's name and this one is bound to the key record.
const QString checkText = QStringLiteral("Codework notebook");
const QString checkSite = QStringLiteral("\x01NotebookKey");

struct StoredNote
{
    qint64 rowid;
    QString site;
    QVariant note;
};

// The table, a column or another name of the notebook quoted for the connection's engine.
QString quoted(const data::Connection &connection, const QString &name)
{
    return connection.dialect().quoteIdentifier(name);
}

QString quotedKeyColumns(const data::Connection &connection)
{
    QStringList columns;
    for (const QString &column : keyColumns) {
        columns.append(quoted(connection, column));
    }
    return columns.join(QStringLiteral(", "));
}

QList<StoredNote> allNotes(data::Connection &connection)
{
    data::Statement query(connection,
                          QStringLiteral("SELECT %1, %2, %3 FROM %4")
                              .arg(connection.dialect().rowIdentity(),
                                   quoted(connection, siteColumn), quoted(connection, noteColumn),
                                   quoted(connection, notesTable)));
    QList<StoredNote> notes;
    while (query.step()) {
        notes.append({ query.columnInt64(0), query.column(1).toString(), query.column(2) });
    }
    return notes;
}

// What is left of a sealed note after its mark: Base64 of the nonce, the ciphertext and the
// tag, at least 56 characters whole. In a notebook without a key the notes are the user's own
// text, and only a run of 24 or more with nothing else in it (no blank, no line end, no other
// sign) is taken for such a rest: a shorter one may well be a password kept on its own.
constexpr qsizetype shortestSealedRest = 24;

// Whether the text is Base64 of at least `least` characters: letters, digits, '+' and '/', with
// at most two '=' at its end.
bool isBase64Run(QStringView text, qsizetype least)
{
    qsizetype end = text.size();
    for (int padding = 0; padding < 2 && end > 0 && text[end - 1] == u'='; ++padding) {
        --end;
    }
    if (end < least) {
        return false;
    }
    for (qsizetype at = 0; at < end; ++at) {
        const char16_t c = text[at].unicode();
        const bool base64 = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
            || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/';
        if (!base64) {
            return false;
        }
    }
    return true;
}

// A mark differing in a character or two, followed by Base64 of at least a nonce and a tag.
bool beginsWithAlteredMark(const QString &text)
{
    if (text.size() <= sealedMark.size()) {
        return false;
    }
    int differences = 0;
    for (qsizetype at = 0; at < sealedMark.size(); ++at) {
        differences += text[at] != sealedMark[at] ? 1 : 0;
    }
    if (differences > 2) {
        return false;
    }
    const auto decoded
        = QByteArray::fromBase64Encoding(QStringView(text).mid(sealedMark.size()).toLatin1(),
                                         QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() >= crypto::SealingKey::overhead();
}

// The end of the mark ("aled:v1:", "v1:", ":"), as a note that lost characters at its front
// begins, followed by a run of Base64 of at least `least` characters.
bool beginsWithEndOfMark(const QString &text, qsizetype least)
{
    for (qsizetype lost = 1; lost < sealedMark.size(); ++lost) {
        const QStringView end = QStringView(sealedMark).mid(lost);
        if (text.startsWith(end)) {
            return isBase64Run(QStringView(text).mid(end.size()), least);
        }
    }
    return false;
}

// A note kept in the clear, as every note was before the notebook had a key.
bool isClear(const StoredNote &note, bool notebookHasKey)
{
    const QString text = note.note.toString();
    return !text.isEmpty() && !looksSealed(text, notebookHasKey);
}

QString restoreAdvice()
{
    return QCoreApplication::translate(
        "NotebookFile",
        "The notes cannot be opened without it: restore the database from a "
        "backup that holds it whole (the copies in the folder \"backups\" "
        "beside the database).");
}

QString damagedRecord(const QString &what)
{
    return QCoreApplication::translate("NotebookFile",
                                       "The notebook's key record is damaged: %1. %2")
        .arg(what, restoreAdvice());
}

void writeNote(data::Connection &connection, qint64 rowid, const QString &stored)
{
    data::executeOn(connection,
                    QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                        .arg(quoted(connection, notesTable), quoted(connection, noteColumn),
                             connection.dialect().rowIdentity()),
                    { stored, rowid });
}

} // namespace

bool isSealedText(const QVariant &stored)
{
    return stored.toString().startsWith(sealedMark);
}

QString sealedText(const crypto::SealingKey &key, const QString &note, const QString &site)
{
    return sealedMark + QString::fromLatin1(key.seal(note, site).toBase64());
}

bool looksSealed(const QString &text, bool notebookHasKey)
{
    if (text.isEmpty()) {
        return false;
    }
    if (text.contains(sealedMark) || beginsWithAlteredMark(text)) {
        return true;
    }
    if (!notebookHasKey) {
        return beginsWithEndOfMark(text, shortestSealedRest);
    }
    // Every note the program writes into a notebook with a key is sealed: any piece of a
    // sealed note, however short, is what is left of one. A note kept in the clear there was
    // written by something else, and text of that kind has blanks, line ends or signs.
    return sealedMark.startsWith(text) || beginsWithEndOfMark(text, 0) || isBase64Run(text, 0);
}

OpenedNote openStored(const crypto::SealingKey &key, const QVariant &stored, const QString &site)
{
    const QString text = stored.toString();
    if (!isSealedText(text)) {
        if (looksSealed(text, true)) {
            return { QString(), true };
        }
        return { text, false };
    }
    const auto decoded
        = QByteArray::fromBase64Encoding(QStringView(text).mid(sealedMark.size()).toLatin1(),
                                         QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return { QString(), true };
    }
    const std::optional<QString> note = key.open(*decoded, site);
    if (!note) {
        return { QString(), true };
    }
    return { *note, false };
}

NotebookFile::NotebookFile(data::Connection &connection, Derivation derivation)
    : m_connection(connection)
    , m_derive(std::move(derivation))
{
    if (!m_derive) {
        m_derive = &crypto::SealingKey::derive;
    }
    // Space freed when a note is sealed or deleted is overwritten with zeros, so no old text
    // of a note stays in the file's free pages, whatever the engine was built with. A server
    // keeps its pages itself (its VACUUM reclaims them).
    if (!m_connection.isServer()) {
        data::executeOn(m_connection, QStringLiteral("PRAGMA secure_delete = ON"));
    }
}

void NotebookFile::ensureKeyTable()
{
    // A file made before the notebook was sealed has no key table; a new file has it already.
    const auto column = [&](int position, const char *type) {
        return quoted(m_connection, keyColumns[position]) + u' ' + QLatin1String(type);
    };
    data::executeOn(m_connection,
                    QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2, %3, %4, %5)")
                        .arg(quoted(m_connection, keyTable), column(0, "BLOB"),
                             column(1, "INTEGER"), column(2, "INTEGER"), column(3, "BLOB")));
}

data::RecordSource NotebookFile::sites()
{
    return data::RecordSource::wholeTable(notesTable);
}

bool NotebookFile::hasKey() const
{
    if (!m_connection.dialect().hasTable(m_connection, keyTable)) {
        return false;
    }
    data::Statement rows(
        m_connection,
        QStringLiteral("SELECT count(*) FROM %1").arg(quoted(m_connection, keyTable)));
    return rows.step() && rows.columnInt64(0) > 0;
}

QStringList NotebookFile::sealedWithoutKey() const
{
    if (hasKey()) {
        return {};
    }
    QStringList sites;
    for (const StoredNote &note : allNotes(m_connection)) {
        if (looksSealed(note.note.toString(), false)) {
            sites.append(note.site);
        }
    }
    return sites;
}

NotebookFile::KeyRecord NotebookFile::readKey() const
{
    data::Statement query(m_connection,
                          QStringLiteral("SELECT %1 FROM %2 LIMIT 1")
                              .arg(quotedKeyColumns(m_connection), quoted(m_connection, keyTable)));
    if (!query.step()) {
        throw data::EngineError(
            QCoreApplication::translate("NotebookFile", "The notebook has no key yet."));
    }
    // The program keeps one record; of several, none can be told to be the one.
    data::Statement records(
        m_connection,
        QStringLiteral("SELECT count(*) FROM %1").arg(quoted(m_connection, keyTable)));
    if (records.step() && records.columnInt64(0) > 1) {
        throw data::EngineError(damagedRecord(
            QCoreApplication::translate("NotebookFile", "it holds %1 records instead of one")
                .arg(records.columnInt64(0))));
    }
    // The record is checked before a passphrase is tried on it: what no passphrase could
    // open is told as damage, not as a wrong passphrase.
    const QVariant salt = query.column(0);
    KeyRecord record;
    record.salt = salt.toByteArray();
    record.parameters.opsLimit = quint64(query.columnInt64(1));
    record.parameters.memLimit = quint64(query.columnInt64(2));
    record.check = query.column(3).toByteArray();
    if (salt.metaType().id() != QMetaType::QByteArray
        || record.salt.size() != crypto::SealingKey::saltSize()) {
        throw data::EngineError(damagedRecord(
            QCoreApplication::translate("NotebookFile", "its salt is missing or cut")));
    }
    if (!record.parameters.isAcceptable()) {
        throw data::EngineError(damagedRecord(
            QCoreApplication::translate("NotebookFile", "its key parameters are out of range")));
    }
    return record;
}

crypto::KdfParameters NotebookFile::parameters() const
{
    return readKey().parameters;
}

void NotebookFile::writeKey(const KeyRecord &record)
{
    const QString table = quoted(m_connection, keyTable);
    data::executeOn(m_connection, QStringLiteral("DELETE FROM %1").arg(table));
    data::executeOn(m_connection,
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?)")
                        .arg(table, quotedKeyColumns(m_connection)),
                    { record.salt, qint64(record.parameters.opsLimit),
                      qint64(record.parameters.memLimit), record.check });
}

bool NotebookFile::checks(const crypto::SealingKey &key, const KeyRecord &record) const
{
    const std::optional<QString> opened = key.open(record.check, checkSite);
    return opened && *opened == checkText;
}

std::optional<bool> NotebookFile::opensAnyNote(const crypto::SealingKey &key) const
{
    std::optional<bool> opens;
    for (const StoredNote &note : allNotes(m_connection)) {
        if (isSealedText(note.note)) {
            if (!openStored(key, note.note, note.site).damaged) {
                return true;
            }
            opens = false;
        }
    }
    return opens;
}

int NotebookFile::sealClearNotes(const crypto::SealingKey &key, bool notebookHadKey)
{
    int sealed = 0;
    for (const StoredNote &note : allNotes(m_connection)) {
        if (isClear(note, notebookHadKey)) {
            writeNote(m_connection, note.rowid, sealedText(key, note.note.toString(), note.site));
            ++sealed;
        }
    }
    return sealed;
}

QString NotebookFile::journalMode(const QString &mode)
{
    // The modes are the program's own words, never outside input.
    data::Statement pragma(m_connection,
                           mode.isEmpty() ? QStringLiteral("PRAGMA journal_mode")
                                          : QStringLiteral("PRAGMA journal_mode = %1").arg(mode));
    return pragma.step() ? pragma.column(0).toString().toLower() : QString();
}

void NotebookFile::runSealing(const std::function<void()> &work)
{
    // A rollback journal holds the pages as they were, with the notes in the clear, and
    // deleting it at the end leaves them on the disk: secure_delete covers the database file,
    // not its journal. A write-ahead log holds only the pages as they become, sealed; after the
    // transaction it is copied into the file and cut to nothing, and the file's own journal
    // mode comes back. The log is as safe against a kill as the journal.
    if (m_connection.isServer()) {
        // A server's write-ahead log is its own: the sealing is one transaction there.
        data::runTransaction(m_connection, work);
        return;
    }
    const QString before = journalMode();
    const bool logged = before == u"wal" || journalMode(QStringLiteral("wal")) == u"wal";
    if (!logged) {
        // Where no write-ahead log can be had (a file system without shared memory), the
        // journal of this one transaction is kept in memory.
        journalMode(QStringLiteral("memory"));
    }
    const auto restore = [&] {
        if (logged) {
            data::Statement checkpoint(m_connection,
                                       QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            checkpoint.step();
        }
        if (before != u"wal") {
            journalMode(before);
        }
    };
    try {
        data::runTransaction(m_connection, work);
    } catch (...) {
        try {
            restore();
        } catch (const data::EngineError &) {
            // The failure of the sealing is the one to tell.
        }
        throw;
    }
    try {
        restore();
    } catch (const data::EngineError &) {
        // Another connection holding the file keeps it in write-ahead mode, which reads and
        // writes as well; what the log holds is sealed.
    }
}

std::unique_ptr<crypto::SealingKey> NotebookFile::newKey(const QString &passphrase,
                                                         const crypto::KdfParameters &parameters,
                                                         KeyRecord &record)
{
    record.salt = crypto::SealingKey::newSalt();
    record.parameters = parameters;
    std::unique_ptr<crypto::SealingKey> key = m_derive(passphrase, record.salt, parameters);
    record.check = key->seal(checkText, checkSite);
    return key;
}

std::unique_ptr<crypto::SealingKey> NotebookFile::create(const QString &passphrase,
                                                         const crypto::KdfParameters &parameters,
                                                         SealedNotes sealedNotes)
{
    m_notice.clear();
    m_sealedClearNotes = 0;
    if (hasKey()) {
        throw data::EngineError(
            QCoreApplication::translate("NotebookFile",
                                        "The notebook has a key already; a new one would "
                                        "leave its notes unreadable."));
    }
    const QStringList sealed = sealedWithoutKey();
    if (!sealed.isEmpty() && sealedNotes == SealedNotes::Refuse) {
        throw data::EngineError(
            QCoreApplication::translate("NotebookFile",
                                        "The notebook's key record is missing, but the "
                                        "notes of %1 are sealed. %2")
                .arg(sealed.join(QStringLiteral(", ")), restoreAdvice()));
    }
    KeyRecord record;
    std::unique_ptr<crypto::SealingKey> key = newKey(passphrase, parameters, record);
    int sealedNow = 0;
    runSealing([&] {
        ensureKeyTable();
        writeKey(record);
        sealedNow = sealClearNotes(*key, false);
    });
    m_sealedClearNotes = sealedNow;
    return key;
}

std::unique_ptr<crypto::SealingKey> NotebookFile::unlock(const QString &passphrase)
{
    m_notice.clear();
    m_sealedClearNotes = 0;
    const KeyRecord record = readKey();
    std::unique_ptr<crypto::SealingKey> key = m_derive(passphrase, record.salt, record.parameters);
    if (!checks(*key, record)) {
        // A note opening proves the passphrase right, then the check is what is damaged;
        // sealed notes that all stay shut prove it wrong.
        const std::optional<bool> opens = opensAnyNote(*key);
        if (!opens) {
            if (record.check.size() != crypto::SealingKey::overhead() + checkText.toUtf8().size()) {
                throw data::EngineError(damagedRecord(QCoreApplication::translate(
                    "NotebookFile",
                    "its key check is cut or lengthened, and no note tells "
                    "whether the passphrase is right")));
            }
            return nullptr;
        }
        if (!*opens) {
            return nullptr;
        }
        KeyRecord mended = record;
        mended.check = key->seal(checkText, checkSite);
        data::runTransaction(m_connection, [&] { writeKey(mended); });
        m_notice = QCoreApplication::translate(
            "NotebookFile",
            "The notebook's key check was damaged. The passphrase opens "
            "the notes, so the check was written anew.");
    }
    bool anyClear = false;
    for (const StoredNote &note : allNotes(m_connection)) {
        anyClear = anyClear || isClear(note, true);
    }
    if (anyClear) {
        int sealedNow = 0;
        runSealing([&] { sealedNow = sealClearNotes(*key, true); });
        m_sealedClearNotes = sealedNow;
    }
    return key;
}

std::unique_ptr<crypto::SealingKey>
NotebookFile::changePassphrase(const crypto::SealingKey &current, const QString &newPassphrase,
                               const crypto::KdfParameters &parameters)
{
    QList<StoredNote> notes = allNotes(m_connection);
    QStringList damaged;
    for (StoredNote &note : notes) {
        OpenedNote opened = openStored(current, note.note, note.site);
        if (opened.damaged) {
            damaged.append(note.site);
        }
        note.note = opened.text;
    }
    if (!damaged.isEmpty()) {
        throw data::EngineError(
            QCoreApplication::translate("NotebookFile",
                                        "The passphrase was not changed: the notes of %1 "
                                        "are damaged and could never be opened again.")
                .arg(damaged.join(QStringLiteral(", "))));
    }
    KeyRecord record;
    std::unique_ptr<crypto::SealingKey> key = newKey(newPassphrase, parameters, record);
    data::runTransaction(m_connection, [&] {
        writeKey(record);
        for (StoredNote &note : notes) {
            QString text = note.note.toString();
            if (!text.isEmpty()) {
                writeNote(m_connection, note.rowid, sealedText(*key, text, note.site));
            }
        }
    });
    return key;
}

} // namespace notebook
