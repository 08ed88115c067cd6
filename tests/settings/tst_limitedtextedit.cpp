/*
 * Drives a LimitedTextEdit through the ways text gets into it: typed keys, a paste from the
 * clipboard, and setPlainText(). Each data row sets a starting text and a cursor position, puts
 * the new text in there and compares the whole content afterwards.
 */
#include "settings/LimitedTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// A several-line box of at most ten characters: what goes in beyond the limit is left out from
// the end of what was put in, wherever it was put, so the text around it stays whole.
class TestLimitedTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void holdsItsLimit_data();
    void holdsItsLimit();
    void longerTextGivenIsCut();
};

void TestLimitedTextEdit::holdsItsLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("typed at the end") << "abc" << 3 << "defghijklm" << false << "abcdefghij";
    QTest::newRow("pasted at the end") << "abc" << 3 << "defghijklm" << true << "abcdefghij";
    // Six characters are there, so four of the six pasted ones fit: "1234" goes in at position 3
    // and "def" stays behind it.
    QTest::newRow("pasted in the middle") << "abcdef" << 3 << "123456" << true << "abc1234def";
    QTest::newRow("typed in the middle") << "abcdef" << 3 << "123456" << false << "abc1234def";
    // A line break counts as one character: "ab\ncd" takes five, which leaves room for "\nefgh".
    QTest::newRow("line breaks count") << "ab\ncd" << 5 << "\nefghij" << true << "ab\ncd\nefgh";
    QTest::newRow("within the limit") << "ab" << 1 << "XY" << true << "aXYb";
}

void TestLimitedTextEdit::holdsItsLimit()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, inserted);
    QFETCH(bool, pasted);
    QFETCH(QString, after);
    LimitedTextEdit box(10);
    box.setPlainText(before);
    // textCursor() returns a copy, so moving it has no effect on the box until it is set back.
    QTextCursor at = box.textCursor();
    at.setPosition(cursor);
    box.setTextCursor(at);
    if (pasted) {
        QApplication::clipboard()->setText(inserted);
        box.paste();
    } else {
        QTest::keyClicks(&box, inserted);
    }
    QCOMPARE(box.toPlainText(), after);
}

void TestLimitedTextEdit::longerTextGivenIsCut()
{
    LimitedTextEdit box(10);
    box.setPlainText(QStringLiteral("0123456789abc"));
    QCOMPARE(box.toPlainText(), QStringLiteral("0123456789"));
}

QTEST_MAIN(TestLimitedTextEdit)
#include "tst_limitedtextedit.moc"
