// The hour list and the wish list typed into the shipped templates: what lands in which
// cell, the sum row, and, through LibreOffice, what the printed page shows.

#include "../office/OdfTestSupport.h"

#include "time/ListPrints.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace office;

// QFETCH and addColumn carry these lists through QVariant, so both list types are declared as
// metatypes at global scope, ahead of the data tables that use them.
Q_DECLARE_METATYPE(QList<HourListRow>)
Q_DECLARE_METATYPE(QList<WishListRow>)

namespace {

// Folder holding the .ott templates. The build passes it in as CODEWORK_BIN_DIR, and initTestCase
// stops the run when either template is absent there.
const QString templates = QStringLiteral(CODEWORK_BIN_DIR);
// One blank per cell, not empty text: the hour list is expected to end its rows with this line
// before the sum. The wish list's closing row has truly empty cells, so the two are not
// interchangeable.
const QStringList blankRow { " ", " ", " ", " " };

// Date and times are handed on untouched, so a case can pass a QDate, a QDateTime or raw text.
// Leaving out done gives a null QVariant, which is expected to print as an empty cell.
HourListRow hours(const QString &project, const QVariant &date, const QString &from,
                  const QString &to, const QVariant &done = QVariant())
{
    return { project, date, from, to, done };
}

// The total is compared as printed text, so a case spells out the digits it expects: 7.5 hours is
// "7.5", and a third of an hour is "0.333333333333333" with fifteen digits.
QStringList sumRow(const QString &total)
{
    return { "Sum time:", total, "Hours", "" };
}

} // namespace

class TestListPrints : public QObject
{
    Q_OBJECT

private:
    // Belongs to the test object and not to a single test, so a produced document can still be
    // read after the WordApplication that wrote it is gone.
    QTemporaryDir m_folder;
    // Paths received by the callback given to newWord(), in order of arrival. init() empties it,
    // so a size of 1 means exactly one document from the current test or data row.
    QStringList m_handedOver;

    // The callback captures this, so the returned object must not outlive the test object. The
    // tests keep it in an inner block and look at m_handedOver only after that block has closed.
    std::unique_ptr<WordApplication> newWord()
    {
        // Recording the path takes the place of opening the document, and returning true reports
        // the hand-over as done. Nothing is shown on screen by this callback.
        auto word = std::make_unique<WordApplication>([this](const QString &path) {
            m_handedOver.append(path);
            return true;
        });
        word->setOutputFolder(m_folder.filePath(QStringLiteral("out")));
        return word;
    }
    // The produced document of the last print.
    odftest::Produced lastDocument()
    {
        // last() must not be called on an empty list, so a print that handed nothing over yields a
        // default Produced instead.
        if (m_handedOver.isEmpty()) {
            return {};
        }
        odftest::Produced produced = odftest::readOdt(m_handedOver.last());
        // Folds well-formedness into ok: content holds the table and styles holds the page header,
        // and both must parse as XML. One QVERIFY(produced.ok) in a test then covers reading and
        // syntax together.
        produced.ok = produced.ok && odftest::xmlError(produced.content).isEmpty()
            && odftest::xmlError(produced.styles).isEmpty();
        return produced;
    }

