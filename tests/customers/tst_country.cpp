/*
 * Drives the country window the way a user does and checks the outcome in three places: the boxes
 * on screen, the rows in the database, and the messages, file dialogs and beeps kept by
 * RecordingServices. Each test row gets a CustomersFixture of its own, and the expected lists and
 * counts rely on starting from the same five countries. Answers to questions, the clipboard
 * picture and file names have to be set before the click that uses them. An edit or a new flag is
 * written when another country is chosen, so the tests choose one before they look at the table.
 */
#include "CustomersFixture.h"
#include "PictureFiles.h"

#include "app/EditablePicture.h"
#include "app/PictureCommands.h"
#include "customers/frmCountry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

// The country register on the demo data: list, fields, new countries, the delete question and
// the flag picture from the clipboard, from a file, and removed.
class TestCountry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every test function, and around every row of a
    // function that has a _data() partner.
    void init();
    void cleanup();
    void listsTheCountriesInTableOrder();
    void editsAreWrittenWhenAnotherCountryIsChosen();
    void newCountryIsStoredAsTyped_data();
    void newCountryIsStoredAsTyped();
    void newCountryGoesOnInCurrencyWhicheverWayTheNameIsLeft_data();
    void newCountryGoesOnInCurrencyWhicheverWayTheNameIsLeft();
    void refusedNewCountryIsReported();
    void escapeGivesUpThePendingCountry();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void failedDeleteShowsTheEngineText();
    void flagFromClipboardOrFile_data();
    void flagFromClipboardOrFile();
    void largePictureIsStoredAtTheFrameSize();
    void removedFlagClearsTheColumn();

private:
    // Looks at the fixture's window afresh on every call, so it stays right after a test has put a
    // newly opened window there. Null when that window is not a frmCountry.
    frmCountry *window() const { return qobject_cast<frmCountry *>(m_countries->window); }
    QLineEdit *box(const char *name) const
    {
        return m_countries->control<QLineEdit>(QString::fromLatin1(name));
    }
    // Asks the database, not the window, so an edit that is still only in a box doesn't show up
    // here.
    QVariant stored(const QString &sql) const { return m_countries->fixture.database.scalar(sql); }
    RecordingServices &services() const { return m_countries->fixture.services; }
    // Reads the flag through a database object opened just for this and decodes the bytes. A NULL
    // column gives empty bytes and so a null image. The name is passed as a parameter, so it needs
    // no quoting.
    QImage storedFlag(const QString &country) const
    {
        auto database = data::Database::OpenDatabase(m_countries->fixture.database.file());
        auto rows = database->OpenRecordset(data::RecordSource {
            QStringLiteral("Country"), QStringLiteral("Country = ?"), { country }, QString() });
        return QImage::fromData(rows->value(QStringLiteral("CountryFlag")).toByteArray());
    }

    std::unique_ptr<CustomersFixture> m_countries;
    // Shared by all tests of the run, unlike the fixture: a picture written for one row is still
    // there for the next. The directory goes when the test object does.
    QTemporaryDir m_files;
};

// The 10 selects the country window, the same number that choose(2, 10) is given further down. If
// the check fails, Qt Test skips the test function, so the tests can use window() without testing
// it for null.
void TestCountry::init()
{
    m_countries = std::make_unique<CustomersFixture>(10);
    QVERIFY(window());
}

void TestCountry::cleanup()
{
    m_countries.reset();
}

// The expected order is not alphabetical, United Kingdom comes before Germany, so a sorted list
// would fail here. The boxes are read before anything is chosen and so show what the window opens
// with.
void TestCountry::listsTheCountriesInTableOrder()
{
    QCOMPARE(window()->windowTitle(), QStringLiteral("Countries"));
    QCOMPARE(m_countries->listed(),
             QStringList({ "United Kingdom", "Germany", "Denmark", "Norway", "Sweden" }));
    QCOMPARE(box("Text2")->text(), QStringLiteral("United Kingdom"));
    QCOMPARE(box("Text3")->text(), QStringLiteral("GBP"));
    QCOMPARE(box("Text5")->text(), QStringLiteral("ENG"));
    QCOMPARE(box("Text6")->text(), QStringLiteral("+44"));
    // Tests the one bit, because alignment() can carry a vertical flag as well and an equality
    // check would then fail.
    QVERIFY(box("Text4")->alignment() & Qt::AlignRight);
    QCOMPARE(m_countries->control(QStringLiteral("btnPaste"))->toolTip(),
             QStringLiteral("Copy picture from clipboard"));
    QCOMPARE(m_countries->control(QStringLiteral("btnOpen"))->toolTip(),
             QStringLiteral("Read picture from disk"));
    QCOMPARE(m_countries->control(QStringLiteral("btnDeletePicture"))->toolTip(),
             QStringLiteral("Delete picture"));
    QCOMPARE(m_countries->control(QStringLiteral("bNew"))->toolTip(),
             QStringLiteral("New Country Allowance"));
    QCOMPARE(m_countries->control(QStringLiteral("bDelete"))->toolTip(),
             QStringLiteral("Delete this Country Allowance"));
}

