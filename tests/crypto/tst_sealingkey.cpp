/*
 * Tests SealingKey from both sides: what it sealed must open again, and a different key, site or
 * byte must be refused. One key and its salt are made in initTestCase and shared by the tests,
 * while further keys come from keyOf at the same low cost. One test repeats the derivation and
 * decryption with libsodium directly, which pins the stored format and not only the agreement of
 * seal with open. The last test covers the limits on derivation parameters.
 */
#include "crypto/SealingKey.h"

#include <QTest>

#include <sodium.h>

using crypto::KdfParameters;
using crypto::SealingKey;

namespace {

// The cheapest parameters the library takes: these tests are about sealing, not cost.
const KdfParameters light { 1, 8192 };

// One pass over 8192 bytes keeps the many derivations quick. A key equals m_key only if both
// passphrase and salt are the same.
std::unique_ptr<SealingKey> keyOf(const QString &passphrase, const QByteArray &salt)
{
    return SealingKey::derive(passphrase, salt, light);
}

} // namespace

// Sealing and opening one note: only the same passphrase, salt and site open it, and any
// change to the sealed bytes is refused.
class TestSealingKey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensWhatItSealed();
    void keyIsArgon2idOfThePassphrasesUtf8_data();
    void keyIsArgon2idOfThePassphrasesUtf8();
    void refusesAnotherKey_data();
    void refusesAnotherKey();
    void refusesOneAlteredByte();
    void refusesANoteMovedToAnotherSite();
    void everyWriteHasAFreshNonce();
    void parametersFromAFileAreBounded_data();
    void parametersFromAFileAreBounded();

private:
    // The salt of m_key, kept so that tests can derive the same key again or change the passphrase
    // alone.
    QByteArray m_salt;
    // Set once in initTestCase and then only used for sealing and opening, so the tests do not
    // depend on their order.
    std::unique_ptr<SealingKey> m_key;
};

void TestSealingKey::initTestCase()
{
    m_salt = SealingKey::newSalt();
    m_key = keyOf(QStringLiteral("correct horse"), m_salt);
}

void TestSealingKey::opensWhatItSealed()
{
    // The line break, the letters beyond ASCII and the emoji would show a loss in the conversion
    // to bytes and back.
    const QString note = QStringLiteral("user: nordlys\npassword: Æø-ß 🔑");
    const auto opened
        = m_key->open(m_key->seal(note, QStringLiteral("Bank")), QStringLiteral("Bank"));
    QVERIFY(opened);
    QCOMPARE(*opened, note);
    // An empty note must come back as a result that holds an empty string, which is different from
    // the empty result of a refusal.
    const auto empty
        = m_key->open(m_key->seal(QString(), QStringLiteral("Bank")), QStringLiteral("Bank"));
    QVERIFY(empty);
    QVERIFY(empty->isEmpty());
}

void TestSealingKey::keyIsArgon2idOfThePassphrasesUtf8_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::newRow("ASCII") << QStringLiteral("correct horse");
    QTest::newRow("Latin-1 and beyond") << QStringLiteral("Kære hilsner, größer – €");
    QTest::newRow("outside the BMP") << QStringLiteral("🔑 moon 😀");
    // Half a surrogate pair has no UTF-8 form, so toUtf8 puts a replacement in its place. The key
    // has to be derived from those same replaced bytes.
    QTest::newRow("lone surrogate at the end") << QString(QChar(0xd83d));
    // A low half alone, a high half alone and a valid pair, parted by bars.
    QTest::newRow("lone surrogates within") << QString::fromUtf16(u"\xdc00|\xd83d|\xd83d\xde00");
    QTest::newRow("empty") << QString();
}

// Notebooks sealed before keep opening: the key is Argon2id of exactly the passphrase's UTF-8
// bytes, as the library derives it on its own.
void TestSealingKey::keyIsArgon2idOfThePassphrasesUtf8()
{
    QFETCH(QString, passphrase);
    const QByteArray utf8 = passphrase.toUtf8();
    unsigned char raw[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    // The passphrase goes in with its length, so the empty one counts as zero bytes. The salt goes
    // in without a length: the library reads its fixed size from the pointer, and m_salt must be
    // at least that long.
    QCOMPARE(crypto_pwhash(raw, sizeof raw, utf8.constData(), quint64(utf8.size()),
                           reinterpret_cast<const unsigned char *>(m_salt.constData()),
                           light.opsLimit, size_t(light.memLimit), crypto_pwhash_ALG_ARGON2ID13),
             0);
    const QByteArray sealed = keyOf(passphrase, m_salt)->seal(QStringLiteral("note"), "Bank");
    const QByteArray site("Bank");
    // Larger than needed, since the sealed bytes also hold the nonce and the tag: 24 + 4 + 16 = 44
    // for "note", of which read reports 4.
    QByteArray plain(sealed.size(), '\0');
    unsigned long long read = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(sealed.constData());
    constexpr int nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    // Fixes the layout: the nonce comes first, then the ciphertext with its tag. The site is
    // passed as associated data, so it is authenticated without being stored in the sealed bytes.
    // A change to any of this would leave earlier notes unreadable.
    QCOMPARE(crypto_aead_xchacha20poly1305_ietf_decrypt(
                 reinterpret_cast<unsigned char *>(plain.data()), &read, nullptr, in + nonceSize,
                 quint64(sealed.size() - nonceSize),
                 reinterpret_cast<const unsigned char *>(site.constData()), quint64(site.size()),
                 in, raw),
             0);
    QCOMPARE(plain.left(qsizetype(read)), QByteArray("note"));
}

void TestSealingKey::refusesAnotherKey_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<bool>("sameSalt");
    // Differs from the right passphrase in the case of its last letter only.
    QTest::newRow("wrong passphrase") << QStringLiteral("correct horsE") << true;
    QTest::newRow("right passphrase, other salt") << QStringLiteral("correct horse") << false;
}

