/*
 * Tests the search dialog, which works on the library's own recordset rather than on a copy. So
 * the type chosen in the library limits what is found, and a search moves the library off the
 * snippet it was showing. Most tests use the dialog made in init() and the search() helper, which
 * sets the boxes, presses the button and returns the titles found. The last test opens the dialog
 * from the library to cover the modal path.
 */
#include "SnippetFixture.h"

#include "snippets/frmSearchCode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

// The snippet search over the library's current recordset.
class TestSearchCode : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchesTheSetTheLibraryShows();
    void comparesExactlyInRecordsetOrder_data();
    void comparesExactlyInRecordsetOrder();
    void searchInCodeTooIsOffUntilChecked();
    void enterSearchesAndTheWindowStays();
    void showSelectionMovesTheLibraryAndLeavesItsList();
    void exitAfterASearchLeavesNoSnippetShown();
    void theLibraryOpensTheSearchModally();

private:
    // Leaves the box for searching in code as it is, but sets the match case box on each call, so
    // the default turns matching off again.
    QStringList search(const QString &text, bool matchCase = false);
    QListWidget *found() const
    {
        return m_search->findChild<QListWidget *>(QStringLiteral("List1"));
    }
    QAbstractButton *button(const QString &name) const
    {
        return m_search->findChild<QAbstractButton *>(name);
    }

    std::unique_ptr<SnippetFixture> m_fixture;
    // Declared after the fixture, so it is also destroyed before it.
    std::unique_ptr<frmSearchCode> m_search;
};

void TestSearchCode::init()
{
    // The titles cover both spellings of zip, an empty title, and one with a percent sign, an
    // underscore, a backslash and quotes. The distinct authors show which snippet the library
    // displays.
    m_fixture = std::make_unique<SnippetFixture>(
        QList<Snippet> { { "C++", "Zip a folder", "Ann", "zip -r" },
                         { "SQL", "zip codes", "Bob", "SELECT Zip FROM Customer" },
                         { "C++", "", "Cy", "untitled" },
                         { "C++", "Apply 100% of a_b\\c 'x'", "Dan", "apply();" },
                         { "C++", "Read a file", "Eve", "QFile::readAll()" } });
    QVERIFY(m_fixture->window);
    m_search = std::make_unique<frmSearchCode>(
        m_fixture->mdi->services, m_fixture->window->rsCodeSnippet(), m_fixture->window);
}

void TestSearchCode::cleanup()
{
    // The dialog was built on the fixture's services, recordset and window, so it has to go before
    // they do.
    m_search.reset();
    m_fixture.reset();
}

QStringList TestSearchCode::search(const QString &text, bool matchCase)
{
    m_search->findChild<QCheckBox *>(QStringLiteral("chkMatchCase"))->setChecked(matchCase);
    m_search->findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(text);
    button(QStringLiteral("btnSearch"))->click();
    QStringList titles;
    for (int row = 0; row < found()->count(); ++row) {
        titles.append(found()->item(row)->text());
    }
    return titles;
}

// Before a type is chosen both zip titles are found. Under C++ the SQL snippet is no longer in the
// recordset, so only one remains.
void TestSearchCode::searchesTheSetTheLibraryShows()
{
    QCOMPARE(search(QStringLiteral("ip")), (QStringList { "Zip a folder", "zip codes" }));
    QVERIFY(m_fixture->chooseType(QStringLiteral("C++")));
    QCOMPARE(search(QStringLiteral("ip")), QStringList { "Zip a folder" });
}

