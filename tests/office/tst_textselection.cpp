// The cursor of the document engine: moves by characters, lines and cells, the page header
// and footer, typing, formatting, tab stops and page breaks, on small fixture templates.

#include "OdfTestSupport.h"

#include "office/WordApplication.h"

#include <QTemporaryDir>
#include <QTest>

using namespace office;
using odftest::Fixture;

namespace {

// Two cells in a heading row, one empty data row, then a paragraph after the table.
Fixture tableFixture()
{
    Fixture fixture;
    // Head and Cell keep heading cells and data cells apart, and P9 marks the paragraphs of the
    // data row, so a test can count which styles an added row has copied.
    fixture.automaticStyles = QStringLiteral(
        R"(<style:style style:name="Head" style:family="table-cell"/><style:style style:name="Cell" style:family="table-cell"/><style:style style:name="P9" style:family="paragraph" style:parent-style-name="Standard"/>)");
    // The data cells carry a value type besides their style. A copied row is expected to take over
    // the style and leave the value type behind, so both have to be present here.
    fixture.body = QStringLiteral(
        R"(<table:table table:name="T"><table:table-column table:number-columns-repeated="2"/><table:table-header-rows><table:table-row><table:table-cell table:style-name="Head"><text:p>H1</text:p></table:table-cell><table:table-cell table:style-name="Head"><text:p>H2</text:p></table:table-cell></table:table-row></table:table-header-rows><table:table-row><table:table-cell table:style-name="Cell" office:value-type="string"><text:p text:style-name="P9"/></table:table-cell><table:table-cell table:style-name="Cell" office:value-type="string"><text:p text:style-name="P9"/></table:table-cell></table:table-row></table:table><text:p text:style-name="Standard">After</text:p>)");
    // The third header paragraph is empty: two line moves down from the first one reach it, and a
    // title typed there is the whole text of its line.
    fixture.header = QStringLiteral(R"(<text:p>One</text:p><text:p>Two</text:p><text:p/>)");
    fixture.footer = QStringLiteral(R"(<text:p>Foot</text:p>)");
    return fixture;
}

// A text box anchored to the page (not part of the running text), then plain paragraphs:
// a second one with a line break and a third in a bold style inherited from its parent.
Fixture textFixture()
{
    Fixture fixture;
    // Stronger has no weight of its own and is bold only through its parent Strong, so its weight
    // can be found only by following the parent style.
    fixture.commonStyles = QStringLiteral(
        R"(<style:style style:name="Strong" style:family="paragraph"><style:text-properties fo:font-weight="bold"/></style:style><style:style style:name="Stronger" style:family="paragraph" style:parent-style-name="Strong"/><style:style style:name="Emph" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>)");
    // The box paragraph is no stop for the cursor, yet it comes first in the paragraph list read
    // back from the file. Expected texts therefore begin with Box, and the paragraph "First line"
    // has index 1, not 0.
    fixture.body = QStringLiteral(
        R"(<draw:frame text:anchor-type="page" svg:width="3cm" svg:height="1cm"><draw:text-box><text:p>Box</text:p></draw:text-box></draw:frame><text:p text:style-name="Standard">First line</text:p><text:p text:style-name="Standard">ab<text:line-break/>cdef</text:p><text:p text:style-name="Stronger">xyz</text:p><text:p text:style-name="Standard"><text:span text:style-name="Emph">slanted</text:span> tail</text:p>)");
    return fixture;
}

} // namespace

// Each test opens a template, moves and types through the application's selection, then gives the
// application to finish(), which releases it and reads the written package back. What the cursor
// did is mostly judged from that file, so a marker is often typed to show where it stood.
class TestTextSelection : public QObject
{
    Q_OBJECT

private:
    // Holds the templates as well as the folder the documents are written to, and is deleted
    // together with the test object.
    QTemporaryDir m_folder;
    QString m_tableTemplate;
    QString m_textTemplate;
    QString m_bareTemplate;
    // Paths the applications have handed over, oldest first and gathered across all tests.
    // finish() compares its size before and after a release, so it need not be cleared between
    // tests.
    QStringList m_handedOver;

