#include "app/MailContents.h"
#include "app/RtfText.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// A logged mail's text as it shows in a rich text box: the older program's RTF, HTML as new
// mails are written, and plain text.
class TestMailContents : public QObject
{
    Q_OBJECT

private slots:
    void rtfShowsTextParagraphsAndEmphasis();
    void storedContentsOfEveryKindShow_data();
    void storedContentsOfEveryKindShow();
};

void TestMailContents::rtfShowsTextParagraphsAndEmphasis()
{
    // As the older program's rich text box wrote a message.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1030{\\fonttbl{\\f0\\fswiss\\fcharset0 "
        "Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\f0\\fs20 Dear "
        "customer,\\par\r\nthe \\b new\\b0  version is \\i ready\\i0 , \\ul see\\ulnone  "
        "below.\\par\r\nK\\'e6re hilsner \\u8364?5\\line Nordlys \\{A\\}\\par\r\n}\r\n");
    QVERIFY(isRtf(rtf));
    QTextDocument document;
    readRtf(rtf, document);
    QCOMPARE(document.toPlainText(),
             QStringLiteral("Dear customer,\nthe new version is ready, see below.\n"
                            "Kære hilsner €5\nNordlys {A}\n"));
    // A line break stays inside its paragraph.
    QCOMPARE(document.blockCount(), 4);
    const auto formatAt = [&](const QString &word) {
        QTextCursor cursor = document.find(word);
        return cursor.charFormat();
    };
    QCOMPARE(formatAt(QStringLiteral("new")).fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(QStringLiteral("ready")).fontItalic());
    QVERIFY(formatAt(QStringLiteral("see")).fontUnderline());
    QCOMPARE(formatAt(QStringLiteral("version")).fontWeight(), int(QFont::Normal));
    QVERIFY(!formatAt(QStringLiteral("below")).fontUnderline());
}

void TestMailContents::storedContentsOfEveryKindShow_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Dear customer,\n<version> 1.2 is ready.\n"
                           << "Dear customer,\n<version> 1.2 is ready.\n";
    QTest::newRow("rtf") << "{\\rtf1\\ansi Hello\\par world}"
                         << "Hello\nworld";
    QTest::newRow("html") << "<html><body><p>Hello</p><p><b>world</b></p></body></html>"
                          << "Hello\nworld";
}

void TestMailContents::storedContentsOfEveryKindShow()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QTextDocument document;
    showStoredMailContents(stored, document);
    QCOMPARE(document.toPlainText(), text);
    // What is written for a new mail reads back as the same text.
    QTextDocument again;
    showStoredMailContents(storedMailContents(document), again);
    QCOMPARE(again.toPlainText(), text);
}

QTEST_GUILESS_MAIN(TestMailContents)
#include "tst_mailcontents.moc"
