/*
 * Presses the two print buttons of the hours window and checks the documents, messages and stored
 * data that result. Each test function builds its own HoursWindowFixture, prepares database and
 * templates, opens the window, clicks, and then reads what the fixture's services recorded.
 * Printed files are read back as ODT, so cell texts are compared rather than bytes. Templates have
 * to be in place before a click, because a print without its template yields no document. Expected
 * file names hold a fixed date, so the tests depend on the fixture's day and not on the real one.
 */
#include "HoursWindowFixture.h"

#include "../office/OdfTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace odftest;
#include <QTest>

// The Print buttons of the hours window: what reaches the word processor.
class TestHourPrint : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so standard paths already point to the test
    // locations when the first fixture is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void hourListOfTheChosenProject();
    void wishListLeavesDoneWishesOut();
    void missingTemplateTypesNothingAndChangesNothing();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row, so the two names must change together.
    void printsSayWhereTheDocumentLies_data();
    void printsSayWhereTheDocumentLies();
    void unmadePrintsSayWhy_data();
    void unmadePrintsSayWhy();
};

void TestHourPrint::hourListOfTheChosenProject()
{
    HoursWindowFixture hours;
    hours.mdi.database.installTemplates();
    // The quotes in the name, and the ampersand and angle brackets in the note below, are
    // characters XML treats specially; they must come back unchanged from the printed file.
    hours.addProject(QStringLiteral("Tide \"Tables\""));
    hours.addHours(QStringLiteral("Tide \"Tables\""), QStringLiteral("2026-03-02"),
                   QStringLiteral("13:00"), QStringLiteral("17:30"),
                   QStringLiteral("Charts & <tables>"));
    // Entered second but dated a day earlier, so the printed order shows sorting by date rather
    // than by entry. This entry has no note and must give an empty last cell.
    hours.addHours(QStringLiteral("Tide \"Tables\""), QStringLiteral("2026-03-01"),
                   QStringLiteral("08:00"), QStringLiteral("11:00"));
    QVERIFY(hours.open());
    hours.chooseProject(QStringLiteral("Tide \"Tables\""));
    // Taken after the window is open and the project chosen, so the comparison at the end covers
    // the print alone.
    const QByteArray before = hours.mdi.database.digest();
    hours.click(QStringLiteral("btnPrint(0)"));

    QCOMPARE(hours.mdi.services.documents.size(), 1);
    // In the documents folder, named for what it is.
    QCOMPARE(hours.mdi.services.documents.first(),
             QDir(hours.mdi.services.documentsFolder())
                 .filePath(QStringLiteral("Hour list Tide \"Tables\" 2026-12-22.odt")));
    const Produced produced = readOdt(hours.mdi.services.documents.first());
    QVERIFY(produced.ok);
    // The project name is looked for in the page header, which is read from the styles part and
    // not from the content.
    QVERIFY(paragraphTexts(produced.styles, QStringLiteral("style:header"))
                .contains(QStringLiteral("Tide \"Tables\"")));
    QList<QStringList> rows = tableRows(produced.content);
    rows.removeFirst(); // the heading row
    QCOMPARE(rows.value(0), QStringList({ "01.03.2026", "08:00:00", "11:00:00", "" }));
    QCOMPARE(rows.value(1),
             QStringList({ "02.03.2026", "13:00:00", "17:30:00", "Charts & <tables>" }));
    // A row of single spaces separates the entries from the sum.
    QCOMPARE(rows.value(2), QStringList({ " ", " ", " ", " " }));
    // 08:00 to 11:00 is 3 hours and 13:00 to 17:30 is 4.5, together 7.5. Only the first three
    // cells are compared.
    QCOMPARE(rows.value(3).mid(0, 3), QStringList({ "Sum time:", "7.5", "Hours" }));
    // The on-screen total keeps its own format; printing changes no stored data.
    QCOMPARE(hours.text(QStringLiteral("Label2")), QStringLiteral("7.50"));
    QCOMPARE(hours.mdi.database.digest(), before);
}

void TestHourPrint::wishListLeavesDoneWishesOut()
{
    HoursWindowFixture hours;
    hours.mdi.database.installTemplates();
    QVERIFY(hours.open());
    hours.showTab(1);
    hours.click(QStringLiteral("btnPrint(1)"));
    QCOMPARE(hours.mdi.services.documents.size(), 1);
    const Produced produced = readOdt(hours.mdi.services.documents.first());
    QVERIFY(produced.ok);
    QList<QStringList> rows = tableRows(produced.content);
    rows.removeFirst();
    QStringList wishes;
    for (const QStringList &row : rows) {
        // Column 3 holds the wish text and column 2 its priority.
        wishes.append(row.value(3));
    }
    QVERIFY(wishes.contains(QStringLiteral("Show free berths on a map")));
    QVERIFY(wishes.contains(QStringLiteral("Weekly sales chart")));
    QVERIFY(!wishes.contains(QStringLiteral("Print the shop's logo on receipts"))); // done
    // Printed again the same day, the list is kept beside the first one.
    hours.click(QStringLiteral("btnPrint(1)"));
    const QDir folder(hours.mdi.services.documentsFolder());
    QCOMPARE(hours.mdi.services.documents,
             QStringList({ folder.filePath(QStringLiteral("Wish list 2026-12-22.odt")),
                           folder.filePath(QStringLiteral("Wish list 2026-12-22 (2).odt")) }));
    QVERIFY(QFile::exists(hours.mdi.services.documents.first()));
    // These rows still come from the first print. The loop can't pass for lack of a match, since
    // the wish was found in the list above.
    for (const QStringList &row : rows) {
        if (row.value(3) == u"Weekly sales chart") {
            QCOMPARE(row.value(2), QString()); // no priority: an empty cell
        }
    }
}