void TestCountry::editsAreWrittenWhenAnotherCountryIsChosen()
{
    m_countries->choose(QStringLiteral("Denmark"));
    QCOMPARE(box("Text4")->text(), QStringLiteral("7.46"));
    box("Text4")->setText(QStringLiteral("7.5"));
    // Choosing another row is what sends the edit to the table. The query puts the storage type in
    // front of the value, so a rate kept as text would read "text 7.5" and fail.
    m_countries->choose(QStringLiteral("Norway"));
    QCOMPARE(stored("SELECT typeof(ExchangeRate) || ' ' || ExchangeRate FROM Country "
                    "WHERE Country = 'Denmark'")
                 .toString(),
             QStringLiteral("real 7.5"));
}

// The name is the key and is expected back character for character, outer blanks included. The
// quotes and the "--" would damage an SQL statement that had the name pasted into it.
void TestCountry::newCountryIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Finland";
    QTest::newRow("blanks kept") << "  Spain ";
    QTest::newRow("quotes") << "Cote d'Ivoire \"CI\"";
    QTest::newRow("sql characters") << "100%; --";
}

void TestCountry::newCountryIsStoredAsTyped()
{
    QFETCH(QString, name);
    m_countries->click(QStringLiteral("bNew"));
    QVERIFY(window()->newRecordPending());
    QCOMPARE(QApplication::focusWidget(), box("Text2"));
    box("Text2")->setText(name);
    // Leaving the name box saves the new country. The focus is sent to Text4 but is expected in
    // Text3 afterwards, so the window itself has to move it on.
    CustomersFixture::focus(box("Text4"));

    QVERIFY(!window()->newRecordPending());
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    QCOMPARE(m_countries->list()->currentItem()->text(), name);
    // Five demo countries and the new one.
    QCOMPARE(stored("SELECT count(*) FROM Country").toInt(), 6);
    // A second edit, now on the saved row. Going to Germany writes it, and coming back by name
    // shows that the list entry still finds the row.
    box("Text3")->setText(QStringLiteral("XXX"));
    m_countries->choose(QStringLiteral("Germany"));
    m_countries->choose(name);
    QCOMPARE(box("Text2")->text(), name);
    QCOMPARE(box("Text3")->text(), QStringLiteral("XXX"));
    auto database = data::Database::OpenDatabase(m_countries->fixture.database.file());
    // The name is a parameter here too: the apostrophe in "Cote d'Ivoire" would end a quoted SQL
    // literal early.
    auto rows = database->OpenRecordset(data::RecordSource {
        QStringLiteral("Country"), QStringLiteral("Country = ?"), { name }, QString() });
    QCOMPARE(rows->value(QStringLiteral("Currency")).toString(), QStringLiteral("XXX"));
}

void TestCountry::newCountryGoesOnInCurrencyWhicheverWayTheNameIsLeft_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("a click into Exchange Rate") << "click";
}

void TestCountry::newCountryGoesOnInCurrencyWhicheverWayTheNameIsLeft()
{
    QFETCH(QString, way);
    m_countries->click(QStringLiteral("bNew"));
    // Real key and mouse events are sent instead of setText() and focus(), since the way the focus
    // leaves the box is the thing under test.
    QTest::keyClicks(box("Text2"), QStringLiteral("Finland"));
    if (way == u"Tab") {
        QTest::keyClick(box("Text2"), Qt::Key_Tab);
    } else {
        QTest::mouseClick(box("Text4"), Qt::LeftButton);
    }
    // Lets waiting events run, so that a focus change made through the event queue has arrived
    // before it is checked.
    QApplication::processEvents();
    QVERIFY(!window()->newRecordPending());
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    // What is typed next goes into Currency.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("EUR"));
    QCOMPARE(box("Text3")->text(), QStringLiteral("EUR"));
    QVERIFY(box("Text4")->text().isEmpty());
}

