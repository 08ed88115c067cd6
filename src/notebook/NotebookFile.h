#pragma once

#include "crypto/SealingKey.h"
#include "data/RecordSource.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace data {
class Connection;
}

namespace notebook {

// How a note is kept in the Passwords table: a marked text holding the sealed bytes.
bool isSealedText(const QVariant &stored);
QString sealedText(const crypto::SealingKey &key, const QString &note, const QString &site);

// Whether a stored text is a sealed note or what is left of one: it holds the mark anywhere, or
// begins with an altered mark or with the end of the mark followed by a long run of Base64. In
// a notebook that has a key, where every note the program writes is sealed, so is any piece of
// a sealed note: the start of the mark, the end of the mark followed by Base64, or Base64 alone,
// as a sealed note is that lost characters at its front. Such a text is a damaged note when it
// does not open, never a note kept in the clear: shown it would be garbage, and sealed as text
// it would be taken for the note.
bool looksSealed(const QString &text, bool notebookHasKey);

// A stored note opened for showing: its text, or the word that it is damaged.
struct OpenedNote
{
    QString text;
    bool damaged = false;
};
// Opens a stored note of the site. A null or empty value is an empty note; a note not in the
// sealed form (written before the notebook had a key) is shown as it is.
OpenedNote openStored(const crypto::SealingKey &key, const QVariant &stored, const QString &site);

// The notebook's store: the sites and their notes in the Passwords table, and the key record
// in the database file: the Argon2id parameters, the salt, and a sealed check value that tells
// a wrong passphrase from a right one. It works on the connection of the window's bound source
// over the sites, so that what it seals the source reads. Every query of the notebook is here,
// bound by parameters. All writes that change notes run in one transaction, so a write cut off
// half-way leaves the notes as they were.
class NotebookFile
{
public:
    // Turns a passphrase into the key; the window runs it off its own thread.
    using Derivation = std::function<std::unique_ptr<crypto::SealingKey>(
        const QString &passphrase, const QByteArray &salt, const crypto::KdfParameters &)>;
    // What the first unlocking does with notes that are sealed although the file has no key.
    enum class SealedNotes { Refuse, KeepAsTheyAre };

    // Without a derivation the key is derived on the calling thread.
    explicit NotebookFile(data::Connection &connection, Derivation derivation = {});

    // What the window's bound source reads: every site with its note.
    static data::RecordSource sites();

    // Whether the file holds a key record yet (false until it is first unlocked).
    bool hasKey() const;
    crypto::KdfParameters parameters() const;
    // The sites whose notes are sealed, or what is left of sealed notes, in a file without a
    // key record: they cannot be opened without the record that was lost.
    QStringList sealedWithoutKey() const;

    // The first unlocking: writes the key record and seals every note kept in the clear.
    // Refused when the file has a key record, and, unless told to keep them, when notes are
    // sealed already (their key record was lost).
    std::unique_ptr<crypto::SealingKey> create(const QString &passphrase,
                                               const crypto::KdfParameters &parameters,
                                               SealedNotes sealedNotes = SealedNotes::Refuse);
    // The key, or nothing when the passphrase is wrong (then nothing is changed). Notes
    // found in the clear are sealed. A key check that does not open with a passphrase that
    // opens the notes is damaged: it is written anew, and notice() says so. A key record that
    // is damaged in a way no passphrase could mend is refused with that reason.
    std::unique_ptr<crypto::SealingKey> unlock(const QString &passphrase);
    // Seals every note again under a key from the new passphrase, with a new salt, in one
    // transaction. Refused, changing nothing, when a note does not open with the current key:
    // it could never be opened again.
    std::unique_ptr<crypto::SealingKey> changePassphrase(const crypto::SealingKey &current,
                                                         const QString &newPassphrase,
                                                         const crypto::KdfParameters &parameters);

    // How many notes kept in the clear the last create or unlock sealed.
    int sealedClearNotes() const { return m_sealedClearNotes; }
    // What the last unlocking mended in the key record; empty when nothing.
    QString notice() const { return m_notice; }

private:
    struct KeyRecord
    {
        QByteArray salt;
        crypto::KdfParameters parameters;
        QByteArray check;
    };

    // A key from a new salt, and the record that lets it be derived and checked again.
    std::unique_ptr<crypto::SealingKey>
    newKey(const QString &passphrase, const crypto::KdfParameters &parameters, KeyRecord &record);
    void ensureKeyTable();
    KeyRecord readKey() const;
    void writeKey(const KeyRecord &record);
    bool checks(const crypto::SealingKey &key, const KeyRecord &record) const;
    // Whether a sealed note opens with the key; nothing when there is no sealed note.
    std::optional<bool> opensAnyNote(const crypto::SealingKey &key) const;
    int sealClearNotes(const crypto::SealingKey &key, bool notebookHadKey);
    void runSealing(const std::function<void()> &work);
    QString journalMode(const QString &mode = QString());

    data::Connection &m_connection;
    Derivation m_derive;
    int m_sealedClearNotes = 0;
    QString m_notice;
};

} // namespace notebook
