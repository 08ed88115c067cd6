#include "MdiFixture.h"

#include "app/DocumentFeedback.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// A written document is opened, and the user is told what was written and where.
class TestDocumentFeedback : public QObject
{
    Q_OBJECT
private slots:
    void writtenDocumentIsAnnounced_data();
    void writtenDocumentIsAnnounced();
    void statusLineOffersTheFolder();
};

void TestDocumentFeedback::writtenDocumentIsAnnounced_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("status");
    QTest::newRow("a program opens it")
        << true << 0 << QStringLiteral("The hour list was written to /tmp/Hours.odt and opened.");
    QTest::newRow("no program opens it")
        << false << 1 << QStringLiteral("The hour list was written to /tmp/Hours.odt.");
}

void TestDocumentFeedback::writtenDocumentIsAnnounced()
{
    QFETCH(bool, opens);
    QFETCH(int, boxes);
    QFETCH(QString, status);

    MdiFixture fixture;
    QVERIFY(fixture.load());
    // The recorded services give this answer instead of starting a program, so /tmp/Hours.odt need
    // not exist.
    fixture.services.openDocumentAnswer = opens;
    presentDocument(fixture.services, fixture.main.get(), QStringLiteral("Print"),
                    QStringLiteral("hour list"), QStringLiteral("/tmp/Hours.odt"));
    // Opening is tried exactly once in both rows, also when it fails.
    QCOMPARE(fixture.services.documents, QStringList { QStringLiteral("/tmp/Hours.odt") });
    QCOMPARE(fixture.services.messages.size(), boxes);
    if (boxes > 0) {
        QVERIFY(fixture.services.messages.first().text.contains(QStringLiteral("/tmp/Hours.odt")));
        QCOMPARE(fixture.services.messages.first().title, QStringLiteral("Print"));
    }
    // The panel is filled in either case; only the ending "and opened" depends on the answer.
    QCOMPARE(fixture.control<QLabel>(QStringLiteral("Panel(1)"))->text(), status);
}

void TestDocumentFeedback::statusLineOffersTheFolder()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    auto *openFolder = fixture.control<QPushButton>(QStringLiteral("btnOpenFolder"));
    QVERIFY(openFolder);
    QVERIFY(openFolder->isHidden());
    presentDocument(fixture.services, fixture.main.get(), QStringLiteral("Print"),
                    QStringLiteral("hour list"), QStringLiteral("/tmp/papers/Hours.odt"));
    QVERIFY(!openFolder->isHidden());
    openFolder->click();
    QCOMPARE(fixture.services.urls,
             QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/tmp/papers")) });

    // A message of another kind offers no folder; the key then opens the documents folder.
    fixture.services.showStatus(QStringLiteral("The record was saved."));
    QVERIFY(openFolder->isHidden());
    auto *key = fixture.main->findChild<QAction *>(QStringLiteral("actOpenFolder"));
    QVERIFY(key);
    QCOMPARE(key->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    key->trigger();
    QCOMPARE(fixture.services.urls.size(), 2);
    QCOMPARE(fixture.services.urls.last(), QUrl::fromLocalFile(fixture.services.documentsFolder()));
    QVERIFY(QDir(fixture.services.documentsFolder()).exists());
}

QTEST_MAIN(TestDocumentFeedback)
#include "tst_documentfeedback.moc"
