/*
 * Puts two windows through the same checks, with rows that name the window, its picture box and
 * its file button. Each row starts on a newly loaded main window made by init(), opens its window
 * through open(), and then works the controls by object name. Clipboard pictures and file dialogs
 * go through the fixture's services, where a test sets the one and reads back the other.
 */
#include "MdiFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QLabel>
#include <QStyle>
#include <QTest>

// The editable pictures of the company settings (the logo) and the countries (the flag): what
// the file dialog offers, how a picture is shown, and the paste button's picture.
class TestPictureBoxes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every row, so no window or recorded message
    // passes from one row to the next.
    void init();
    void cleanup() { m_fixture.reset(); }
    void pictureKeepsItsProportions_data();
    void pictureKeepsItsProportions();
    void fileDialogOffersEveryKindQtReads_data();
    void fileDialogOffersEveryKindQtReads();
    void pasteButtonShowsNoCheckMark_data();
    void pasteButtonShowsNoCheckMark();

private:
    // Opens the window of the row: the company settings or the countries.
    bool open(const QString &window);
    void addWindowRows();

    // Empty between rows; the tests may use it only after init() has filled it.
    std::unique_ptr<MdiFixture> m_fixture;
};

void TestPictureBoxes::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
}

// The company settings open from a menu action, any other name through navigation pair (2, 10).
// The last line compares the name of the window that opened, so a wrong or absent window gives
// false and fails the caller's check.
bool TestPictureBoxes::open(const QString &window)
{
    if (window == QLatin1String("frmUser")) {
        m_fixture->control<QAction>(QStringLiteral("mnuUser"))->trigger();
    } else {
        m_fixture->choose(2, 10);
    }
    return m_fixture->child() && m_fixture->child()->objectName() == window;
}

// Every test here gets all three columns and fetches just those it uses.
void TestPictureBoxes::addWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fromFile");
    QTest::newRow("logo") << "frmUser"
                          << "Image1"
                          << "btnReadFromFile";
    QTest::newRow("flag") << "frmCountry"
                          << "Picture1"
                          << "btnOpen";
}

void TestPictureBoxes::pictureKeepsItsProportions_data()
{
    addWindowRows();
}

void TestPictureBoxes::pictureKeepsItsProportions()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QVERIFY(open(window));
    // A wide banner and a tall one: neither is stretched to the box's shape.
    for (const QSize size : { QSize(400, 50), QSize(40, 160) }) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // Set before the click, since pasting reads it from the services.
        m_fixture->services.clipboardPicture = picture;
        m_fixture->control<QAbstractButton>(QStringLiteral("btnPaste"))->click();
        QVERIFY(m_fixture->services.messages.isEmpty());
        auto *label = m_fixture->control<QLabel>(box);
        // Scaled contents would make the label stretch the pixmap to its own shape, whatever the
        // pixmap's proportions.
        QVERIFY(!label->hasScaledContents());
        // Measured in device-independent units like the label's room, so the comparison also holds
        // on a high-density screen.
        const QSize shown = label->pixmap().deviceIndependentSize().toSize();
        const QSize room = label->contentsRect().size();
        QVERIFY2(shown.width() <= room.width() && shown.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(room.width())
                                .arg(room.height())));
        // It fills the box one way, and keeps its width to height.
        QVERIFY(shown.width() == room.width() || shown.height() == room.height());
        const double wanted = double(size.width()) / size.height();
        const double kept = double(shown.width()) / shown.height();
        // The slack allows for rounding to whole pixels. In a room 150 wide, say, the 400 x 50
        // banner becomes 150 x 19: a ratio of 7.89 instead of 8, about 1.3 percent off.
        QVERIFY2(qAbs(kept - wanted) / wanted < 0.05, qPrintable(QString::number(kept)));
    }
}

void TestPictureBoxes::fileDialogOffersEveryKindQtReads_data()
{
    addWindowRows();
}

void TestPictureBoxes::fileDialogOffersEveryKindQtReads()
{
    QFETCH(QString, window);
    QFETCH(QString, fromFile);
    QVERIFY(open(window));
    m_fixture->control<QAbstractButton>(fromFile)->click(); // and cancelled
    QCOMPARE(m_fixture->services.fileDialogs.size(), 1);
    const QStringList entries
        = m_fixture->services.fileDialogs.first().filter.split(QStringLiteral(";;"));
    QVERIFY(entries.contains(QStringLiteral("PNG (*.png)")));
    QVERIFY(entries.contains(QStringLiteral("All files (*)")));
    // The first entry, chosen when the dialog opens, takes every kind.
    const QString first = entries.first();
    QVERIFY2(first.startsWith(QStringLiteral("Pictures (")), qPrintable(first));
    // Skips the 10 characters of "Pictures (" and drops the closing bracket: "Pictures (*.png
    // *.pcx)" gives "*.png" and "*.pcx".
    const QStringList patterns = first.mid(10).chopped(1).split(u' ');
    QCOMPARE(patterns.first(), QStringLiteral("*.png"));
    QVERIFY(patterns.contains(QStringLiteral("*.pcx")));
    // Asked of Qt at run time, so an image plugin added to the system widens what the dialog must
    // offer.
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        QVERIFY2(patterns.contains(QStringLiteral("*.") + QString::fromLatin1(format)),
                 format.constData());
    }
}

void TestPictureBoxes::pasteButtonShowsNoCheckMark_data()
{
    addWindowRows();
}

void TestPictureBoxes::pasteButtonShowsNoCheckMark()
{
    QFETCH(QString, window);
    QVERIFY(open(window));
    auto *paste = m_fixture->control<QAbstractButton>(QStringLiteral("btnPaste"));
    QVERIFY(paste);
    const QImage shown = paste->icon().pixmap(QSize(32, 32)).toImage();
    // An empty picture would differ from the check mark too, and the last check would pass for
    // nothing.
    QVERIFY(!shown.isNull());
    // Taken from the button's own style, at the same size, so the two pictures can be compared
    // pixel by pixel.
    const QImage checkMark = paste->style()
                                 ->standardIcon(QStyle::SP_DialogApplyButton)
                                 .pixmap(QSize(32, 32))
                                 .toImage();
    // Images of different formats count as unequal, so both are brought to one format and only
    // their pixels decide.
    QVERIFY(shown.convertToFormat(QImage::Format_ARGB32)
            != checkMark.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestPictureBoxes)
#include "tst_pictureboxes.moc"
