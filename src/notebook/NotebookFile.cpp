#include "notebook/NotebookFile.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Statement.h"

#include <functional>

namespace notebook {

namespace {

const QString sealedMark = QStringLiteral("sealed:v1:");
const QString keyTable = QStringLiteral("NotebookKey");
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

QList<StoredNote> allNotes(data::Connection &connection)
{
    data::Statement query(connection,
                          QStringLiteral("SELECT rowid, \"SiteName\", \"Password\" FROM "
                                         "\"Passwords\""));
    QList<StoredNote> notes;
    while (query.step()) {
        notes.append({ query.columnInt64(0), query.column(1).toString(), query.column(2) });
    }
    return notes;
}

// A text that is a sealed note whose mark was altered: a mark differing in a character or two,
// followed by Base64 of at least a nonce and a tag. Such a note is damaged, not a note kept in
// the clear: shown as text it would be garbage, and sealed as text it would be lost for good.
bool looksLikeDamagedSealedText(const QString &text)
{
    if (text.size() <= sealedMark.size() || text.startsWith(sealedMark)) {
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

// A note kept in the clear, as every note was before the notebook had a key.
bool isClear(const StoredNote &note)
{
    const QString text = note.note.toString();
    return !text.isEmpty() && !isSealedText(text) && !looksLikeDamagedSealedText(text);
}

void writeNote(data::Connection &connection, qint64 rowid, const QString &stored)
{
    data::executeOn(connection,
                    QStringLiteral("UPDATE \"Passwords\" SET \"Password\" = ? WHERE rowid = ?"),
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

OpenedNote openStored(const crypto::SealingKey &key, const QVariant &stored, const QString &site)
{
    const QString text = stored.toString();
    if (!isSealedText(text)) {
        if (looksLikeDamagedSealedText(text)) {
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

NotebookFile::NotebookFile(data::Connection &connection)
    : m_connection(connection)
{
    // Space freed when a note is sealed or deleted is overwritten with zeros, so no old text
    // of a note stays in the file's free pages, whatever the engine was built with.
    data::executeOn(m_connection, QStringLiteral("PRAGMA secure_delete = ON"));
}

void NotebookFile::ensureKeyTable()
{
    // A file made before the notebook was sealed has no key table; a new file has it already.
    data::executeOn(m_connection,
                    QStringLiteral("CREATE TABLE IF NOT EXISTS \"NotebookKey\" (\"Salt\" BLOB, "
                                   "\"OpsLimit\" INTEGER, \"MemLimit\" INTEGER, \"KeyCheck\" "
                                   "BLOB)"));
}

bool NotebookFile::hasKey() const
{
    if (!m_connection.dialect().hasTable(m_connection, keyTable)) {
        return false;
    }
    data::Statement rows(m_connection, QStringLiteral("SELECT count(*) FROM \"NotebookKey\""));
    return rows.step() && rows.columnInt64(0) > 0;
}

NotebookFile::KeyRecord NotebookFile::readKey() const
{
    data::Statement query(m_connection,
                          QStringLiteral("SELECT \"Salt\", \"OpsLimit\", \"MemLimit\", "
                                         "\"KeyCheck\" FROM \"NotebookKey\" LIMIT 1"));
    if (!query.step()) {
        throw data::EngineError(QStringLiteral("The notebook has no key yet."));
    }
    KeyRecord record;
    record.salt = query.column(0).toByteArray();
    record.parameters.opsLimit = quint64(query.columnInt64(1));
    record.parameters.memLimit = quint64(query.columnInt64(2));
    record.check = query.column(3).toByteArray();
    if (!record.parameters.isAcceptable()) {
        throw data::EngineError(QStringLiteral("The notebook's key record is damaged: its key "
                                               "parameters are out of range."));
    }
    return record;
}

crypto::KdfParameters NotebookFile::parameters() const
{
    return readKey().parameters;
}

void NotebookFile::writeKey(const KeyRecord &record)
{
    data::executeOn(m_connection, QStringLiteral("DELETE FROM \"NotebookKey\""));
    data::executeOn(m_connection,
                    QStringLiteral("INSERT INTO \"NotebookKey\" (\"Salt\", \"OpsLimit\", "
                                   "\"MemLimit\", \"KeyCheck\") VALUES (?, ?, ?, ?)"),
                    { record.salt, qint64(record.parameters.opsLimit),
                      qint64(record.parameters.memLimit), record.check });
}

bool NotebookFile::checks(const crypto::SealingKey &key, const KeyRecord &record) const
{
    const std::optional<QString> opened = key.open(record.check, checkSite);
    return opened && *opened == checkText;
}

void NotebookFile::sealClearNotes(const crypto::SealingKey &key)
{
    for (const StoredNote &note : allNotes(m_connection)) {
        if (isClear(note)) {
            writeNote(m_connection, note.rowid, sealedText(key, note.note.toString(), note.site));
        }
    }
}

std::unique_ptr<crypto::SealingKey> NotebookFile::newKey(const QString &passphrase,
                                                         const crypto::KdfParameters &parameters,
                                                         KeyRecord &record)
{
    record.salt = crypto::SealingKey::newSalt();
    record.parameters = parameters;
    std::unique_ptr<crypto::SealingKey> key
        = crypto::SealingKey::derive(passphrase, record.salt, parameters);
    record.check = key->seal(checkText, checkSite);
    return key;
}

std::unique_ptr<crypto::SealingKey> NotebookFile::create(const QString &passphrase,
                                                         const crypto::KdfParameters &parameters)
{
    KeyRecord record;
    std::unique_ptr<crypto::SealingKey> key = newKey(passphrase, parameters, record);
    data::runTransaction(m_connection, [&] {
        ensureKeyTable();
        writeKey(record);
        sealClearNotes(*key);
    });
    return key;
}

std::unique_ptr<crypto::SealingKey> NotebookFile::unlock(const QString &passphrase)
{
    const KeyRecord record = readKey();
    std::unique_ptr<crypto::SealingKey> key
        = crypto::SealingKey::derive(passphrase, record.salt, record.parameters);
    if (!checks(*key, record)) {
        return nullptr;
    }
    bool anyClear = false;
    for (const StoredNote &note : allNotes(m_connection)) {
        anyClear = anyClear || isClear(note);
    }
    if (anyClear) {
        data::runTransaction(m_connection, [&] { sealClearNotes(*key); });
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
        throw data::EngineError(QStringLiteral("The passphrase was not changed: the notes of %1 "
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
