#include "crypto/SealingKey.h"

#include <sodium.h>

#include <stdexcept>
#include <utility>

namespace crypto {

namespace {

void requireSodium()
{
    if (sodium_init() < 0) {
        throw std::runtime_error("The cryptography library could not be started.");
    }
}

// Bytes in memory of libsodium's: between guard pages, locked against swapping as far as the
// system's limit on locked memory allows, and wiped when the object goes.
class LockedBytes
{
public:
    explicit LockedBytes(size_t size)
        : m_bytes(static_cast<unsigned char *>(sodium_malloc(size > 0 ? size : 1)))
    {
        if (!m_bytes) {
            throw std::runtime_error("No locked memory could be had for the notebook's secrets.");
        }
    }
    ~LockedBytes() { sodium_free(m_bytes); }
    LockedBytes(const LockedBytes &) = delete;
    LockedBytes &operator=(const LockedBytes &) = delete;

    unsigned char *data() const { return m_bytes; }
    // Gives up the memory to a new owner, which frees it with sodium_free.
    unsigned char *release() { return std::exchange(m_bytes, nullptr); }

private:
    unsigned char *m_bytes;
};

// Writes the text's UTF-8 as QString::toUtf8 writes it, a lone surrogate as '?', so that a key
// derived before from toUtf8's bytes is derived again. `out` has room for three bytes a UTF-16
// unit; returns how many were written.
size_t writeUtf8(QStringView text, unsigned char *out)
{
    unsigned char *at = out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        } else if (QChar::isSurrogate(c)) {
            *at++ = '?';
            continue;
        }
        if (c < 0x80) {
            *at++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *at++ = static_cast<unsigned char>(0xc0 | (c >> 6));
            *at++ = static_cast<unsigned char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            *at++ = static_cast<unsigned char>(0xe0 | (c >> 12));
            *at++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3f));
            *at++ = static_cast<unsigned char>(0x80 | (c & 0x3f));
        } else {
            *at++ = static_cast<unsigned char>(0xf0 | (c >> 18));
            *at++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3f));
            *at++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3f));
            *at++ = static_cast<unsigned char>(0x80 | (c & 0x3f));
        }
    }
    return size_t(at - out);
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

constexpr size_t keySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

} // namespace

KdfParameters KdfParameters::standard()
{
    // 256 MiB and three passes: the library's "moderate" level, which unlocks in well under
    // a second on a current desktop and makes every guess cost the same memory.
    return { crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE };
}

bool KdfParameters::isAcceptable() const
{
    // Up to one step above what this program derives with: one more pass, twice the memory.
    // A file may hold such values should a later version raise the cost; anything beyond is
    // damage, or a file made to keep the program busy for minutes and take its memory.
    const KdfParameters own = standard();
    return opsLimit >= crypto_pwhash_OPSLIMIT_MIN && opsLimit <= own.opsLimit + 1
        && memLimit >= crypto_pwhash_MEMLIMIT_MIN && memLimit <= own.memLimit * 2;
}

SealingKey::SealingKey()
{
    requireSodium();
    m_key = LockedBytes(keySize).release();
}

SealingKey::~SealingKey()
{
    sodium_free(m_key); // makes the memory writable, wipes the key and gives the memory back
}

std::unique_ptr<SealingKey> SealingKey::derive(const QString &passphrase, const QByteArray &salt,
                                               const KdfParameters &parameters)
{
    if (salt.size() != crypto_pwhash_SALTBYTES || !parameters.isAcceptable()) {
        throw std::runtime_error("The notebook's key parameters are damaged.");
    }
    std::unique_ptr<SealingKey> key(new SealingKey);
    // The passphrase's UTF-8 goes straight into locked memory: no byte array of the heap ever
    // holds it.
    LockedBytes typed(size_t(passphrase.size()) * 3);
    const size_t typedSize = writeUtf8(passphrase, typed.data());
    const int failed = crypto_pwhash(
        key->m_key, keySize, reinterpret_cast<const char *>(typed.data()), typedSize, bytes(salt),
        parameters.opsLimit, size_t(parameters.memLimit), crypto_pwhash_ALG_ARGON2ID13);
    if (failed != 0) {
        throw std::runtime_error("There was not enough memory to derive the notebook's key.");
    }
    // Nothing writes the key after this; a stray write faults instead of changing it.
    sodium_mprotect_readonly(key->m_key);
    return key;
}

QByteArray SealingKey::newSalt()
{
    requireSodium();
    QByteArray salt(crypto_pwhash_SALTBYTES, Qt::Uninitialized);
    randombytes_buf(salt.data(), size_t(salt.size()));
    return salt;
}

qsizetype SealingKey::saltSize()
{
    return crypto_pwhash_SALTBYTES;
}

qsizetype SealingKey::overhead()
{
    return nonceSize + tagSize;
}

QByteArray SealingKey::seal(const QString &note, const QString &site) const
{
    QByteArray plain = note.toUtf8();
    const QByteArray data = associated(site);
    QByteArray sealed(nonceSize + plain.size() + tagSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(out, nonceSize); // a fresh nonce for every write
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + nonceSize, &written, bytes(plain),
                                               quint64(plain.size()), bytes(data),
                                               quint64(data.size()), nullptr, out, m_key);
    wipe(plain);
    sealed.resize(nonceSize + qsizetype(written));
    return sealed;
}

std::optional<QString> SealingKey::open(const QByteArray &sealed, const QString &site) const
{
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
    wipe(plain);
    return note;
}

void wipe(QString &secret)
{
    if (secret.isDetached()) {
        // data() of a string with no other holder hands out its own characters, not a copy.
        sodium_memzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    }
    secret.clear();
}

void wipe(QByteArray &secret)
{
    if (secret.isDetached()) {
        sodium_memzero(secret.data(), size_t(secret.size()));
    }
    secret.clear();
}

} // namespace crypto