    // The callback keeps a pointer to this test object, so the application must not outlive it. An
    // empty path asks for a blank document. A failed Add is only logged here and the application
    // is returned all the same, so the checks in the calling test have to notice it.
    std::unique_ptr<WordApplication> open(const QString &templatePath)
    {
        auto word = std::make_unique<WordApplication>([this](const QString &path) {
            m_handedOver.append(path);
            return true;
        });
        word->setOutputFolder(m_folder.filePath(QStringLiteral("out")));
        if (!word->Documents().Add(templatePath)) {
            qWarning("Add: %s", qPrintable(word->lastError()));
        }
        return word;
    }
    // Releases the application and reads what it wrote.
    odftest::Produced finish(std::unique_ptr<WordApplication> word)
    {
        // Taken before the release, because the path is handed over while the application is being
        // destroyed. The count must grow by exactly one: with no document or with two, last()
        // would not be a reliable answer.
        const qsizetype before = m_handedOver.size();
        word.reset();
        if (m_handedOver.size() != before + 1) {
            return {};
        }
        odftest::Produced produced = odftest::readOdt(m_handedOver.last());
        // Badly formed XML in either part clears ok, so a test that checks produced.ok has checked
        // the well-formedness of content and styles too.
        const QString contentError = odftest::xmlError(produced.content);
        const QString stylesError = odftest::xmlError(produced.styles);
        if (!contentError.isEmpty() || !stylesError.isEmpty()) {
            qWarning("invalid XML: %s %s", qPrintable(contentError), qPrintable(stylesError));
            produced.ok = false;
        }
        return produced;
    }

private slots:
    void initTestCase()
    {
        // The templates are written once and shared by the tests. That works because output goes
        // to the separate "out" folder and the fixtures are only read.
        QVERIFY(m_folder.isValid());
        m_tableTemplate
            = odftest::writeTemplate(m_folder.path(), QStringLiteral("table.ott"), tableFixture());
        m_textTemplate
            = odftest::writeTemplate(m_folder.path(), QStringLiteral("text.ott"), textFixture());
        Fixture bare;
        bare.body = QStringLiteral("<text:p/>");
        m_bareTemplate = odftest::writeTemplate(m_folder.path(), QStringLiteral("bare.ott"), bare);
    }

