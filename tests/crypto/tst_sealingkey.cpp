#include "notebook/NoteKey.h"

#include <QTest>

using notebook::KdfParameters;
using notebook::NoteKey;

namespace {

// The cheapest parameters the library takes: these tests are about sealing, not cost.
const KdfParameters light { 1, 8192 };

std::unique_ptr<NoteKey> keyOf(const QString &passphrase, const QByteArray &salt)
{
    return NoteKey::derive(passphrase, salt, light);
}

} // namespace

// Sealing and opening one note: only the same passphrase, salt and site open it, and any
// change to the sealed bytes is refused.
class TestNoteKey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensWhatItSealed();
    void refusesAnotherKey_data();
    void refusesAnotherKey();
    void refusesOneAlteredByte();
    void refusesANoteMovedToAnotherSite();
    void everyWriteHasAFreshNonce();
    void parametersFromAFileAreBounded_data();
    void parametersFromAFileAreBounded();

private:
    QByteArray m_salt;
    std::unique_ptr<NoteKey> m_key;
};

void TestNoteKey::initTestCase()
{
    m_salt = NoteKey::newSalt();
    m_key = keyOf(QStringLiteral("correct horse"), m_salt);
}

void TestNoteKey::opensWhatItSealed()
{
    const QString note = QStringLiteral("user: nordlys\npassword: Æø-ß 🔑");
    const auto opened
        = m_key->open(m_key->seal(note, QStringLiteral("Bank")), QStringLiteral("Bank"));
    QVERIFY(opened);
    QCOMPARE(*opened, note);
    const auto empty
        = m_key->open(m_key->seal(QString(), QStringLiteral("Bank")), QStringLiteral("Bank"));
    QVERIFY(empty);
    QVERIFY(empty->isEmpty());
}

void TestNoteKey::refusesAnotherKey_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<bool>("sameSalt");
    QTest::newRow("wrong passphrase") << QStringLiteral("correct horsE") << true;
    QTest::newRow("right passphrase, other salt") << QStringLiteral("correct horse") << false;
}

void TestNoteKey::refusesAnotherKey()
{
    QFETCH(QString, passphrase);
    QFETCH(bool, sameSalt);
    const QByteArray sealed = m_key->seal(QStringLiteral("secret"), QStringLiteral("Bank"));
    const auto other = keyOf(passphrase, sameSalt ? m_salt : NoteKey::newSalt());
    QVERIFY(!other->open(sealed, QStringLiteral("Bank")));
}

void TestNoteKey::refusesOneAlteredByte()
{
    const QByteArray sealed
        = m_key->seal(QStringLiteral("key card in the safe"), QStringLiteral("Bank"));
    // Every byte: the nonce, the ciphertext and the tag.
    for (qsizetype at = 0; at < sealed.size(); ++at) {
        QByteArray altered = sealed;
        altered[at] = char(altered[at] ^ 0x01);
        QVERIFY2(!m_key->open(altered, QStringLiteral("Bank")), qPrintable(QString::number(at)));
    }
    QVERIFY(!m_key->open(sealed.left(sealed.size() - 1), QStringLiteral("Bank")));
    QVERIFY(!m_key->open(sealed.left(10), QStringLiteral("Bank")));
    QVERIFY(!m_key->open(QByteArray(), QStringLiteral("Bank")));
}

void TestNoteKey::refusesANoteMovedToAnotherSite()
{
    const QByteArray sealed = m_key->seal(QStringLiteral("secret"), QStringLiteral("Bank"));
    QVERIFY(!m_key->open(sealed, QStringLiteral("Domain registrar")));
    QVERIFY(!m_key->open(sealed, QStringLiteral("Bank ")));
    QVERIFY(!m_key->open(sealed, QString()));
}

void TestNoteKey::everyWriteHasAFreshNonce()
{
    const QString note = QStringLiteral("the same note");
    const QByteArray first = m_key->seal(note, QStringLiteral("Bank"));
    const QByteArray second = m_key->seal(note, QStringLiteral("Bank"));
    constexpr int nonceSize = 24;
    QVERIFY(first.left(nonceSize) != second.left(nonceSize));
    QVERIFY(first.mid(nonceSize) != second.mid(nonceSize));
}

void TestNoteKey::parametersFromAFileAreBounded_data()
{
    QTest::addColumn<quint64>("opsLimit");
    QTest::addColumn<quint64>("memLimit");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("standard") << KdfParameters::standard().opsLimit
                              << KdfParameters::standard().memLimit << true;
    constexpr quint64 mebibyte = 1024 * 1024;
    QTest::newRow("no passes") << quint64(0) << 64 * mebibyte << false;
    QTest::newRow("too little memory") << quint64(3) << quint64(1024) << false;
    QTest::newRow("all of the memory") << quint64(3) << (quint64(1) << 40) << false;
    QTest::newRow("endless passes") << 0xffffffffffffffffull << 64 * mebibyte << false;
}

void TestNoteKey::parametersFromAFileAreBounded()
{
    QFETCH(quint64, opsLimit);
    QFETCH(quint64, memLimit);
    QFETCH(bool, acceptable);
    const KdfParameters parameters { opsLimit, memLimit };
    QCOMPARE(parameters.isAcceptable(), acceptable);
    // A new key is memory-hard: every guess costs at least 64 MiB.
    QVERIFY(KdfParameters::standard().memLimit >= 64 * 1024 * 1024);
    if (!acceptable) {
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 NoteKey::derive(QStringLiteral("x"), m_salt, parameters));
    }
}

QTEST_GUILESS_MAIN(TestNoteKey)
#include "tst_notekey.moc"
