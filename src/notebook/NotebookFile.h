#pragma once

#include "crypto/SealingKey.h"

#include <QStringList>
#include <QVariant>

#include <memory>

namespace data {
struct Connection;
}

namespace notebook {

// How a note is kept in the Passwords table: a marked text holding the sealed bytes.
bool isSealedText(const QVariant &stored);
QString sealedText(const crypto::SealingKey &key, const QString &note, const QString &site);

// A stored note opened for showing: its text, or the word that it is damaged.
struct OpenedNote
{
    QString text;
    bool damaged = false;
};
// Opens a stored note of the site. A null or empty value is an empty note; a note not in the
// sealed form (written before the notebook had a key) is shown as it is.
OpenedNote openStored(const crypto::SealingKey &key, const QVariant &stored, const QString &site);

// The notebook's key record in the database file: the Argon2id parameters, the salt, and a
// sealed check value that tells a wrong passphrase from a right one. All writes that change
// notes run in one transaction, so a write cut off half-way leaves the notes as they were.
class NotebookFile
{
public:
    explicit NotebookFile(data::Connection &connection);

    // Whether the file holds a key record yet (false until it is first unlocked).
    bool hasKey() const;
    crypto::KdfParameters parameters() const;

    // The first unlocking: writes the key record and seals every note kept in the clear.
    std::unique_ptr<crypto::SealingKey> create(const QString &passphrase,
                                               const crypto::KdfParameters &parameters);
    // The key, or nothing when the passphrase is wrong (then nothing is changed). Notes
    // found in the clear are sealed.
    std::unique_ptr<crypto::SealingKey> unlock(const QString &passphrase);
    // Seals every note again under a key from the new passphrase, with a new salt, in one
    // transaction. Refused, changing nothing, when a note does not open with the current key:
    // it could never be opened again.
    std::unique_ptr<crypto::SealingKey> changePassphrase(const crypto::SealingKey &current,
                                                         const QString &newPassphrase,
                                                         const crypto::KdfParameters &parameters);

private:
    struct KeyRecord
    {
        QByteArray salt;
        crypto::KdfParameters parameters;
        QByteArray check;
    };

    // A key from a new salt, and the record that lets it be derived and checked again.
    static std::unique_ptr<crypto::SealingKey>
    newKey(const QString &passphrase, const crypto::KdfParameters &parameters, KeyRecord &record);
    void ensureKeyTable();
    KeyRecord readKey() const;
    void writeKey(const KeyRecord &record);
    bool checks(const crypto::SealingKey &key, const KeyRecord &record) const;
    void sealClearNotes(const crypto::SealingKey &key);

    data::Connection &m_connection;
};

} // namespace notebook
