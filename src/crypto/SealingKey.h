#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace notebook {

// The cost of turning a passphrase into the notebook's key (Argon2id). The values are kept in
// the database file beside the notes, so a file made with other values still opens.
struct KdfParameters
{
    quint64 opsLimit = 0;
    quint64 memLimit = 0; // bytes

    // What a new key or a changed passphrase gets: memory-hard, under a second to unlock.
    static KdfParameters standard();
    // Whether values read from a file are within what this program derives with: a damaged or
    // hostile file must not make unlocking take minutes or all of the machine's memory.
    bool isAcceptable() const;
};

// The key that seals and opens the notes of one notebook. It lives in locked memory that is
// never swapped out and is wiped when the object goes. Each note is sealed with
// XChaCha20-Poly1305 under a fresh random nonce, with its site's name as associated data, so
// that a sealed note moved to another site, or altered in any byte, does not open.
class NoteKey
{
public:
    ~NoteKey();
    NoteKey(const NoteKey &) = delete;
    NoteKey &operator=(const NoteKey &) = delete;

    // Derives the key from the passphrase; throws when the memory for it cannot be had.
    static std::unique_ptr<NoteKey> derive(const QString &passphrase, const QByteArray &salt,
                                           const KdfParameters &parameters);
    static QByteArray newSalt();

    // How many bytes sealing adds to a note: its nonce and its tag.
    static qsizetype overhead();

    // The nonce followed by the ciphertext and its tag.
    QByteArray seal(const QString &note, const QString &site) const;
    // The note, or nothing when the sealed bytes are not a note of this key and site.
    std::optional<QString> open(const QByteArray &sealed, const QString &site) const;

private:
    NoteKey();
    unsigned char *m_key = nullptr;
};

// Overwrites the characters of a passphrase once it has been used.
void wipe(QString &secret);

} // namespace notebook
