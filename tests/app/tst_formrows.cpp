#include "app/FormRows.h"
#include "app/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The shared form rows place each caption right-aligned before its box; a caption longer than
// its designed width (as translations often are) takes the room its text needs.
class TestFormRows : public QObject
{
    Q_OBJECT
private slots:
    void captionTakesTheWidthItNeeds_data();
    void captionTakesTheWidthItNeeds();
};

void TestFormRows::captionTakesTheWidthItNeeds_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("keepsDesignedPlace");
    QTest::newRow("short row caption") << false << "Name:" << true;
    QTest::newRow("long row caption") << false << "Elektronische Adresse:" << false;
    QTest::newRow("short caption beside") << true << "PLZ:" << true;
    QTest::newRow("long caption beside")
        << true << "Steuerschuldnerschaft des Empfängers:" << false;
}

void TestFormRows::captionTakesTheWidthItNeeds()
{
    QFETCH(bool, beside);
    QFETCH(QString, caption);
    QFETCH(bool, keepsDesignedPlace);
    QWidget frame;
    frame.resize(twipsToPixels(12000), twipsToPixels(3000));
    FormRows rows(&frame, { .labelLeft = 3000, .labelWidth = 1200, .boxLeft = 4260 });
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    QLabel *label = rows.add(QStringLiteral("Label1"), beside ? QStringLiteral("Town:") : caption,
                             first, 2400);
    QRect designed = twipsRect(3000, 300, 1200, 345);
    if (beside) {
        label = rows.addBeside(QStringLiteral("Label2"), caption, 1200, second, 7000, 1800);
        designed = twipsRect(7000, 300, 1200, 345);
        // The box beside keeps its place whatever its caption says.
        QCOMPARE(second->geometry(), twipsRect(7000 + 1200 + 60, 300, 1800, 345));
    }
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(first->geometry(), twipsRect(4260, 300, 2400, 345));
    const int needed = label->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(label->contentsRect().width() >= needed,
             qPrintable(QStringLiteral("%1 px for %2 px of text")
                            .arg(label->contentsRect().width())
                            .arg(needed)));
    // It grows to the left only, so it still ends where its box begins; never out of the frame.
    QCOMPARE(label->geometry().right(), designed.right());
    QVERIFY(label->geometry().left() >= 0);
    QCOMPARE(label->geometry() == designed, keepsDesignedPlace);
}

QTEST_MAIN(TestFormRows)
#include "tst_formrows.moc"
