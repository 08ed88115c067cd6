/*
 * Sends keys straight to the passphrase dialog's fields and reads back the hint and the state of
 * the OK button, without running the dialog. The Choose request gives two fields and a strength
 * label, the Unlock request a single field. The hint is also tested on its own through
 * passphraseStrengthHint(), by its first word only, so the rest of its text may change freely.
 */
#include "app/PassphraseDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The passphrase box: asked once to unlock, twice with a strength hint for a new one.
class TestPassphraseDialog : public QObject
{
    Q_OBJECT
private slots:
    void strengthHint_data();
    void strengthHint();
    void newPassphraseIsTakenOnlyWhenTypedAlikeTwice();
    void unlockingAsksOnce();
};

void TestPassphraseDialog::strengthHint_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<QString>("starts");
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("short word") << QStringLiteral("secret") << QStringLiteral("Weak");
    QTest::newRow("digits only") << QStringLiteral("12345678") << QStringLiteral("Weak");
    QTest::newRow("three words") << QStringLiteral("tree frog moon") << QStringLiteral("Weak");
    QTest::newRow("four words") << QStringLiteral("correct horse battery staple")
                                << QStringLiteral("Fair");
    // Length alone does not decide: these 12 mixed characters rate Good, while the 28 characters
    // of the four plain words above rate only Fair.
    QTest::newRow("random characters") << QStringLiteral("x7#Kq9!mZ2@w") << QStringLiteral("Good");
    QTest::newRow("long sentence")
        << QStringLiteral("The harbour lights at dusk, 42 boats!") << QStringLiteral("Strong");
}

void TestPassphraseDialog::strengthHint()
{
    QFETCH(QString, passphrase);
    QFETCH(QString, starts);
    const QString hint = passphraseStrengthHint(passphrase);
    // Every string starts with the empty one, so startsWith() alone would pass the "nothing" row
    // whatever the hint said; that row demands an empty hint.
    QVERIFY2(starts.isEmpty() ? hint.isEmpty() : hint.startsWith(starts), qPrintable(hint));
}

void TestPassphraseDialog::newPassphraseIsTakenOnlyWhenTypedAlikeTwice()
{
    PassphraseDialog dialog(Services::PassphraseRequest::Choose);
    auto *first = dialog.findChild<QLineEdit *>(QStringLiteral("txtPassphrase"));
    auto *second = dialog.findChild<QLineEdit *>(QStringLiteral("txtRepeat"));
    auto *hint = dialog.findChild<QLabel *>(QStringLiteral("lblStrength"));
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(first && second && hint);
    QCOMPARE(first->echoMode(), QLineEdit::Password);
    QCOMPARE(second->echoMode(), QLineEdit::Password);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(first, QStringLiteral("tree frog moon"));
    // The rating only advises: this same weak phrase enables OK below once it is repeated.
    QVERIFY(hint->text().startsWith(QStringLiteral("Weak")));
    QVERIFY(!ok->isEnabled());
    // One letter short, so the fields differ. keyClicks() adds to what is there, and the "n" sent
    // next completes the match.
    QTest::keyClicks(second, QStringLiteral("tree frog moo"));
    QVERIFY(hint->text().contains(QStringLiteral("do not agree")));
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(second, QStringLiteral("n"));
    QVERIFY(!hint->text().contains(QStringLiteral("do not agree")));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.passphrase(), QStringLiteral("tree frog moon"));
}

void TestPassphraseDialog::unlockingAsksOnce()
{
    PassphraseDialog dialog(Services::PassphraseRequest::Unlock);
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("txtRepeat")));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("lblStrength")));
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("txtPassphrase")),
                     QStringLiteral("x"));
    // One character is enough here, as unlocking sets no demands on length or strength.
    QVERIFY(ok->isEnabled());
}

QTEST_MAIN(TestPassphraseDialog)
#include "tst_passphrasedialog.moc"
