/*
 * Checks the icon lookup by number from both sides: 101 to 117 must each load as a distinct 32 by
 * 32 picture, and numbers outside that range must give a null pixmap.
 */
#include "widgets/IconResources.h"

#include <QImage>
#include <QSet>
#include <QTest>

// The navigation icons are found by number; unknown numbers give no picture.
class TestIconResources : public QObject
{
    Q_OBJECT
private slots:
    void navigationIconsAreThere()
    {
        QSet<QByteArray> seen;
        for (int number = 101; number <= 117; ++number) {
            const QPixmap icon = loadIconResource(number);
            QVERIFY2(!icon.isNull(), qPrintable(QString::number(number)));
            QCOMPARE(icon.size(), QSize(32, 32));
            const QImage image = icon.toImage();
            // QByteArray copies the pixels, so the entry outlives this pass's image; two equal
            // pictures would share one entry and leave the count at 16.
            seen.insert(
                QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 17); // seventeen different pictures
    }

    void unknownNumbersGiveNoPicture_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("below") << 100;
        QTest::newRow("above") << 118;
        // Zero and a negated valid number must not be mapped onto an existing icon.
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -101;
    }
    void unknownNumbersGiveNoPicture()
    {
        QFETCH(int, number);
        QVERIFY(loadIconResource(number).isNull());
    }

    void applicationAndDefaultIcons()
    {
        QCOMPARE(applicationIcon().size(), QSize(64, 64));
        QCOMPARE(builtInItemIcon().size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestIconResources)
#include "tst_iconresources.moc"