// After a refusal the pending country is dropped and the first one is shown again. The row count
// of 5 shows that nothing was added, and the last step that the window can still move between
// countries.
void TestCountry::refusedNewCountryIsReported()
{
    // The name is the table's key: a duplicate is refused by the file.
    m_countries->click(QStringLiteral("bNew"));
    box("Text2")->setText(QStringLiteral("Germany"));
    CustomersFixture::focus(box("Text3"));

    QCOMPARE(services().messageTitles(), QStringList { "New Record" });
    QCOMPARE(services().messages.first().icon, QMessageBox::Information);
    QVERIFY2(services().messages.first().text.contains("already a country 'Germany'"),
             qPrintable(services().messages.first().text));
    QVERIFY(!window()->newRecordPending());
    QCOMPARE(box("Text2")->text(), QStringLiteral("United Kingdom"));
    QCOMPARE(stored("SELECT count(*) FROM Country").toInt(), 5);
    // The window goes on working.
    m_countries->choose(QStringLiteral("Sweden"));
    QCOMPARE(box("Text3")->text(), QStringLiteral("SEK"));
}

void TestCountry::escapeGivesUpThePendingCountry()
{
    m_countries->click(QStringLiteral("bNew"));
    box("Text2")->setText(QStringLiteral("Atlantis"));
    QTest::keyClick(box("Text2"), Qt::Key_Escape);
    QVERIFY(!window()->newRecordPending());
    QCOMPARE(box("Text2")->text(), QStringLiteral("United Kingdom"));
    // Leaving the name box normally saves, so this makes sure that nothing is left to save after
    // Escape.
    CustomersFixture::focus(box("Text3"));
    QCOMPARE(stored("SELECT count(*) FROM Country").toInt(), 5);
}

void TestCountry::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered No") << false;
    QTest::newRow("answered Yes") << true;
}