void TestSealingKey::refusesAnotherKey()
{
    QFETCH(QString, passphrase);
    QFETCH(bool, sameSalt);
    const QByteArray sealed = m_key->seal(QStringLiteral("secret"), QStringLiteral("Bank"));
    // With the passphrase unchanged, a new salt alone must lead to another key.
    const auto other = keyOf(passphrase, sameSalt ? m_salt : SealingKey::newSalt());
    QVERIFY(!other->open(sealed, QStringLiteral("Bank")));
}

void TestSealingKey::refusesOneAlteredByte()
{
    const QByteArray sealed
        = m_key->seal(QStringLiteral("key card in the safe"), QStringLiteral("Bank"));
    // Every byte: the nonce, the ciphertext and the tag.
    for (qsizetype at = 0; at < sealed.size(); ++at) {
        QByteArray altered = sealed;
        // Flipping the lowest bit makes the byte differ whatever its value was.
        altered[at] = char(altered[at] ^ 0x01);
        QVERIFY2(!m_key->open(altered, QStringLiteral("Bank")), qPrintable(QString::number(at)));
    }
    // Cut-off input must be refused too: one byte short damages the tag, and 10 bytes do not even
    // fill the 24-byte nonce.
    QVERIFY(!m_key->open(sealed.left(sealed.size() - 1), QStringLiteral("Bank")));
    QVERIFY(!m_key->open(sealed.left(10), QStringLiteral("Bank")));
    QVERIFY(!m_key->open(QByteArray(), QStringLiteral("Bank")));
}

void TestSealingKey::refusesANoteMovedToAnotherSite()
{
    const QByteArray sealed = m_key->seal(QStringLiteral("secret"), QStringLiteral("Bank"));
    QVERIFY(!m_key->open(sealed, QStringLiteral("Domain registrar")));
    // The trailing space shows that the site is neither trimmed nor matched loosely.
    QVERIFY(!m_key->open(sealed, QStringLiteral("Bank ")));
    QVERIFY(!m_key->open(sealed, QString()));
}

void TestSealingKey::everyWriteHasAFreshNonce()
{
    const QString note = QStringLiteral("the same note");
    const QByteArray first = m_key->seal(note, QStringLiteral("Bank"));
    const QByteArray second = m_key->seal(note, QStringLiteral("Bank"));
    constexpr int nonceSize = 24;
    // Note, site and key are the same, so only the nonce can make the two results differ.
    // Repeating a nonce under one key would reveal how two notes relate to each other.
    QVERIFY(first.left(nonceSize) != second.left(nonceSize));
    QVERIFY(first.mid(nonceSize) != second.mid(nonceSize));
}

void TestSealingKey::parametersFromAFileAreBounded_data()
{
    QTest::addColumn<quint64>("opsLimit");
    QTest::addColumn<quint64>("memLimit");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("standard") << KdfParameters::standard().opsLimit
                              << KdfParameters::standard().memLimit << true;
    constexpr quint64 mebibyte = 1024 * 1024;
    QTest::newRow("no passes") << quint64(0) << 64 * mebibyte << false;
    QTest::newRow("too little memory") << quint64(3) << quint64(1024) << false;
    // 1 << 40 bytes is 1 TiB.
    QTest::newRow("all of the memory") << quint64(3) << (quint64(1) << 40) << false;
    // The largest 64-bit value, which would expose a bound that overflows in its arithmetic.
    QTest::newRow("endless passes") << 0xffffffffffffffffull << 64 * mebibyte << false;
    // One step above the program's own cost opens (a later version may raise it); more than
    // that is damage or a file made to keep the program busy for seconds and a gigabyte.
    const KdfParameters own = KdfParameters::standard();
    QTest::newRow("one more pass, twice the memory")
        << own.opsLimit + 1 << own.memLimit * 2 << true;
    // This row and the next exceed one limit each and leave the other value at the program's own,
    // so each bound is tested by itself.
    QTest::newRow("two more passes") << own.opsLimit + 2 << own.memLimit << false;
    QTest::newRow("four times the memory") << own.opsLimit << own.memLimit * 4 << false;
    QTest::newRow("16 passes, 1 GiB") << quint64(16) << (quint64(1) << 30) << false;
}

void TestSealingKey::parametersFromAFileAreBounded()
{
    QFETCH(quint64, opsLimit);
    QFETCH(quint64, memLimit);
    QFETCH(bool, acceptable);
    const KdfParameters parameters { opsLimit, memLimit };
    QCOMPARE(parameters.isAcceptable(), acceptable);
    // A new key is memory-hard: every guess costs at least 64 MiB.
    QVERIFY(KdfParameters::standard().memLimit >= 64 * 1024 * 1024);
    // derive has to refuse by itself, even when its caller did not ask isAcceptable. Acceptable
    // rows derive nothing here, as that would cost the full memory and time.
    if (!acceptable) {
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 SealingKey::derive(QStringLiteral("x"), m_salt, parameters));
    }
}

QTEST_GUILESS_MAIN(TestSealingKey)
#include "tst_sealingkey.moc"
