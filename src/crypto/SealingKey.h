#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace crypto {

// The cost of turning a passphrase into a sealing key (Argon2id). The values are kept in the
// database file beside the notes, so a file made with other values still opens.
struct KdfParameters
{
    quint64 opsLimit = 0;
    quint64 memLimit = 0; // bytes

    // What a new key or a changed passphrase gets: memory-hard, under a second to unlock.
    static KdfParameters standard();
    // Whether values read from a file are within what this program derives with, or one step
    // above it: a damaged or hostile file must not make unlocking take many seconds or a
    // gigabyte of memory.
    bool isAcceptable() const;
};

// The key that seals and opens the notes of one notebook. It lives in libsodium's guarded memory,
// locked against swapping as far as the system's limit on locked memory allows, is read-only
// once derived, and is wiped when the object goes. Each note is sealed with XChaCha20-Poly1305
// under a fresh random nonce, with its site's name as associated data, so that a sealed note
// moved to another site, or altered in any byte, does not open.
class SealingKey
{
public:
    ~SealingKey();
    SealingKey(const SealingKey &) = delete;
    SealingKey &operator=(const SealingKey &) = delete;

    // Derives the key from the passphrase's UTF-8 bytes, which are written only into locked
    // memory and wiped as soon as the key is made; the caller wipes its own copy of the
    // passphrase (see wipe). Throws when the parameters or the salt are damaged or the memory
    // for the key cannot be had.
    static std::unique_ptr<SealingKey> derive(const QString &passphrase, const QByteArray &salt,
                                              const KdfParameters &parameters);
    static QByteArray newSalt();
    static qsizetype saltSize();

    // How many bytes sealing adds to a note: its nonce and its tag.
    static qsizetype overhead();

    // The nonce followed by the ciphertext and its tag.
    QByteArray seal(const QString &note, const QString &site) const;
    // The note, or nothing when the sealed bytes are not a note of this key and site.
    std::optional<QString> open(const QByteArray &sealed, const QString &site) const;

private:
    SealingKey();
    unsigned char *m_key = nullptr;
};

// Overwrites the characters of a secret once it has been used, and empties it. Qt's strings
// share their characters with their copies, and overwriting shared characters would only
// overwrite a fresh copy of them; so they are overwritten where this string is their only
// holder, and otherwise merely let go. A copy kept elsewhere (a text box's own text, its undo
// steps) is beyond the reach of this function.
void wipe(QString &secret);
void wipe(QByteArray &secret);

} // namespace crypto