// Expected titles stand in the order of the recordset, which here is the order of insertion and
// not the sorted order of the library's list.
void TestSearchCode::comparesExactlyInRecordsetOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("case matched: lower case misses upper case")
        << "zip" << true << QStringList { "zip codes" };
    QTest::newRow("case matched: upper case") << "Zip" << true << QStringList { "Zip a folder" };
    QTest::newRow("case matched: all capitals") << "ZIP" << true << QStringList {};
    QTest::newRow("any case: lower case")
        << "zip" << false << QStringList { "Zip a folder", "zip codes" };
    QTest::newRow("any case: all capitals")
        << "ZIP" << false << QStringList { "Zip a folder", "zip codes" };
    QTest::newRow("any case: mixed") << "rEAD A fILE" << false << QStringList { "Read a file" };
    QTest::newRow("any case: signs compared as they are")
        << QStringLiteral("APPLY 100% OF A_B") << false
        << QStringList { "Apply 100% of a_b\\c 'x'" };
    // An empty text is found in any title that has characters, so four of the five snippets are
    // listed.
    QTest::newRow("empty: every title but the empty one")
        << "" << false
        << QStringList { "Zip a folder", "zip codes", "Apply 100% of a_b\\c 'x'", "Read a file" };
    // Taken as a wildcard, the percent sign would find other titles as well.
    QTest::newRow("percent") << "%" << true << QStringList { "Apply 100% of a_b\\c 'x'" };
    QTest::newRow("underscore") << "a_b" << true << QStringList { "Apply 100% of a_b\\c 'x'" };
    QTest::newRow("backslash and quotes")
        << "\\c 'x'" << true << QStringList { "Apply 100% of a_b\\c 'x'" };
    // The blank counts as part of the text, and no title has one before Zip.
    QTest::newRow("blanks are not trimmed") << " Zip" << false << QStringList {};
    QTest::newRow("the author is not searched") << "Eve" << false << QStringList {};
}

void TestSearchCode::comparesExactlyInRecordsetOrder()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, titles);
    QCOMPARE(search(text, matchCase), titles);
}

// The word readAll occurs only in the code of the last snippet, so the title search misses it and
// the wider search finds it.
void TestSearchCode::searchInCodeTooIsOffUntilChecked()
{
    auto *inCode = m_search->findChild<QCheckBox *>(QStringLiteral("chkSearchCode"));
    QVERIFY(inCode);
    QVERIFY(!inCode->isChecked());
    QCOMPARE(search(QStringLiteral("readAll")), QStringList {});
    inCode->setChecked(true);
    QCOMPARE(search(QStringLiteral("readAll")), QStringList { "Read a file" });
    // The untitled snippet is found by its code, and listed with its empty title.
    QCOMPARE(search(QStringLiteral("untitled")), QStringList { "" });
    // The code is compared as the title is.
    QCOMPARE(search(QStringLiteral("READALL")), QStringList { "Read a file" });
    // With case matched, the capitals no longer fit readAll, so the match case box governs the
    // code as well.
    QCOMPARE(search(QStringLiteral("READALL"), true), QStringList {});
}

void TestSearchCode::enterSearchesAndTheWindowStays()
{
    auto *matchCase = m_search->findChild<QCheckBox *>(QStringLiteral("chkMatchCase"));
    QVERIFY(matchCase);
    QVERIFY(!matchCase->isChecked());
    m_search->show();
    // The keyboard focus needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_search.get()));
    auto *text = m_search->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("zip"));
    // Return must start the search without closing the dialog, although it has buttons that Enter
    // could trigger.
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(m_search->isVisible());
    QCOMPARE(found()->count(), 2);
    // Enter on the case box searches as well, with the case now matched.
    matchCase->setFocus();
    QTest::keyClick(matchCase, Qt::Key_Space);
    QVERIFY(matchCase->isChecked());
    // This is the Enter key of the number pad, where Return above is the main one. With case
    // matched, zip no longer finds "Zip a folder", and one entry is left.
    QTest::keyClick(matchCase, Qt::Key_Enter);
    QVERIFY(m_search->isVisible());
    QCOMPARE(found()->count(), 1);
    // In the list, Enter shows the snippet chosen.
    found()->setFocus();
    found()->setCurrentRow(0);
    QTest::keyClick(found(), Qt::Key_Return);
    QVERIFY(!m_search->isVisible());
    QCOMPARE(m_search->result(), int(QDialog::Accepted));
    // The remaining entry is "zip codes", whose author is Bob.
    QCOMPARE(m_fixture->author()->text(), QStringLiteral("Bob"));
}