    void cursorStartsUnderTheHeadingRow()
    {
        auto word = open(m_tableTemplate);
        QVERIFY(word->Selection().inTable());
        QVERIFY(word->Selection().TypeText(QStringLiteral("first")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        const QList<QStringList> rows = odftest::tableRows(produced.content);
        // The typed text lands in row 1, not in the heading row 0, although the test has made no
        // move: the start position skips the heading cells.
        QCOMPARE(rows, (QList<QStringList> { { "H1", "H2" }, { "first", "" } }));
    }

    void cellMovesAddRowsLikeTheLastOne()
    {
        auto word = open(m_tableTemplate);
        TextSelection &selection = word->Selection();
        // The fixture has one data row, so the move after "b" has to add a row, and so does the
        // move after the empty fourth value. "e" then opens the third data row, and the last move
        // ends in its second cell. Typing an empty text must count as success.
        for (const char *value : { "a", "b", "c", "", "e" }) {
            QVERIFY(selection.TypeText(QString::fromLatin1(value)));
            QVERIFY(selection.MoveRight(wdCell));
        }
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        QCOMPARE(odftest::tableRows(produced.content),
                 (QList<QStringList> { { "H1", "H2" }, { "a", "b" }, { "c", "" }, { "e", "" } }));
        // Added rows copy the cell and paragraph styles of the last row, not its values.
        const QString content = QString::fromUtf8(produced.content);
        // Three data rows of two cells give 6 uses of Cell and 6 of P9. The value type is expected
        // just 2 times, as often as the fixture's own row has it. The style definition is not
        // counted, as it is written with style:name.
        QCOMPARE(content.count(QLatin1String("table:style-name=\"Cell\"")), 6);
        QCOMPARE(content.count(QLatin1String("text:style-name=\"P9\"")), 6);
        QCOMPARE(content.count(QLatin1String("office:value-type")), 2);
        // The rows go inside the table, before the paragraph after it.
        const auto body = odftest::paragraphs(produced.content, QStringLiteral("office:text"));
        // A row appended at the end of the body instead of in the table would push "After" from
        // the last place, and row -1 shows that the paragraph did not end up in a cell.
        QCOMPARE(body.last().text, QStringLiteral("After"));
        QCOMPARE(body.last().row, -1);
    }

    void cellMovesLeftAndTheirLimits()
    {
        auto word = open(m_tableTemplate);
        TextSelection &selection = word->Selection();
        // Left from the first data cell reaches the heading row; typing replaces the heading.
        QVERIFY(selection.MoveLeft(wdCell));
        // The cell move went from the first data cell back to H2. A cell move selects the text of
        // the cell it reaches, so "Z" replaces "H2" where a plain cursor would have given "ZH2".
        QVERIFY(selection.TypeText(QStringLiteral("Z")));
        QVERIFY(selection.MoveLeft(wdCell));
        // The cursor is now in H1, the first cell of the table. Unlike a move to the right, which
        // can add a row, a move to the left has nowhere to go: it fails and leaves a message in
        // lastError().
        QVERIFY(!selection.MoveLeft(wdCell));
        QVERIFY(!word->lastError().isEmpty());
        QVERIFY(!selection.MoveUp(wdCell));
        // Leaving the table by characters, cell moves have nothing to move in.
        QVERIFY(selection.MoveRight(wdCharacter, 3)); // H1, its end, into "Z"
        // From before "Z", one step passes the letter, one passes the cell's end into the first
        // empty cell, and one more enters the second. An empty cell thus costs a single step, and
        // the cursor is still in the table.
        QVERIFY(selection.MoveRight(wdCharacter, 3)); // the end of "Z", both empty cells
        QVERIFY(selection.inTable());
        // One more step crosses the end of the last cell to the start of the paragraph after the
        // table. The ">" typed below proves the place by coming out as ">After".
        QVERIFY(selection.MoveRight(wdCharacter));
        QVERIFY(!selection.inTable());
        QVERIFY(!selection.MoveRight(wdCell));
        QVERIFY(selection.TypeText(QStringLiteral(">")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        QCOMPARE(odftest::tableRows(produced.content),
                 (QList<QStringList> { { "H1", "Z" }, { "", "" } }));
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("office:text")).last(),
                 QStringLiteral(">After"));
    }

    // Moves are written as a letter for the direction and a count, separated by blanks: "d2 r1 u1"
    // is two lines down, one character right, one line up. In the expected text, "|" is the
    // cursor, " / " separates paragraphs and a line feed is a line break.
    void charactersAndLines_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("expected");
        const QString tail = QStringLiteral(" / slanted tail");
        QTest::newRow("start") << "" << true << "Box / |First line / ab\ncdef / xyz" + tail;
        QTest::newRow("right 3") << "r3" << true << "Box / Fir|st line / ab\ncdef / xyz" + tail;
        // "First line" has 10 characters, so r10 stops at its end and r1 crosses into the next
        // paragraph. The paragraph end counts as one character.
        QTest::newRow("paragraph end is one character")
            << "r10 r1" << true << "Box / First line / |ab\ncdef / xyz" + tail;
        // Three lines down from the start is "xyz" at column 0. One step left then crosses the
        // paragraph end and stands behind "cdef".
        QTest::newRow("left into previous paragraph end")
            << "d3 l1" << true << "Box / First line / ab\ncdef| / xyz" + tail;
        // The line break makes two lines of one paragraph, so "ab" and "cdef" are separate stops
        // for line moves.
        QTest::newRow("down to a line break part")
            << "d2" << true << "Box / First line / ab\n|cdef / xyz" + tail;
        // Column 4 does not exist on "ab", so the cursor is put at the line's end, column 2.
        QTest::newRow("column shortened on a short line")
            << "r4 d1" << true << "Box / First line / ab|\ncdef / xyz" + tail;
        // The wanted column stays 4 while the cursor passes the two letters of "ab", so it arrives
        // behind "cdef". Were the shortened column remembered, it would stop after "cd".
        QTest::newRow("column kept across a short line")
            << "r4 d2" << true << "Box / First line / ab\ncdef| / xyz" + tail;
        // Moving sideways sets a new wanted column: d2 reaches "cdef" at column 0, r1 makes it 1,
        // and u1 keeps 1 on "ab".
        QTest::newRow("up keeps the column")
            << "d2 r1 u1" << true << "Box / First line / a|b\ncdef / xyz" + tail;
        QTest::newRow("left at the start fails")
            << "l1" << false << "Box / |First line / ab\ncdef / xyz" + tail;
        // There are five lines, so only four of the nine steps can be made. The move reports
        // failure but keeps the steps it managed, and does not go back to where it began.
        QTest::newRow("down past the end stops on the last line")
            << "d9" << false << "Box / First line / ab\ncdef / xyz / |slanted tail";
        // Here too the possible part of the move is kept: after the 12 characters of "slanted
        // tail" the cursor stays at the end of the text.
        QTest::newRow("right past the end stops at the end")
            << "d4 r99" << false << "Box / First line / ab\ncdef / xyz / slanted tail|";
    }

    void charactersAndLines()
    {
        QFETCH(QString, moves);
        QFETCH(bool, succeeds);
        QFETCH(QString, expected);
        auto word = open(m_textTemplate);
        TextSelection &selection = word->Selection();
        bool allMoved = true;
        // The first row has no moves. Without SkipEmptyParts, splitting its empty string would
        // give one empty part, and move.at(0) would read past its end.
        for (const QString &move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int count = move.mid(1).toInt();
            switch (move.at(0).toLatin1()) {
            case 'r':
                // The &= operator evaluates its right side even when allMoved is already false, so
                // the moves after a failed one are still carried out. With && they would be
                // skipped and the cursor would end elsewhere.
                allMoved &= selection.MoveRight(wdCharacter, count);
                break;
            case 'l':
                allMoved &= selection.MoveLeft(wdCharacter, count);
                break;
            case 'd':
                allMoved &= selection.MoveDown(wdLine, count);
                break;
            case 'u':
                allMoved &= selection.MoveUp(wdLine, count);
                break;
            }
        }
        QCOMPARE(allMoved, succeeds);
        // The marker is typed after the result of the moves has been compared, and it must be
        // accepted even where a move has failed: a refused move leaves a usable cursor.
        QVERIFY(selection.TypeText(QStringLiteral("|")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("office:text"))
                     .join(QLatin1String(" / ")),
                 expected);
    }

    void badMoveArgumentsAreRefused()
    {
        auto word = open(m_textTemplate);
        TextSelection &selection = word->Selection();
        QVERIFY(!selection.MoveRight(wdCharacter, 0));
        // The first argument is the unit, so this 4 is an unknown unit and not a count. The next
        // two calls swap known units: characters do not go down and lines do not go left.
        QVERIFY(!selection.MoveRight(4));
        QVERIFY(!selection.MoveDown(wdCharacter));
        QVERIFY(!selection.MoveLeft(wdLine));
        // A refused move must not shift the cursor at all, unlike a valid move that runs out of
        // text and keeps its partial way.
        QCOMPARE(selection.offset(), 0);
    }

    void headerFooterAndBackToTheBody()
    {
        auto word = open(m_tableTemplate);
        TextSelection &selection = word->Selection();
        QVERIFY(selection.TypeText(QStringLiteral("A")));
        // The same selection object now works in the header, so the reference taken above stays
        // valid across changes of view.
        QVERIFY(word->setSeekView(wdSeekCurrentPageHeader));
        QCOMPARE(word->SeekView(), int(wdSeekCurrentPageHeader));
        QVERIFY(selection.MoveDown(wdLine, 2));
        QVERIFY(selection.TypeText(QStringLiteral("Title")));
        QVERIFY(!selection.MoveDown(wdLine)); // a header's last line is the end of its story
        QVERIFY(word->setSeekView(wdSeekCurrentPageFooter));
        // The cursor enters the footer at its start, so the typed text comes before the existing
        // "Foot".
        QVERIFY(selection.TypeText(QStringLiteral("F: ")));
        QVERIFY(word->setSeekView(wdSeekMainDocument));
        // The body remembers its cursor while the header and footer are visited: "B" continues
        // behind "A" and the cell reads "AB". A cursor put back to the start would give "BA".
        QVERIFY(selection.TypeText(QStringLiteral("B")));
        QVERIFY(!word->setSeekView(3));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        QCOMPARE(odftest::tableRows(produced.content).at(1), (QStringList { "AB", "" }));
        QCOMPARE(odftest::paragraphTexts(produced.styles, QStringLiteral("style:header")),
                 (QStringList { "One", "Two", "Title" }));
        QCOMPARE(odftest::paragraphTexts(produced.styles, QStringLiteral("style:footer")),
                 (QStringList { "F: Foot" }));
    }

    void missingHeaderIsMade()
    {
        auto word = open(m_bareTemplate);
        // The bare template sets neither header nor footer, so choosing the view has to make the
        // element. The footer is made first on purpose: a header simply appended afterwards would
        // stand behind it and fail the order check below.
        QVERIFY(word->setSeekView(wdSeekCurrentPageFooter));
        QVERIFY(word->Selection().TypeText(QStringLiteral("foot")));
        QVERIFY(word->setSeekView(wdSeekCurrentPageHeader));
        // Nothing is selected, so the toggle changes no existing text. It applies to what is typed
        // next.
        QVERIFY(word->Selection().Font().setBold(wdToggle));
        QVERIFY(word->Selection().TypeText(QStringLiteral("head")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        QCOMPARE(odftest::paragraphTexts(produced.styles, QStringLiteral("style:header")),
                 QStringList { "head" });
        QCOMPARE(odftest::paragraphTexts(produced.styles, QStringLiteral("style:footer")),
                 QStringList { "foot" });
        // The header comes before the footer, and its span style lives in styles.xml.
        const QString styles = QString::fromUtf8(produced.styles);
        QVERIFY(styles.indexOf(QLatin1String("<style:header>"))
                < styles.indexOf(QLatin1String("<style:footer>")));
        // Looked up in styles.xml because the header is stored there. An automatic style written
        // to content.xml would not be found from the header's span.
        const QString span = odftest::spanStyleOf(produced.styles, QStringLiteral("head"));
        QCOMPARE(odftest::styleProperties(produced.styles, span)
                     .value(QStringLiteral("style:text-properties/fo:font-weight")),
                 QStringLiteral("bold"));
    }

    // A template whose footer is a section at the end of the body (printed once, on the last
    // page): the footer story is that section, with its formatting in content.xml, and the
    // page style's own footer is left as it is. A document variable is shown where placed.
    void footerOnTheLastPageOnlyAndVariables()
    {
        Fixture fixture;
        // The variable is declared with an empty value and shown in the first paragraph. The
        // section's second paragraph is empty, to be reached by one line move and filled.
        fixture.body = QStringLiteral(
            R"(<text:user-field-decls><text:user-field-decl office:value-type="string" )"
            R"(office:string-value="" text:name="Currency"/></text:user-field-decls>)"
            R"(<text:p>Amount <text:user-field-get text:name="Currency"/></text:p><text:p/>)"
            R"(<text:section text:name="LastPageFooter"><text:p>Terms</text:p><text:p/>)"
            R"(</text:section>)");
        // Present so that the test can tell the two footers apart: this one must come back as
        // "Page", with none of the text typed in the footer view.
        fixture.footer = QStringLiteral("<text:p>Page</text:p>");
        const QString path
            = odftest::writeTemplate(m_folder.path(), QStringLiteral("lastpage.ott"), fixture);
        auto word = open(path);
        TextSelection &selection = word->Selection();
        QVERIFY(word->setVariable(QStringLiteral("Currency"), QStringLiteral("DKK")));
        // A variable can be set only if the document declares it. An unknown name is refused and
        // not added.
        QVERIFY(!word->setVariable(QStringLiteral("Nothing"), QStringLiteral("x")));
        QVERIFY(word->setSeekView(wdSeekCurrentPageFooter));
        QVERIFY(selection.TypeText(QStringLiteral("Net 8 days: ")));
        QVERIFY(selection.MoveDown(wdLine, 1));
        QVERIFY(selection.Font().setBold(wdToggle));
        QVERIFY(selection.TypeText(QStringLiteral("due")));
        QVERIFY(!selection.MoveDown(wdLine)); // the section's last line ends the story
        QVERIFY(word->setSeekView(wdSeekMainDocument));
        QVERIFY(selection.TypeText(QStringLiteral("Body ")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("text:section")),
                 (QStringList { "Net 8 days: Terms", "due" }));
        QCOMPARE(odftest::paragraphTexts(produced.styles, QStringLiteral("style:footer")),
                 QStringList { "Page" });
        // The body cursor has not been moved yet, so "Body " goes before "Amount". The field shows
        // the new value in its own text, and the check below finds it in the declaration as well,
        // so both places have to be updated.
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("office:text")).first(),
                 QStringLiteral("Body Amount DKK"));
        QVERIFY(produced.content.contains(R"(office:string-value="DKK")"));
        const QString span = odftest::spanStyleOf(produced.content, QStringLiteral("due"));
        QCOMPARE(odftest::styleProperties(produced.content, span)
                     .value(QStringLiteral("style:text-properties/fo:font-weight")),
                 QStringLiteral("bold"));
    }

    // The shown text is what a reader of the written XML gets back. It differs from the typed text
    // in two rows: line ends, which are made uniform, and control characters, which are dropped.
    void typedTextArrivesAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("markup characters") << "a < b & c > d"
                                           << "a < b & c > d";
        QTest::newRow("quotes") << "\"quoted\" 'single'"
                                << "\"quoted\" 'single'";
        // The ampersand has to be escaped exactly once. Written raw, "&amp;" would be read back as
        // a mere "&", and escaped twice it would show an extra "amp;".
        QTest::newRow("entity-like text") << "&amp; &#10; ]]>"
                                          << "&amp; &#10; ]]>";
        QTest::newRow("tab") << "a\tb"
                             << "a\tb";
        QTest::newRow("line feed") << "a\nb"
                                   << "a\nb";
        // CR LF makes one line break, not two, and a CR on its own counts as a line break as well.
        QTest::newRow("CR LF and lone CR") << "a\r\nb\rc"
                                           << "a\nb\nc";
        // ODF readers collapse runs of blanks and drop those at a paragraph's start, unless they
        // are written as space elements. All of the blanks here have to come back.
        QTest::newRow("blanks that ODF would collapse") << "  two  blanks "
                                                        << "  two  blanks ";
        QTest::newRow("one blank") << " "
                                   << " ";
        // The emoji takes two UTF-16 units in a QString, and the pair has to stay together for the
        // written UTF-8 to be valid.
        QTest::newRow("beyond Latin-1")
            << QString::fromUtf8("Ærø – 日本 😀") << QString::fromUtf8("Ærø – 日本 😀");
        // XML 1.0 does not allow these two characters, so one of them would make the whole part
        // unreadable. The literal is split before "b" because b is a hex digit and would otherwise
        // be read as part of \x1f.
        QTest::newRow("control characters dropped") << QString::fromUtf8("a\x01\x1f"
                                                                         "b")
                                                    << "ab";
    }

