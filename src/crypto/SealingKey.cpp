#include "notebook/NoteKey.h"

#include <sodium.h>

#include <stdexcept>

namespace notebook {

namespace {

void requireSodium()
{
    if (sodium_init() < 0) {
        throw std::runtime_error("The cryptography library could not be started.");
    }
}

// A site's name as associated data: its UTF-8 bytes.
QByteArray associated(const QString &site)
{
    return site.toUtf8();
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

KdfParameters KdfParameters::standard()
{
    // 256 MiB and three passes: the library's "moderate" level, which unlocks in well under
    // a second on a current desktop and makes every guess cost the same memory.
    return { crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE };
}

bool KdfParameters::isAcceptable() const
{
    constexpr quint64 mostMemory = quint64(1) << 30; // 1 GiB
    constexpr quint64 mostPasses = 16;
    return opsLimit >= crypto_pwhash_OPSLIMIT_MIN && opsLimit <= mostPasses
        && memLimit >= crypto_pwhash_MEMLIMIT_MIN && memLimit <= mostMemory;
}

NoteKey::NoteKey()
{
    requireSodium();
    m_key
        = static_cast<unsigned char *>(sodium_malloc(crypto_aead_xchacha20poly1305_ietf_KEYBYTES));
    if (!m_key) {
        throw std::runtime_error("No locked memory could be had for the notebook's key.");
    }
}

NoteKey::~NoteKey()
{
    sodium_free(m_key); // makes the memory writable, wipes the key and gives the memory back
}

std::unique_ptr<NoteKey> NoteKey::derive(const QString &passphrase, const QByteArray &salt,
                                         const KdfParameters &parameters)
{
    if (salt.size() != crypto_pwhash_SALTBYTES || !parameters.isAcceptable()) {
        throw std::runtime_error("The notebook's key parameters are damaged.");
    }
    std::unique_ptr<NoteKey> key(new NoteKey);
    QByteArray typed = passphrase.toUtf8();
    const int failed
        = crypto_pwhash(key->m_key, crypto_aead_xchacha20poly1305_ietf_KEYBYTES, typed.constData(),
                        quint64(typed.size()), bytes(salt), parameters.opsLimit,
                        size_t(parameters.memLimit), crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(typed.data(), size_t(typed.size()));
    if (failed != 0) {
        throw std::runtime_error("There was not enough memory to derive the notebook's key.");
    }
    // Nothing writes the key after this; a stray write faults instead of changing it.
    sodium_mprotect_readonly(key->m_key);
    return key;
}

QByteArray NoteKey::newSalt()
{
    requireSodium();
    QByteArray salt(crypto_pwhash_SALTBYTES, Qt::Uninitialized);
    randombytes_buf(salt.data(), size_t(salt.size()));
    return salt;
}

qsizetype NoteKey::overhead()
{
    return crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES;
}

QByteArray NoteKey::seal(const QString &note, const QString &site) const
{
    QByteArray plain = note.toUtf8();
    const QByteArray data = associated(site);
    constexpr int nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    QByteArray sealed(nonceSize + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES,
                      Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(out, nonceSize); // a fresh nonce for every write
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + nonceSize, &written, bytes(plain),
                                               quint64(plain.size()), bytes(data),
                                               quint64(data.size()), nullptr, out, m_key);
    sodium_memzero(plain.data(), size_t(plain.size()));
    sealed.resize(nonceSize + qsizetype(written));
    return sealed;
}

std::optional<QString> NoteKey::open(const QByteArray &sealed, const QString &site) const
{
    constexpr int nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr int tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    if (sealed.size() < nonceSize + tagSize) {
        return std::nullopt;
    }
    const QByteArray data = associated(site);
    QByteArray plain(sealed.size() - nonceSize - tagSize, Qt::Uninitialized);
    unsigned long long read = 0;
    const auto *in = bytes(sealed);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(plain.data()), &read, nullptr, in + nonceSize,
            quint64(sealed.size() - nonceSize), bytes(data), quint64(data.size()), in, m_key)
        != 0) {
        return std::nullopt;
    }
    QString note = QString::fromUtf8(plain.constData(), qsizetype(read));
    sodium_memzero(plain.data(), size_t(plain.size()));
    return note;
}

void wipe(QString &secret)
{
    if (!secret.isEmpty()) {
        sodium_memzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    }
    secret.clear();
}

} // namespace notebook