void TestHourPrint::missingTemplateTypesNothingAndChangesNothing()
{
    HoursWindowFixture hours;
    QVERIFY(hours.open());
    // No templates are installed here, so both buttons are tried without one.
    const QByteArray before = hours.mdi.database.digest();
    hours.click(QStringLiteral("btnPrint(0)"));
    hours.showTab(1);
    hours.click(QStringLiteral("btnPrint(1)"));
    QVERIFY(hours.mdi.services.documents.isEmpty());
    QVERIFY(hours.mdi.services.messages.isEmpty());
    QCOMPARE(hours.mdi.database.digest(), before);
}

void TestHourPrint::printsSayWhereTheDocumentLies_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("what");
    QTest::newRow("hour list, opened") << 0 << true << "hour list";
    QTest::newRow("hour list, no program") << 0 << false << "hour list";
    QTest::newRow("wish list, opened") << 1 << true << "wish list";
    QTest::newRow("wish list, no program") << 1 << false << "wish list";
}

void TestHourPrint::printsSayWhereTheDocumentLies()
{
    QFETCH(int, tab);
    QFETCH(bool, opens);
    QFETCH(QString, what);
    HoursWindowFixture hours;
    hours.mdi.database.installTemplates();
    QVERIFY(hours.open());
    // Set before the click, as this answer decides whether the document counts as opened.
    hours.mdi.services.openDocumentAnswer = opens;
    hours.showTab(tab);
    hours.click(QStringLiteral("btnPrint(%1)").arg(tab));
    QCOMPARE(hours.mdi.services.documents.size(), 1);
    // The status line shows the path with the platform's own separators, so the expected text is
    // converted too.
    const QString path = QDir::toNativeSeparators(hours.mdi.services.documents.first());
    QVERIFY(QFile::exists(path));
    const QString status = QStringLiteral("The %1 was written to %2%3")
                               .arg(what, path, opens ? QStringLiteral(" and opened.") : ".");
    QCOMPARE(hours.mdi.services.lastStatus(), status);
    // The same sentence must also stand in the window's panel.
    QCOMPARE(hours.mdi.control<QLabel>(QStringLiteral("Panel(1)"))->text(), status);
    // Without a program to open it, a box says where the document is.
    QCOMPARE(hours.messageTitles(), opens ? QStringList() : QStringList { "Print" });
    if (!opens) {
        QVERIFY(hours.lastMessage().contains(path));
    }
}

void TestHourPrint::unmadePrintsSayWhy_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<bool>("damaged"); // there, but with a part no word processor reads
    QTest::addColumn<QString>("reason");
    QTest::newRow("hour list, no template") << 0 << "hour list"
                                            << "Codework.ott" << false << "does not exist";
    QTest::newRow("wish list, no template") << 1 << "wish list"
                                            << "WishList.ott" << false << "does not exist";
    QTest::newRow("hour list, damaged template")
        << 0 << "hour list"
        << "Codework.ott" << true << "content.xml cannot be read";
    QTest::newRow("wish list, damaged template")
        << 1 << "wish list"
        << "WishList.ott" << true << "content.xml cannot be read";
}

void TestHourPrint::unmadePrintsSayWhy()
{
    QFETCH(int, tab);
    QFETCH(QString, what);
    QFETCH(QString, templateName);
    QFETCH(bool, damaged);
    QFETCH(QString, reason);
    HoursWindowFixture hours;
    // Without the damaged flag nothing is installed, so this path names a file that isn't there.
    const QString templatePath = QDir(hours.mdi.services.programFolder()).filePath(templateName);
    if (damaged) {
        hours.mdi.database.installTemplates();
        office::OdfPackage package;
        QString error;
        QVERIFY2(package.read(templatePath, &error), qPrintable(error));
        QByteArray content = package.file(QStringLiteral("content.xml"));
        // Were this tag absent, the replacement below would change nothing and the template would
        // stay readable.
        QVERIFY(content.contains("<office:body>"));
        package.setFile(QStringLiteral("content.xml"),
                        content.replace("<office:body>", "<office:body>\x01"));
        // The control character U+0001 is not allowed in XML 1.0, so the package still opens while
        // its content.xml fails to parse.
        QVERIFY2(package.write(templatePath, &error), qPrintable(error));
    }
    QVERIFY(hours.open());
    hours.showTab(tab);
    hours.click(QStringLiteral("btnPrint(%1)").arg(tab));
    QVERIFY(hours.mdi.services.documents.isEmpty());
    const QString status = hours.mdi.services.lastStatus();
    QVERIFY2(status.startsWith(QStringLiteral("No %1 was written: ").arg(what)),
             qPrintable(status));
    QVERIFY2(status.contains(reason), qPrintable(status));
    // The path is expected just as QDir joined it, without conversion to native separators.
    QVERIFY2(status.contains(templatePath), qPrintable(status));
    // Once in the log, with the same words; no box stops the user.
    QCOMPARE(hours.mdi.services.log.size(), 1);
    QCOMPARE(hours.mdi.services.log.first().text, status);
    QVERIFY(hours.mdi.services.messages.isEmpty());
}

// Supplies main() with the application object that the window's widgets need.
QTEST_MAIN(TestHourPrint)
#include "tst_hourprint.moc"