// The library shows the snippet picked in the search, but its own list does not follow. Row 0
// stays marked there, while the boxes show "Read a file" by Eve.
void TestSearchCode::showSelectionMovesTheLibraryAndLeavesItsList()
{
    QVERIFY(m_fixture->chooseType(QStringLiteral("C++")));
    m_fixture->click(0);
    const QStringList listed = m_fixture->listed();
    QCOMPARE(search(QStringLiteral("Read")), QStringList { "Read a file" });
    found()->setCurrentRow(0);
    button(QStringLiteral("btnShowSelection"))->click();
    QCOMPARE(m_search->result(), int(QDialog::Accepted));
    QCOMPARE(m_fixture->author()->text(), QStringLiteral("Eve"));
    QCOMPARE(m_fixture->listed(), listed);
    QCOMPARE(m_fixture->titles()->currentRow(), 0);
    QCOMPARE(m_fixture->window->selectedListIndex(), 0);

    // Nothing chosen: nothing moves, and the window closes all the same.
    search(QStringLiteral("Zip"));
    // A list keeps its selection and its current item apart, so both are cleared to make sure
    // nothing is chosen.
    found()->clearSelection();
    found()->setCurrentItem(nullptr);
    button(QStringLiteral("btnShowSelection"))->click();
    QCOMPARE(m_search->result(), int(QDialog::Accepted));
    // The search ran the shared recordset to its end, and with nothing chosen no record is made
    // current again.
    QVERIFY(m_fixture->window->rsCodeSnippet().recordset().atEOF());
}

// Searching uses up the library's position in the recordset, and leaving with Exit does not bring
// it back, so the boxes end up empty.
void TestSearchCode::exitAfterASearchLeavesNoSnippetShown()
{
    QVERIFY(m_fixture->chooseType(QStringLiteral("C++")));
    m_fixture->click(0);
    // Makes sure a snippet was on display first, so that the empty boxes later mean something.
    QVERIFY(!m_fixture->author()->text().isEmpty());
    search(QStringLiteral("a"));
    button(QStringLiteral("btnExit"))->click();
    QCOMPARE(m_search->result(), int(QDialog::Rejected));
    QVERIFY(!m_fixture->window->rsCodeSnippet().recordset().hasCurrentRecord());
    QCOMPARE(m_fixture->author()->text(), QString());
    QCOMPARE(m_fixture->title()->text(), QString());
    // With no snippet shown, Delete still asks, and then deletes nothing.
    m_fixture->mdi->services.answers = { QMessageBox::Yes };
    m_fixture->control<QAbstractButton>(QStringLiteral("btnDelete"))->click();
    QCOMPARE(m_fixture->mdi->services.messageTitles(), QStringList { "Delete Record" });
    QCOMPARE(
        m_fixture->mdi->database.scalar(QStringLiteral("SELECT count(*) FROM CodeSnippet")).toInt(),
        5);
    // The four C++ entries all stay, including the one still marked in the list.
    QCOMPARE(m_fixture->titles()->count(), 4);
}

void TestSearchCode::theLibraryOpensTheSearchModally()
{
    // Removes the dialog from init(), as this test looks at the one the library opens itself.
    m_search.reset();
    const int activations = m_fixture->window->activationCount();
    QString caption;
    // Queued before the click because the click does not return until the modal dialog is closed;
    // the timer fires while the dialog is open and works it from inside.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<frmSearchCode *>(QApplication::activeModalWidget());
        // Without a dialog the caption stays empty, and the comparison after the click fails.
        if (!dialog) {
            return;
        }
        caption = dialog->windowTitle();
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtSearch"))->text(), QString());
        dialog->findChild<QLineEdit *>(QStringLiteral("txtSearch"))
            ->setText(QStringLiteral("zip codes"));
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnSearch"))->click();
        dialog->findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(0);
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnShowSelection"))->click();
    });
    // The control that opens the search is named frmSearch but is a button. By the time this call
    // returns, the steps above have run and the dialog has closed.
    m_fixture->control<QAbstractButton>(QStringLiteral("frmSearch"))->click();
    QCOMPARE(caption, QStringLiteral("Search"));
    QCOMPARE(m_fixture->author()->text(), QStringLiteral("Bob"));
    // Closing the search does not run the library's activation again.
    QCOMPARE(m_fixture->window->activationCount(), activations);
    // The total still counts the whole table, not the single snippet found.
    QCOMPARE(m_fixture->label(0), QStringLiteral("Records: 5"));
}

QTEST_MAIN(TestSearchCode)
#include "tst_searchcode.moc"