    void typedTextArrivesAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto word = open(m_bareTemplate);
        QVERIFY(word->Selection().TypeText(typed));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok); // well-formed, every prefix declared
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("office:text")),
                 QStringList { shown });
    }

    void typeParagraphSplitsAndKeepsFormatting()
    {
        auto word = open(m_textTemplate);
        TextSelection &selection = word->Selection();
        QVERIFY(selection.MoveDown(wdLine, 4)); // "slanted tail"
        // Four characters in, the cursor stands inside the styled span, between "slan" and "ted",
        // so the new paragraph has to close the span and open it again.
        QVERIFY(selection.MoveRight(wdCharacter, 4));
        QVERIFY(selection.TypeParagraph());
        QVERIFY(selection.TypeText(QStringLiteral("-")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        const auto body = odftest::paragraphs(produced.content, QStringLiteral("office:text"));
        // The template has five paragraphs with the one in the text box, and the split adds one.
        // The halves of the last paragraph are at index 4 and 5.
        QCOMPARE(body.size(), 6); // the text box's paragraph comes first
        QCOMPARE(body.at(4).text, QStringLiteral("slan"));
        QCOMPARE(body.at(5).text, QStringLiteral("-ted tail"));
        QCOMPARE(body.at(5).style, QStringLiteral("Standard"));
        // Both halves of the split span keep its style.
        QCOMPARE(odftest::spanStyleOf(produced.content, QStringLiteral("slan")),
                 QStringLiteral("Emph"));
        QCOMPARE(odftest::spanStyleOf(produced.content, QStringLiteral("ted")),
                 QStringLiteral("Emph"));
    }

    void boldToggleAndSize()
    {
        auto word = open(m_textTemplate);
        TextSelection &selection = word->Selection();
        // One reference serves the whole test: it reports and changes the format at the place
        // where the cursor is at the time of the call.
        FontFormat &font = selection.Font();
        QCOMPARE(font.Bold(), int(wdFalse));
        QVERIFY(font.setBold(wdToggle));
        QCOMPARE(font.Bold(), int(wdTrue));
        QVERIFY(selection.TypeText(QStringLiteral("Bold ")));
        QVERIFY(selection.TypeText(QStringLiteral("again ")));
        // The second toggle turns bold off again for the text to come and leaves the words already
        // typed as they are.
        QVERIFY(font.setBold(wdToggle));
        QVERIFY(selection.TypeText(QStringLiteral("plain ")));
        QVERIFY(font.setSize(16));
        QVERIFY(selection.TypeText(QStringLiteral("big")));
        // Both values are refused: a size has to be above zero, and 5 is not one of the accepted
        // bold values.
        QVERIFY(!font.setSize(0));
        QVERIFY(!font.setBold(5));
        // A paragraph bold through its parent style toggles to not bold.
        QVERIFY(selection.MoveDown(wdLine, 3));
        // Three lines down is "xyz", whose style inherits bold. The plain format chosen for the
        // earlier typing must not travel along with the cursor, or this would still read as not
        // bold.
        QCOMPARE(font.Bold(), int(wdTrue));
        QVERIFY(font.setBold(wdToggle));
        QVERIFY(selection.TypeText(QStringLiteral("thin")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("office:text")).at(1),
                 QStringLiteral("Bold again plain bigFirst line"));
        const QString weight = QStringLiteral("style:text-properties/fo:font-weight");
        const QString size = QStringLiteral("style:text-properties/fo:font-size");
        // Finds the span that holds the text and looks up the properties of its style, all in
        // content.xml, where the body's automatic styles are.
        auto properties = [&](const QString &text) {
            return odftest::styleProperties(produced.content,
                                            odftest::spanStyleOf(produced.content, text));
        };
        QCOMPARE(properties(QStringLiteral("Bold")).value(weight), QStringLiteral("bold"));
        // Text typed on in the same format joins the same span.
        QCOMPARE(properties(QStringLiteral("Bold again ")).value(weight), QStringLiteral("bold"));
        // The weight must be written out as "normal" and not just left off. For "thin" this
        // matters most: without it, the span would take the bold of its paragraph style.
        QCOMPARE(properties(QStringLiteral("plain")).value(weight), QStringLiteral("normal"));
        QCOMPARE(properties(QStringLiteral("big")).value(size), QStringLiteral("16pt"));
        // Setting the size keeps the weight chosen before it, so one span carries both properties.
        QCOMPARE(properties(QStringLiteral("big")).value(weight), QStringLiteral("normal"));
        QCOMPARE(properties(QStringLiteral("thin")).value(weight), QStringLiteral("normal"));
    }

    void tabStops()
    {
        auto word = open(QString()); // a blank document, as the table definition print uses
        TabStopList &tabs = word->Selection().ParagraphFormat().TabStops();
        // 2.54 cm is one inch, which is 72 points.
        QCOMPARE(WordApplication::CentimetersToPoints(2.54), 72.0);
        // The stops are added out of order, 10.5, 3 and 7.5 cm, so that the sorted list below is
        // not just the order of the calls.
        QVERIFY(tabs.Add(WordApplication::CentimetersToPoints(10.5), wdAlignTabLeft,
                         wdTabLeaderSpaces));
        QVERIFY(tabs.Add(WordApplication::CentimetersToPoints(3)));
        QVERIFY(
            tabs.Add(WordApplication::CentimetersToPoints(7.5), wdAlignTabRight, wdTabLeaderDots));
        // A negative position is refused. The exact list compared below also shows that this call
        // and the next one have left no stop behind.
        QVERIFY(!tabs.Add(-5));
        QVERIFY(!tabs.Add(10, 4)); // bar tabs have no ODF counterpart
        QVERIFY(word->Selection().TypeText(QStringLiteral("Pos\tName\tType\tSize")));
        QVERIFY(word->Selection().TypeParagraph());
        QVERIFY(word->Selection().TypeText(QStringLiteral("1\tId\tLong\t4")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        const auto body = odftest::paragraphs(produced.content, QStringLiteral("office:text"));
        QCOMPARE(body.size(), 2);
        QCOMPARE(body.at(1).text, QStringLiteral("1\tId\tLong\t4"));
        QCOMPARE(body.at(1).style, body.at(0).style); // the next paragraph keeps the stops
        const auto style = odftest::styleProperties(produced.content, body.at(0).style);
        // The positions went in as points and are written as centimetres with four decimals, in
        // rising order.
        QCOMPARE(style.value(QStringLiteral("tab-stops")),
                 QStringLiteral("3.0000cm,7.5000cm,10.5000cm"));
        QCOMPARE(style.value(QStringLiteral("style:parent-style-name")),
                 QStringLiteral("Standard"));
        // The stop at 7.5 cm is the only one added as right-aligned and with dots, so both values
        // have to come from it.
        QCOMPARE(style.value(QStringLiteral("style:tab-stop/style:type")), QStringLiteral("right"));
        QCOMPARE(style.value(QStringLiteral("style:tab-stop/style:leader-text")),
                 QStringLiteral("."));
    }

    void pageBreak()
    {
        auto word = open(m_bareTemplate);
        TextSelection &selection = word->Selection();
        QVERIFY(selection.TypeText(QStringLiteral("one")));
        // The break is not a character in the text: it ends the paragraph "one" and marks the new
        // paragraph as starting a page.
        QVERIFY(selection.InsertBreak(wdPageBreak));
        QVERIFY(selection.TypeText(QStringLiteral("two")));
        // A new paragraph normally takes over the style of the one before it. Here the page start
        // must be left out, or "three" would get a page of its own too.
        QVERIFY(selection.TypeParagraph());
        QVERIFY(selection.TypeText(QStringLiteral("three")));
        QVERIFY(!selection.InsertBreak(3));
        QVERIFY(word->setSeekView(wdSeekCurrentPageHeader));
        // A page break belongs in the running text, so it is refused in the header.
        QVERIFY(!selection.InsertBreak(wdPageBreak));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        const auto body = odftest::paragraphs(produced.content, QStringLiteral("office:text"));
        // Three paragraphs also prove that neither refused break has split anything.
        QCOMPARE(body.size(), 3);
        QCOMPARE(body.at(1).text, QStringLiteral("two"));
        const QString breakBefore = QStringLiteral("style:paragraph-properties/fo:break-before");
        QCOMPARE(odftest::styleProperties(produced.content, body.at(1).style).value(breakBefore),
                 QStringLiteral("page"));
        // Only the paragraph after the break starts a page.
        QVERIFY(odftest::styleProperties(produced.content, body.at(2).style)
                    .value(breakBefore)
                    .isEmpty());
        QVERIFY(odftest::styleProperties(produced.content, body.at(0).style)
                    .value(breakBefore)
                    .isEmpty());
    }

    void paragraphsAfterAPageStartDoNotStartPages()
    {
        // Word processors give a document's first paragraph a style that names the page
        // style; the paragraphs typed after it must not each begin a new page.
        Fixture fixture;
        // In ODF, a paragraph style that names a master page starts a new page wherever it is
        // used. The page number is tied to that page start, while the margin is plain formatting
        // and is there to check that the rest of the style is kept.
        fixture.automaticStyles = QStringLiteral(
            R"(<style:style style:name="P1" style:family="paragraph" style:parent-style-name="Standard" style:master-page-name="Standard"><style:paragraph-properties style:page-number="auto" fo:margin-top="1cm"/></style:style>)");
        fixture.body = QStringLiteral(R"(<text:p text:style-name="P1">Start</text:p>)");
        auto word
            = open(odftest::writeTemplate(m_folder.path(), QStringLiteral("page.ott"), fixture));
        TextSelection &selection = word->Selection();
        // "Start" has five characters, so the cursor is at the paragraph's end and the new
        // paragraph begins empty.
        QVERIFY(selection.MoveRight(wdCharacter, 5));
        QVERIFY(selection.TypeParagraph());
        QVERIFY(selection.TypeText(QStringLiteral("next")));
        QVERIFY(selection.TypeParagraph());
        QVERIFY(selection.TypeText(QStringLiteral("third")));
        const auto produced = finish(std::move(word));
        QVERIFY(produced.ok);
        const auto body = odftest::paragraphs(produced.content, QStringLiteral("office:text"));
        QCOMPARE(body.size(), 3);
        // The first paragraph must keep its own style: taking the page start out of P1 itself
        // would lose the template's page style.
        QCOMPARE(body.at(0).style, QStringLiteral("P1"));
        // Checks the paragraph made from "Start" and also the one made from that new paragraph, as
        // the page start must not come back with a second split.
        for (int i = 1; i < 3; ++i) {
            const auto style = odftest::styleProperties(produced.content, body.at(i).style);
            QVERIFY(!style.contains(QStringLiteral("style:master-page-name")));
            QVERIFY(
                !style.contains(QStringLiteral("style:paragraph-properties/style:page-number")));
            // Otherwise the paragraph looks the same.
            QCOMPARE(style.value(QStringLiteral("style:paragraph-properties/fo:margin-top")),
                     QStringLiteral("1cm"));
        }
    }

    void noPageBreakInATable()
    {
        auto word = open(m_tableTemplate);
        // A table cell cannot hold a page break, so the call fails. The line break after it is
        // accepted at the same place, so it is the kind of break that is refused, not the cell.
        QVERIFY(!word->Selection().InsertBreak(wdPageBreak));
        QVERIFY(word->Selection().InsertBreak(wdLineBreak));
        const auto produced = finish(std::move(word));
        // The cell holds the line break alone, and row 1 is still the fixture's single data row
        // with its second cell empty.
        QCOMPARE(odftest::tableRows(produced.content).at(1), (QStringList { "\n", "" }));
    }
};

QTEST_MAIN(TestTextSelection)
#include "tst_textselection.moc"