    // Both programs are needed, soffice to make the PDF and pdftotext to read it. The printed
    // tests skip themselves when either is not on the path.
    static bool havePrintTools()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }

    // Converts an .odt to PDF with LibreOffice (its own profile) and returns the text of
    // the PDF laid out as on the page; empty when the conversion fails.
    QString printedText(const QString &odt)
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (odt.isEmpty() || !QFileInfo::exists(odt)) {
            return QString();
        }
        // Holds the LibreOffice profile as well as the PDF, and is removed with its contents when
        // the function returns. Only the extracted text survives.
        QTemporaryDir work;
        QProcess convert;
        // A profile of its own keeps the conversion apart from a LibreOffice the user may have
        // running, which could otherwise take over the request or hold the profile lock.
        convert.start(soffice,
                      { QStringLiteral("--headless"),
                        QStringLiteral("-env:UserInstallation=file://") + work.filePath("profile"),
                        QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                        QStringLiteral("--outdir"), work.path(), odt });
        // Three minutes leave room for a first start, in which LibreOffice has to build the new
        // profile. A program that could not be started also ends up here, since waitForFinished
        // then returns false.
        if (!convert.waitForFinished(180000)) {
            convert.kill();
            qWarning("soffice did not finish");
            return QString();
        }
        // LibreOffice names its output after the input with the last ending replaced.
        // completeBaseName() cuts only that last ending, so "a.b.odt" is looked for as "a.b.pdf".
        const QString pdf
            = work.filePath(QFileInfo(odt).completeBaseName() + QStringLiteral(".pdf"));
        QProcess text;
        // With -layout the columns of the page stay columns of characters, which printedHourList
        // relies on when it compares offsets. The final "-" sends the text to standard output.
        // Without a PDF nothing arrives there, and the callers test for empty text.
        text.start(pdftotext, { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
        if (!text.waitForFinished(60000)) {
            return QString();
        }
        return QString::fromUtf8(text.readAllStandardOutput());
    }

private slots:
    // When a check fails here, Qt Test runs none of the test functions, so a missing template is
    // reported once and not as a string of failed prints.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QFileInfo::exists(templates + QStringLiteral("/Codework.ott")));
        QVERIFY(QFileInfo::exists(templates + QStringLiteral("/WishList.ott")));
    }

    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the documents of the one before.
    void init() { m_handedOver.clear(); }

    void hourList_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<HourListRow>>("rows");
        QTest::addColumn<QList<QStringList>>("expected"); // rows under the headings
        // What printHourList returns, checked apart from the sum row: the number and its printed
        // text could go wrong independently.
        QTest::addColumn<double>("total");

        const QDate day1(2026, 12, 1), day2(2026, 12, 2);
        // 08:00 to 11:00 is 3 hours and 13:00 to 17:30 is 4.5, which makes 7.5.
        QTest::newRow("3 h and 4 h 30 min")
            << "Codework"
            << QList<HourListRow> { hours("Codework", day1, "08:00", "11:00", "Design"),
                                    hours("Codework", day2, "13:00", "17:30", "Build") }
            << QList<QStringList> { { "01.12.2026", "08:00:00", "11:00:00", "Design" },
                                    { "02.12.2026", "13:00:00", "17:30:00", "Build" },
                                    blankRow,
                                    sumRow("7.5") }
            << 7.5;
        // An empty list still prints the blank line and a sum of "0"; the table is not left with
        // its headings alone.
        QTest::newRow("no rows") << "Codework" << QList<HourListRow> {}
                                 << QList<QStringList> { blankRow, sumRow("0") } << 0.0;
        // The first row has a null description, the second an empty string. Both must give an
        // empty fourth cell without shifting the others, and the two hours still count.
        QTest::newRow("empty description keeps the columns")
            << "Codework"
            << QList<HourListRow> { hours("Codework", day1, "08:00", "09:00"),
                                    hours("Codework", day2, "09:00", "10:00", "") }
            << QList<QStringList> { { "01.12.2026", "08:00:00", "09:00:00", "" },
                                    { "02.12.2026", "09:00:00", "10:00:00", "" },
                                    blankRow,
                                    sumRow("2") }
            << 2.0;
        // "16:__" is a time with its minutes not filled in. The row is printed with an empty To
        // cell and adds nothing, so only the 20 minutes of the second row remain: 20 / 60 =
        // 0.333...
        QTest::newRow("unreadable end: empty cell, nothing counted")
            << "Codework"
            << QList<HourListRow> { hours("Codework", day1, "09:00", "16:__", "Half typed"),
                                    hours("Codework", day2, "10:00", "10:20", "Short") }
            << QList<QStringList> { { "01.12.2026", "09:00:00", "", "Half typed" },
                                    { "02.12.2026", "10:00:00", "10:20:00", "Short" },
                                    blankRow,
                                    sumRow("0.333333333333333") }
            << 1.0 / 3.0;
        // The sum runs over the rows handed in, while printing picks those whose project equals
        // the title exactly. "Codework " with its trailing blank is therefore counted but not
        // printed: 1 + 1 + 1/3 = 7/3 hours.
        QTest::newRow("other projects counted, not printed")
            << "Codework"
            << QList<HourListRow> { hours("Other", day1, "08:00", "09:00", "Elsewhere"),
                                    hours("Codework ", day1, "09:00", "10:00", "Trailing blank"),
                                    hours("Codework", day2, "10:00", "10:20", "Here") }
            << QList<QStringList> { { "02.12.2026", "10:00:00", "10:20:00", "Here" },
                                    blankRow,
                                    sumRow("2.33333333333333") }
            << 7.0 / 3.0;
        // Guards against matching by substring: the title contains "Codework" but is not equal to
        // it, so no row is printed, while its 3 hours still reach the sum.
        QTest::newRow("title holding the project text types no rows")
            << "The Codework programme"
            << QList<HourListRow> { hours("Codework", day1, "08:00", "11:00", "Design") }
            << QList<QStringList> { blankRow, sumRow("3") } << 3.0;
        // The end is taken as a time on the same day, with no wrap to the next: 1 - 23 = -22
        // hours.
        QTest::newRow("past midnight subtracts")
            << "Codework"
            << QList<HourListRow> { hours("Codework", day1, "23:00", "01:00", "Night") }
            << QList<QStringList> { { "01.12.2026", "23:00:00", "01:00:00", "Night" },
                                    blankRow,
                                    sumRow("-22") }
            << -22.0;
        // ISO text, text with a time part and a QDateTime all print as a plain day. A date that
        // cannot be read leaves its cell empty, yet its half hour still counts: 4 x 0.5 = 2.
        QTest::newRow("dates as stored text and date-times")
            << "Codework"
            << QList<HourListRow> { hours("Codework", "2026-12-01", "08:00", "08:30"),
                                    hours("Codework", "2026-12-02 00:00:00", "08:00", "08:30"),
                                    hours("Codework", QDateTime(day2, QTime(0, 0)), "08:00",
                                          "08:30"),
                                    hours("Codework", "not a date", "08:00", "08:30") }
            << QList<QStringList> { { "01.12.2026", "08:00:00", "08:30:00", "" },
                                    { "02.12.2026", "08:00:00", "08:30:00", "" },
                                    { "02.12.2026", "08:00:00", "08:30:00", "" },
                                    { "", "08:00:00", "08:30:00", "" },
                                    blankRow,
                                    sumRow("2") }
            << 2.0;
        // A value taken over from the previous row must not outlive a change. C has B's times on
        // another day, and D's "9:3" is unreadable and must not show B's and C's 09:30. The sum is
        // 1 + 1.5 + 1.5 + 0 = 4.
        QTest::newRow("days and times repeated from the row before, then changed")
            << "Codework"
            << QList<HourListRow> { hours("Codework", day1, "08:00", "09:00", "A"),
                                    hours("Codework", day1, "08:00", "09:30", "B"),
                                    hours("Codework", day2, "08:00", "09:30", "C"),
                                    hours("Codework", day1, "10:00", "9:3", "D") }
            << QList<QStringList> { { "01.12.2026", "08:00:00", "09:00:00", "A" },
                                    { "01.12.2026", "08:00:00", "09:30:00", "B" },
                                    { "02.12.2026", "08:00:00", "09:30:00", "C" },
                                    { "01.12.2026", "10:00:00", "", "D" },
                                    blankRow,
                                    sumRow("4") }
            << 4.0;
        // Cells may hold QTime as well as text. A null QTime behaves like unreadable text, giving
        // an empty cell and no hours, so only 08:15 to 09:45 counts.
        QTest::newRow("times as time values")
            << "Codework"
            << QList<HourListRow> { { "Codework", day1, QTime(8, 15), QTime(9, 45), "Typed" },
                                    { "Codework", day2, QTime(), "10:00", "Null start" } }
            << QList<QStringList> { { "01.12.2026", "08:15:00", "09:45:00", "Typed" },
                                    { "02.12.2026", "", "10:00:00", "Null start" },
                                    blankRow,
                                    sumRow("1.5") }
            << 1.5;
        // Markup characters occur in the title, the project and the description, and the tab and
        // line break must come back from the XML as typed, not as collapsed blanks.
        QTest::newRow("text that needs escaping")
            << "R&D <tools>"
            << QList<HourListRow> { hours("R&D <tools>", day1, "08:00", "09:00",
                                          QString::fromUtf8("Fix \"<b>\" & tabs\tand\nlines – ✓")) }
            << QList<QStringList> { { "01.12.2026", "08:00:00", "09:00:00",
                                      QString::fromUtf8("Fix \"<b>\" & tabs\tand\nlines – ✓") },
                                    blankRow,
                                    sumRow("1") }
            << 1.0;
    }

    void hourList()
    {
        QFETCH(QString, title);
        QFETCH(QList<HourListRow>, rows);
        QFETCH(QList<QStringList>, expected);
        QFETCH(double, total);
        {
            auto word = newWord();
            // QCOMPARE compares doubles with a small relative tolerance, which is what lets thirds
            // of an hour be given as 1.0 / 3.0.
            QCOMPARE(printHourList(*word, templates, title, rows), total);
            QCOMPARE(word->Caption(), QStringLiteral("Codework time"));
            QVERIFY(word->Visible());
        }
        QCOMPARE(m_handedOver.size(), 1);
        const odftest::Produced produced = lastDocument();
        QVERIFY(produced.ok);
        QList<QStringList> table = odftest::tableRows(produced.content);
        // takeFirst() also removes the heading row, so what stays in table lines up with expected.
        QCOMPARE(table.takeFirst(), (QStringList { "Date", "From", "To", "Done" }));
        QCOMPARE(table, expected);
        const QStringList header
            = odftest::paragraphTexts(produced.styles, QStringLiteral("style:header"));
        // The title is the fourth paragraph of the page header. The count is checked first because
        // at(3) needs four entries.
        QCOMPARE(header.size(), 4);
        QCOMPARE(header.at(3), title);
    }

    // Without a template the total is still worked out, 10 - 8 = 2 hours, but no document is
    // opened or handed over. Both prints share one WordApplication, so the second also starts from
    // the state the first left.
    void missingTemplateTypesNothing()
    {
        QTemporaryDir empty;
        {
            auto word = newWord();
            QCOMPARE(printHourList(*word, empty.path(), QStringLiteral("Codework"),
                                   { hours("Codework", QDate(2026, 12, 1), "08:00", "10:00") }),
                     2.0);
            QVERIFY(!word->hasDocument());
            printWishList(*word, empty.path(),
                          { { "Codework", QDate(2026, 12, 1), 1, "Wish", false } });
            QVERIFY(!word->hasDocument());
        }
        QVERIFY(m_handedOver.isEmpty());
    }

    void wishList_data()
    {
        QTest::addColumn<QList<WishListRow>>("rows");
        QTest::addColumn<QList<QStringList>>("expected");
        const QDate day(2026, 11, 5);
        const QStringList emptyRow { "", "", "", "" };
        // The done column arrives in several types: true and 1 mean done, while false, 0 and a
        // null value mean open. Three of the five rows stay, in their given order, and missing
        // dates, priorities or texts become empty cells.
        QTest::newRow("done wishes left out, missing priority empty")
            << QList<WishListRow> { { "Codework", day, 1, "Sort by priority", false },
                                    { "Codework", day, 2, "Already done", true },
                                    { "Invoicer", "2026-11-07", QVariant(), "Giro form", 0 },
                                    { "Invoicer", day, "high", "Done as 1", 1 },
                                    { "Mailer", QVariant(), 3, QVariant(), QVariant() } }
            << QList<QStringList> { { "Codework", "05.11.2026", "1", "Sort by priority" },
                                    { "Invoicer", "07.11.2026", "", "Giro form" },
                                    { "Mailer", "", "3", "" },
                                    emptyRow };
        // With nothing open to print, the table keeps its single empty row under the headings.
        QTest::newRow("no open wishes")
            << QList<WishListRow> { { "Codework", day, 1, "Done", true } }
            << QList<QStringList> { emptyRow };
    }

    void wishList()
    {
        QFETCH(QList<WishListRow>, rows);
        QFETCH(QList<QStringList>, expected);
        {
            auto word = newWord();
            printWishList(*word, templates, rows);
            QCOMPARE(word->Caption(), QStringLiteral("Programme Wish List"));
        }
        const odftest::Produced produced = lastDocument();
        QVERIFY(produced.ok);
        QList<QStringList> table = odftest::tableRows(produced.content);
        QCOMPARE(table.takeFirst(), (QStringList { "Project", "Date", "Priority", "Wish" }));
        QCOMPARE(table, expected);
    }

    // Checks the page as a reader would see it, which the XML checks in hourList() cannot: order
    // on the page, alignment under the headings and the page count.
    void printedHourList()
    {
        if (!havePrintTools()) {
            QSKIP("LibreOffice (soffice) or pdftotext is not installed; the PDF is not checked");
        }
        {
            auto word = newWord();
            // The third row starts and ends at 09:15. It adds no time, so the sum stays 3 + 4.5 =
            // 7.5, and it puts the same text in two columns, which matters for the alignment check
            // below.
            printHourList(
                *word, templates, QStringLiteral("Codework"),
                { hours("Codework", QDate(2026, 12, 1), "08:00", "11:00", "Invoice window"),
                  hours("Codework", QDate(2026, 12, 2), "13:00", "17:30", "Templates"),
                  hours("Codework", QDate(2026, 12, 3), "09:15", "09:15", "Review") });
        }
        QCOMPARE(m_handedOver.size(), 1);
        const QString text = printedText(m_handedOver.last());
        QVERIFY2(!text.isEmpty(), "LibreOffice could not convert the document");
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Gives the first line holding the text, or -1. Both returns must have the same type for
        // the lambda's return type to be deduced, hence the qsizetype(-1).
        auto lineWith = [&](const QString &needle) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines.at(i).contains(needle)) {
                    return i;
                }
            }
            return qsizetype(-1);
        };
        const qsizetype title = lineWith(QStringLiteral("Codework"));
        const qsizetype headings = lineWith(QStringLiteral("Date"));
        QVERIFY2(title >= 0 && headings > title, qPrintable(text));
        QVERIFY(
            lines.at(lineWith(QStringLiteral("Hour List"))).contains(QLatin1String("Hour List")));
        // The rows in date order, each value under its heading.
        const QString headingLine = lines.at(headings);
        const qsizetype fromColumn = headingLine.indexOf(QLatin1String("From"));
        // Searching from the From heading onward keeps an earlier "To" in the line from being
        // taken for the column.
        const qsizetype toColumn = headingLine.indexOf(QLatin1String("To"), fromColumn);
        const qsizetype doneColumn = headingLine.indexOf(QLatin1String("Done"));
        qsizetype previous = headings;
        for (const auto &[date, from, to, done] :
             { std::tuple { "01.12.2026", "08:00:00", "11:00:00", "Invoice window" },
               std::tuple { "02.12.2026", "13:00:00", "17:30:00", "Templates" },
               std::tuple { "03.12.2026", "09:15:00", "09:15:00", "Review" } }) {
            const qsizetype row = lineWith(QString::fromLatin1(date));
            // Starting from the heading line and moving previous along proves the order; a date
            // that was not found gives -1 and fails here too, before lines.at(row) is reached.
            QVERIFY2(row > previous, qPrintable(text));
            const QString line = lines.at(row);
            QVERIFY(
                qAbs(line.indexOf(QLatin1String(date)) - headingLine.indexOf(QLatin1String("Date")))
                <= 2);
            QVERIFY2(qAbs(line.indexOf(QLatin1String(from)) - fromColumn) <= 2, qPrintable(line));
            // Searched from the right because From and To can be equal: in the 09:15 row indexOf
            // would find the From cell. The two characters of slack allow for pdftotext fitting
            // proportional type onto a character grid.
            QVERIFY2(qAbs(line.lastIndexOf(QLatin1String(to)) - toColumn) <= 2, qPrintable(line));
            QVERIFY2(qAbs(line.indexOf(QLatin1String(done)) - doneColumn) <= 2, qPrintable(line));
            previous = row;
        }
        // The sum row: "Sum time:", the hours with all their digits, "Hours", in that order.
        const qsizetype sum = lineWith(QStringLiteral("Sum time:"));
        QVERIFY2(sum > previous, qPrintable(text));
        // The gaps depend on the layout, so any run of blanks will do, but blanks must follow the
        // 5 directly: "7.50" would not match.
        static const QRegularExpression sumPattern(QStringLiteral("Sum time:\\s+7\\.5\\s+Hours"));
        QVERIFY2(sumPattern.match(lines.at(sum)).hasMatch(), qPrintable(lines.at(sum)));
        QVERIFY(text.contains(QLatin1String("Page 1 of 1")));
    }

    void printedWishList()
    {
        if (!havePrintTools()) {
            QSKIP("LibreOffice (soffice) or pdftotext is not installed; the PDF is not checked");
        }
        {
            auto word = newWord();
            printWishList(*word, templates,
                          { { "Codework", QDate(2026, 11, 5), 1, "Sort the list", false },
                            { "Codework", QDate(2026, 11, 6), 2, "Already done", true },
                            { "Invoicer", QDate(2026, 11, 7), QVariant(), "Giro form", false } });
        }
        QCOMPARE(m_handedOver.size(), 1);
        const QString text = printedText(m_handedOver.last());
        QVERIFY2(!text.isEmpty(), "LibreOffice could not convert the document");
        QVERIFY(text.contains(QLatin1String("Programme Wish List")));
        // Matched against the whole text, with \s+ standing for column gaps of unknown width.
        static const QRegularExpression first(
            QStringLiteral("Codework\\s+05\\.11\\.2026\\s+1\\s+Sort the list"));
        // This wish has no priority, so only blanks may stand between the date and the text. A
        // printed 0 or other placeholder would break the match.
        static const QRegularExpression second(
            QStringLiteral("Invoicer\\s+07\\.11\\.2026\\s+Giro form"));
        QVERIFY2(first.match(text).hasMatch(), qPrintable(text));
        QVERIFY2(second.match(text).hasMatch(), qPrintable(text));
        QVERIFY(first.match(text).capturedStart() < second.match(text).capturedStart());
        QVERIFY(!text.contains(QLatin1String("Already done")));
    }
};

// The class is declared in this .cpp and not in a header, so the moc output has to be included
// after it for its slots to be known.
QTEST_MAIN(TestListPrints)
#include "tst_listprints.moc"