// The answer is queued before the click. With No there is one message, one beep and the row stays;
// with Yes the question is followed by a confirmation, which makes two of each.
void TestCountry::deleteAsksFirst()
{
    QFETCH(bool, yes);
    m_countries->choose(QStringLiteral("Norway"));
    services().answers = { yes ? QMessageBox::Yes : QMessageBox::No };
    m_countries->click(QStringLiteral("bDelete"));

    // A copy, so it doesn't depend on what happens to the message list later.
    const RecordingServices::Message question = services().messages.first();
    QCOMPARE(question.title, QStringLiteral("Delete Record"));
    QCOMPARE(question.text, QStringLiteral("Do you really want to delete this Country ?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(stored("SELECT count(*) FROM Country WHERE Country = 'Norway'").toInt(), yes ? 0 : 1);
    if (!yes) {
        QCOMPARE(services().messages.size(), 1);
        QCOMPARE(services().beeps, 1);
        return;
    }
    QCOMPARE(services().messages.size(), 2);
    QCOMPARE(services().messages.last().title, QStringLiteral("Codework"));
    QCOMPARE(services().messages.last().text, QStringLiteral("Country is deleted !!"));
    QCOMPARE(services().messages.last().icon, QMessageBox::NoIcon);
    QCOMPARE(services().beeps, 2);
    QCOMPARE(m_countries->listed(),
             QStringList({ "United Kingdom", "Germany", "Denmark", "Sweden" }));
}

// The trigger makes the engine abort the delete after the user has said Yes. The second box must
// then carry the engine's own text in place of the confirmation, and all five rows must remain.
void TestCountry::failedDeleteShowsTheEngineText()
{
    m_countries->fixture.database.exec("CREATE TRIGGER keep BEFORE DELETE ON Country "
                                       "BEGIN SELECT RAISE(ABORT, 'countries are kept'); END");
    services().answers = { QMessageBox::Yes };
    m_countries->click(QStringLiteral("bDelete"));
    QCOMPARE(services().messageTitles(), QStringList({ "Delete Record", "Delete Country" }));
    QVERIFY(services().messages.last().text.contains("countries are kept", Qt::CaseInsensitive));
    QCOMPARE(stored("SELECT count(*) FROM Country").toInt(), 5);
}

void TestCountry::flagFromClipboardOrFile_data()
{
    addPictureSourceRows(QStringLiteral("btnPaste"), QStringLiteral("btnOpen"));
}

// Each row names a button and a source and says whether the picture is taken and whether a message
// appears. Germany's flag is red beforehand, so a picture that is not taken can be told from one
// that is.
void TestCountry::flagFromClipboardOrFile()
{
    QFETCH(QString, button);
    QFETCH(QString, source);
    QFETCH(bool, taken);
    QFETCH(bool, reported);
    // Germany starts with a red flag; the new one is green.
    m_countries->fixture.database.exec("UPDATE Country SET CountryFlag = x'"
                                       + filledPng(QSize(30, 20), Qt::red).toHex()
                                       + "' WHERE Country = 'Germany'");
    // Opened again, so that it reads the flag.
    m_countries->window = m_countries->fixture.choose(2, 10);
    QVERIFY(window());

    // For the other sources of btnPaste the recorded clipboard stays as the fixture made it.
    if (button == QLatin1String("btnPaste") && source == QLatin1String("picture")) {
        QImage green(30, 20, QImage::Format_RGB32);
        green.fill(Qt::green);
        services().clipboardPicture = green;
    }
    if (button == QLatin1String("btnOpen")) {
        const QString file
            = m_files.filePath(source == QLatin1String("picture")        ? "flag.jpg"
                                   : source == QLatin1String("pcx file") ? "flag.pcx"
                                                                         : "flag.bmp");
        // A cancelled dialog answers with an empty file name, so no file is written for it.
        if (source != QLatin1String("cancelled")) {
            QVERIFY(writePictureSource(file, source, QSize(30, 20)));
        }
        services().fileAnswers = { source == QLatin1String("cancelled") ? QString() : file };
    }
    m_countries->choose(QStringLiteral("Germany"));
    // Makes sure the old flag was really loaded; otherwise "stays as it was" would prove nothing.
    QVERIFY(!m_countries->control<QLabel>(QStringLiteral("Picture1"))->pixmap().isNull());
    m_countries->click(button);
    if (button == QLatin1String("btnOpen")) {
        QCOMPARE(services().fileDialogs.size(), 1);
        QCOMPARE(services().fileDialogs.first().caption, QStringLiteral("Load Picture from disk"));
        QCOMPARE(services().fileDialogs.first().filter, pictureFileFilter());
    }
    QCOMPARE(!services().messages.isEmpty(), reported);
    if (reported) {
        QVERIFY(services().messages.first().text.contains("flag stays as it was"));
    }
    // Leaving Germany writes the flag, if there is a new one.
    m_countries->choose(QStringLiteral("Sweden"));

    const QImage flag = storedFlag(QStringLiteral("Germany"));
    QCOMPARE(flag.size(), QSize(30, 20));
    // Old and new flag are both 30 x 20, so only the colour tells them apart. The limits leave
    // room for JPEG, which doesn't keep colours exactly: pure green gives 255 and 0 and passes,
    // the red flag has green 0 and fails.
    const QColor shown = flag.pixelColor(15, 10);
    QCOMPARE(shown.green() > 200 && shown.red() < 50, taken);
}

// The stored picture must fit in the frame and touch it on at least one side. In a frame of 200 x
// 150, for example, 200 x 100 would pass and 150 x 75 would be too small.
void TestCountry::largePictureIsStoredAtTheFrameSize()
{
    QImage large(3000, 1500, QImage::Format_RGB32);
    large.fill(Qt::blue);
    services().clipboardPicture = large;
    m_countries->click(QStringLiteral("btnPaste"));
    m_countries->choose(QStringLiteral("Germany"));
    const QSize frame = m_countries->control<QLabel>(QStringLiteral("Picture1"))->size();
    // The window opens on United Kingdom, so the pasted picture belongs to that row and not to
    // Germany.
    const QImage flag = storedFlag(QStringLiteral("United Kingdom"));
    QVERIFY(!flag.isNull());
    QVERIFY(flag.width() <= frame.width() && flag.height() <= frame.height());
    QVERIFY(flag.width() == frame.width() || flag.height() == frame.height());
    QCOMPARE(storedPicture(QImage(10, 8, QImage::Format_RGB32), frame).isEmpty(), false);
    QCOMPARE(QImage::fromData(storedPicture(QImage(10, 8, QImage::Format_RGB32), frame)).size(),
             QSize(10, 8)); // a small picture stays as it is
}

// A flag is stored first, so that there is something to remove.
void TestCountry::removedFlagClearsTheColumn()
{
    QImage flag(16, 10, QImage::Format_RGB32);
    flag.fill(Qt::white);
    services().clipboardPicture = flag;
    m_countries->click(QStringLiteral("btnPaste"));
    m_countries->choose(QStringLiteral("Germany"));
    QVERIFY(!storedFlag(QStringLiteral("United Kingdom")).isNull());

    m_countries->choose(QStringLiteral("United Kingdom"));
    m_countries->click(QStringLiteral("btnDeletePicture"));
    QVERIFY(m_countries->control<QLabel>(QStringLiteral("Picture1"))->pixmap().isNull());
    m_countries->choose(QStringLiteral("Germany"));
    // Asks for NULL in SQL, because storedFlag() would give a null image for an empty value as
    // well.
    QVERIFY(stored("SELECT CountryFlag IS NULL FROM Country WHERE Country = 'United Kingdom'")
                .toBool());
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it; without that the meta-object code is missing at link time.
QTEST_MAIN(TestCountry)
#include "tst_country.moc"
