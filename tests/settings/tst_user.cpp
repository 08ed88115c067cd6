/*
 * Drives the company settings window through the real main window and checks the result by reading
 * the database past it. A test opens the window by its menu action, fills boxes by name, closes it
 * through the main window and then queries the User table. Questions and file dialogs are answered
 * by recording services: an answer is queued before the step that asks, and messages pile up until
 * a test clears them or the fixture goes. Closed windows are destroyed by deferred deletion, so
 * the helpers and tests deliver those events themselves before they look again. Each test function
 * and each data row gets a fresh fixture, while the folder for files is shared by the run.
 */
#include "MdiFixture.h"
#include "PictureFiles.h"

#include "app/PictureCommands.h"
#include "invoicing/EInvoice.h"
#include "settings/frmUser.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The company settings on the demo data: opened from the Files menu, every box written to the
// one company record when the window closes, the language list, the length limits, numbers of
// the wrong kind, a record the engine will not write, and the logo.
class TestUser : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensFromTheFilesMenuOverTheOpenWindow();
    void editsAreWrittenWhenTheWindowCloses_data();
    void editsAreWrittenWhenTheWindowCloses();
    void languageListStoresTheShortCode();
    void typedLanguageCodeIsStoredAsTyped();
    void lengthLimitsHoldForTypedAndPastedText_data();
    void lengthLimitsHoldForTypedAndPastedText();
    void numberOfTheWrongKindIsRefused_data();
    void numberOfTheWrongKindIsRefused();
    void unwritableRecordOffersToStayOpen();
    void closeEscapeAndCtrlWCloseThroughTheSameCheck_data();
    void closeEscapeAndCtrlWCloseThroughTheSameCheck();
    void logoFromClipboardOrFile_data();
    void logoFromClipboardOrFile();
    void logoToTheClipboardAndRemoved();
    void emptyTableReceivesTheTypedRecord();
    void documentsFolderIsChosenAndKept();
    void bankBoxesStoreTheirForms_data();
    void bankBoxesStoreTheirForms();
    void wrongBankInputIsRefusedAndStaysTyped_data();
    void wrongBankInputIsRefusedAndStaysTyped();
    void storedValuesAreNotCheckedUntilTyped();
    void missingCountryTableIsReportedOnLoad();
    void saysWhichDatabaseIsOpenAndWhoBacksItUp_data();
    void saysWhichDatabaseIsOpenAndWhoBacksItUp();
    void eInvoiceBoxesStoreWhatIsTypedOrChosen_data();
    void eInvoiceBoxesStoreWhatIsTypedOrChosen();
    void eInvoiceBoxesOfferTheRecordsPhoneAndMail();
    void wrongEInvoiceInputIsRefusedAndStaysTyped_data();
    void wrongEInvoiceInputIsRefusedAndStaysTyped();
    void boxesTheEInvoiceChecksNameAreOnTheirPages();

private:
    // Returns null when no child window came up or when it is of another class, so callers check
    // the result before they go on; the failed load relies on that.
    frmUser *open()
    {
        m_fixture->control<QAction>(QStringLiteral("mnuUser"))->trigger();
        // Lets events queued by the opening run before the window is looked at.
        QApplication::processEvents();
        return qobject_cast<frmUser *>(m_fixture->child());
    }
    // Closes the window as choosing another entry does; true when it closed.
    bool close()
    {
        // False means the window asked and the user stayed, so it is still open with its edits.
        const bool closed = m_fixture->main->UnloadOtherForms();
        // A window that is deleted later goes only when this event is delivered, and
        // processEvents() does not promise that. The null receiver delivers it for all objects, so
        // a following open() does not meet the old window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
    // Finds a control by name and type, a line edit unless another type is given. A missing one
    // gives null after a warning with its name, so a misspelt name shows in the log.
    template<typename T = QLineEdit> T *box(const QString &name) const
    {
        T *found = m_fixture->control<T>(name);
        if (!found) {
            qWarning("no control %s", qPrintable(name));
        }
        return found;
    }
    // Reads one column straight from the database, so a value shown but not written cannot pass.
    // There is no WHERE because the table holds one company record. The column name becomes part
    // of the SQL text, and NULL comes back as a null variant.
    QVariant stored(const QString &column) const
    {
        return m_fixture->database.scalar(QStringLiteral("SELECT %1 FROM User").arg(column));
    }
    // A const method may hand out a changeable reference because the services belong to the
    // fixture behind the pointer. Tests queue answers and clear messages through it.
    RecordingServices &services() const { return m_fixture->services; }
    // Types into the box as the keys do, over what it shows.
    static void typeOver(QLineEdit *edit, const QString &text)
    {
        // Real key presses emit textEdited, which setText() does not, so this is the way to test
        // what depends on typing. The text is selected and deleted first; with an empty new text
        // the Backspace alone empties the box.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Types into a box of the e-invoice page: a line box, or the text of a list box.
    void typeInto(const QString &boxName, const QString &text)
    {
        // Asks the fixture directly, not box(), because a line box gives null here and that is no
        // reason for a warning. A list box has to be editable, as its line edit receives the keys.
        if (auto *list = m_fixture->control<QComboBox>(boxName)) {
            typeOver(list->lineEdit(), text);
        } else {
            typeOver(box(boxName), text);
        }
    }
    QString shown(const QString &boxName) const
    {
        // For an editable list currentText() is the text in its edit field, so typed text is
        // returned as well as a chosen item.
        if (auto *list = m_fixture->control<QComboBox>(boxName)) {
            return list->currentText();
        }
        return box(boxName)->text();
    }
    // The demo company without the e-invoice values it comes with.
    void clearEInvoiceColumns()
    {
        // Clears the same seven columns that storedEInvoiceColumns() reads, so afterwards that
        // gives the word NULL seven times. It is called before the window opens, which then starts
        // with these boxes empty.
        m_fixture->database.exec(QStringLiteral(
            "UPDATE User SET CompanyElectronicAddress = NULL, CompanyAddressScheme = NULL, "
            "CompanyLegalEntityId = NULL, CompanyLegalEntityScheme = NULL, CompanyContactName = "
            "NULL, CompanyContactPhone = NULL, CompanyContactEMail = NULL"));
    }
    // The company's e-invoice columns as the file holds them.
    QString storedEInvoiceColumns() const
    {
        // Joins the seven columns to one text with a blank between them. quote() is needed because
        // joining a NULL with || makes the whole result NULL; quoted, it becomes the word NULL,
        // and a text gets quotation marks, as in '12345678' '0184' NULL.
        return m_fixture->database
            .scalar(QStringLiteral(
                "SELECT quote(CompanyElectronicAddress) || ' ' || quote(CompanyAddressScheme) || "
                "' ' || quote(CompanyLegalEntityId) || ' ' || quote(CompanyLegalEntityScheme) || "
                "' ' || quote(CompanyContactName) || ' ' || quote(CompanyContactPhone) || ' ' || "
                "quote(CompanyContactEMail) FROM User"))
            .toString();
    }

    // A pointer, so that the fixture can be destroyed and built again between tests and, for the
    // server rows, within one.
    std::unique_ptr<MdiFixture> m_fixture;
    // Removed with the test object at the end of the run, so files written by one row are still
    // there for the next.
    QTemporaryDir m_files;
};

void TestUser::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    // A check that fails in init() makes Qt Test skip the test function, so no test runs on a
    // fixture that did not load.
    QVERIFY(m_fixture->load());
}

void TestUser::cleanup()
{
    // Runs after a failed test too, and destroys the main window and its database before init()
    // builds the next, so two never exist together.
    m_fixture.reset();
}

void TestUser::opensFromTheFilesMenuOverTheOpenWindow()
{
    ChildWindow *countries = m_fixture->choose(2, 10);
    QVERIFY(countries);
    // A QPointer turns null when its object is destroyed, so it can be tested safely after the
    // window is gone.
    QPointer<ChildWindow> before(countries);
    frmUser *window = open();
    QVERIFY(window);
    // open() does not deliver deferred deletions; without this line the old window could still
    // exist at the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!before); // the countries went first
    QCOMPARE(m_fixture->main->openChildren().size(), 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("User"));
    QCOMPARE(box(QStringLiteral("txtCompanyName"))->text(), stored("CompanyName").toString());
    QCOMPARE(box(QStringLiteral("txtNextInvoiceNo"))->text(), stored("NextInvoiceNo").toString());
    const auto *tabs = m_fixture->control<QTabWidget>(QStringLiteral("Tab1"));
    // The order matters to other tests, which turn to pages by index: 0 is the first page and 1
    // the second.
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Page 1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Page 2"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("E-Invoice"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Invoices"));
}

// The type of the expected value picks the comparison: a double is compared as a number, an
// invalid variant means NULL, and the rest are compared as text, so 30 is matched as "30".
void TestUser::editsAreWrittenWhenTheWindowCloses_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("name") << "txtCompanyName"
                          << "Fjord Code"
                          << "CompanyName" << QVariant("Fjord Code");
    QTest::newRow("second address line") << "txtCompanyAddress2"
                                         << "Back yard"
                                         << "CompanyAddress2" << QVariant("Back yard");
    QTest::newRow("currency") << "txtCompanyHourWageDim"
                              << "DKK"
                              << "CompanyHourWageDim" << QVariant("DKK");
    QTest::newRow("wage with decimals") << "txtCompanyHourWage"
                                        << "112.5"
                                        << "CompanyHourWage" << QVariant(112.5);
    QTest::newRow("VAT") << "txtCompanyVAT"
                         << "12.5"
                         << "CompanyVAT" << QVariant(12.5);
    QTest::newRow("payment days") << "txtCompanyPaymentDays"
                                  << "30"
                                  << "CompanyPaymentDays" << QVariant(30);
    QTest::newRow("next invoice number") << "txtNextInvoiceNo"
                                         << "2001"
                                         << "NextInvoiceNo" << QVariant(2001);
    QTest::newRow("emptied box clears the column") << "txtCompanyURL"
                                                   << ""
                                                   << "CompanyURL" << QVariant();
}

void TestUser::editsAreWrittenWhenTheWindowCloses()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QVariant, expected);
    QVERIFY(open());
    // Three columns that no row edits, joined to one text. The same query after closing shows
    // whether the write touched a column it had no business with.
    const QString otherColumns = m_fixture->database
                                     .scalar(QStringLiteral("SELECT CompanyTown || CompanyZip || "
                                                            "CompanyCurrency FROM User"))
                                     .toString();
    // The text is only in the box so far. The check below does not apply to the row that expects
    // NULL, because its invalid expected value is not told apart from the stored one there.
    box(boxName)->setText(typed);
    // Nothing is written before the window closes.
    QVERIFY(stored(column) != expected || !expected.isValid());
    QVERIFY(close());
    const QVariant value = stored(column);
    // An emptied box must leave NULL, not an empty text.
    if (!expected.isValid()) {
        QVERIFY(value.isNull());
    } else if (expected.typeId() == QMetaType::Double) {
        // Compared as numbers, so the way a decimal is written as text plays no part.
        QCOMPARE(value.toDouble(), expected.toDouble());
    } else {
        QCOMPARE(value.toString(), expected.toString());
    }
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT CompanyTown || CompanyZip || CompanyCurrency "
                                        "FROM User"))
                 .toString(),
             otherColumns);
    // The record has to be changed in place; a second row would make the queries without WHERE
    // ambiguous.
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM User")).toInt(), 1);
    QVERIFY(services().messages.isEmpty());
}

void TestUser::languageListStoresTheShortCode()
{
    // Done before the window opens, so the list is read with one country that has no code.
    m_fixture->database.exec(QStringLiteral("UPDATE Country SET CountryFix = NULL WHERE "
                                            "Country = 'Norway'"));
    QVERIFY(open());
    auto *combo = box<QComboBox>(QStringLiteral("cmbLanguage"));
    QStringList listed;
    for (int index = 0; index < combo->count(); ++index) {
        listed.append(combo->itemText(index));
    }
    // Table order, not sorted.
    QCOMPARE(listed, QStringList({ "United Kingdom", "Germany", "Denmark", "Norway", "Sweden" }));
    // The field shows the stored value itself, which need not be one of the listed country names.
    QCOMPARE(combo->currentText(), stored("CountryLanguage").toString());

    // setCurrentIndex() from code does not emit activated(), which stands for a choice by the
    // user, so the test emits it. The choice then replaces the country in the field with its code,
    // Germany with DEU.
    const int germany = combo->findText(QStringLiteral("Germany"));
    combo->setCurrentIndex(germany);
    emit combo->activated(germany);
    QCOMPARE(combo->currentText(), QStringLiteral("DEU"));
    // A country without a code gives an empty one, not its name.
    const int norway = combo->findText(QStringLiteral("Norway"));
    combo->setCurrentIndex(norway);
    emit combo->activated(norway);
    QCOMPARE(combo->currentText(), QString());
    // Germany is chosen a second time so that the code at closing comes from the last choice and
    // not from the emptied field.
    combo->setCurrentIndex(germany);
    emit combo->activated(germany);
    QVERIFY(close());
    QCOMPARE(stored("CountryLanguage").toString(), QStringLiteral("DEU"));
}

void TestUser::typedLanguageCodeIsStoredAsTyped()
{
    QVERIFY(open());
    auto *combo = box<QComboBox>(QStringLiteral("cmbLanguage"));
    combo->lineEdit()->clear();
    // setFocus() takes effect only in an active window, so the main window is made active first
    // and the keys reach a box in the state a user would have it in.
    QApplication::setActiveWindow(m_fixture->main.get());
    combo->setFocus(Qt::MouseFocusReason);
    // "S" starts "Sweden": the box must not complete the code to the country's name.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("SWE"));
    // Each key leaves a start of the code, S, SW and then SWE, and none of them may be extended by
    // a list entry.
    QCOMPARE(combo->currentText(), QStringLiteral("SWE"));
    QVERIFY(close());
    // The code is stored although no list entry was chosen, so typing alone counts as an edit.
    QCOMPARE(stored("CountryLanguage").toString(), QStringLiteral("SWE"));
}

// Each box is tried both ways because keys arrive one by one, while a paste brings 120 characters
// at once and has to be cut instead of refused.
void TestUser::lengthLimitsHoldForTypedAndPastedText_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("payment term typed") << "txtCompanyPayment"
                                        << "CompanyPayment" << 50 << false;
    QTest::newRow("payment term pasted") << "txtCompanyPayment"
                                         << "CompanyPayment" << 50 << true;
    QTest::newRow("late payment text typed") << "txtCompanyLatePayment"
                                             << "CompanyLatePayment" << 80 << false;
    QTest::newRow("late payment text pasted") << "txtCompanyLatePayment"
                                              << "CompanyLatePayment" << 80 << true;
}

void TestUser::lengthLimitsHoldForTypedAndPastedText()
{
    QFETCH(QString, boxName);
    QFETCH(QString, column);
    QFETCH(int, limit);
    QFETCH(bool, pasted);
    QVERIFY(open());
    m_fixture->control<QTabWidget>(QStringLiteral("Tab1"))->setCurrentIndex(1);
    // Asked for as a plain widget because the box may have one line or several. Of the two casts
    // below one gives null, and each later step goes by that.
    QWidget *target = box<QWidget>(boxName);
    auto *line = qobject_cast<QLineEdit *>(target);
    auto *several = qobject_cast<QPlainTextEdit *>(target);
    QVERIFY(line || several);
    const auto text = [&] {
        return line ? line->text() : several->toPlainText();
    };
    // The text already there stays at the front; what comes after the limit is left out.
    const QString start = QStringLiteral("Pay ");
    // The four characters "Pay " count towards the limit.
    line ? line->setText(start) : several->setPlainText(start);
    if (line) {
        line->end(false);
    } else {
        // setPlainText() leaves the cursor at the start, where the new text would go in front of
        // the old.
        several->moveCursor(QTextCursor::End);
    }
    QString longText;
    // Builds 120 digits, more than both limits. With "Pay " in front, a limit of 50 leaves room
    // for 46 of them and a limit of 80 for 76.
    for (int index = 0; longText.size() < 120; ++index) {
        longText += QString::number(index % 10);
    }
    if (pasted) {
        // paste() reads the system clipboard and not the recorded one of the services, so the text
        // has to be put there.
        QApplication::clipboard()->setText(longText);
        line ? line->paste() : several->paste();
    } else {
        QTest::keyClicks(target, longText);
    }
    QCOMPARE(text().size(), limit);
    // Compares the content besides the length, so it has to be the end that is cut. Digits that
    // follow a pattern would show a lost or moved piece.
    QCOMPARE(text(), (start + longText).left(limit));
    QVERIFY(close());
    QCOMPARE(stored(column).toString(), (start + longText).left(limit));
}

// The label column is the caption the message must give for the box. Rows refused for their form,
// such as letters or half a day, stand beside rows that are proper numbers outside the allowed
// range.
void TestUser::numberOfTheWrongKindIsRefused_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::newRow("VAT that is no number") << "txtCompanyVAT"
                                           << "abc"
                                           << "Country VAT:";
    // A valid number, refused because it lies above 100.
    QTest::newRow("VAT over 100 percent") << "txtCompanyVAT"
                                          << "125"
                                          << "Country VAT:";
    QTest::newRow("wage with letters") << "txtCompanyHourWage"
                                       << "95 EUR"
                                       << "Hourly Wage:";
    QTest::newRow("negative wage") << "txtCompanyHourWage"
                                   << "-5"
                                   << "Hourly Wage:";
    QTest::newRow("half a day") << "txtCompanyPaymentDays"
                                << "2.5"
                                << "Payment days:";
    // A whole number too, so unlike 2.5 it can only be refused for its size.
    QTest::newRow("more days than the column holds") << "txtCompanyPaymentDays"
                                                     << "40000"
                                                     << "Payment days:";
    QTest::newRow("invoice number zero") << "txtNextInvoiceNo"
                                         << "0"
                                         << "Next free Invoice No.:";
}

void TestUser::numberOfTheWrongKindIsRefused()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    // quote() keeps a NULL column from turning the whole text into NULL, so every column takes
    // part in the comparison afterwards.
    const QString before = m_fixture->database
                               .scalar(QStringLiteral("SELECT quote(CompanyName) || "
                                                      "quote(CompanyVAT) || quote(CompanyHourWage) "
                                                      "|| quote(CompanyPaymentDays) || "
                                                      "quote(NextInvoiceNo) FROM User"))
                               .toString();
    frmUser *window = open();
    QVERIFY(window);
    // A valid edit goes along with the wrong one. If the record were written box by box, the new
    // name would reach the table although the number was refused.
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Renamed"));
    box(boxName)->setText(typed);

    // Staying: the window is still open and the record untouched.
    services().answers = { QMessageBox::Yes };
    QVERIFY(!close());
    QCOMPARE(services().messages.size(), 1);
    const RecordingServices::Message asked = services().messages.first();
    QCOMPARE(asked.title, QStringLiteral("Record Update"));
    // The message has to quote label and input together, for example: Country VAT: "abc".
    QVERIFY2(asked.text.contains(label + QStringLiteral(" \"") + typed + QLatin1Char('"')),
             qPrintable(asked.text));
    // Yes is preselected, so pressing Enter at the question does not give the edits up.
    QCOMPARE(asked.defaultButton, QMessageBox::Yes);
    QCOMPARE(m_fixture->child(), window);
    // The cursor is put into the refused box, so the user can go on typing there.
    QCOMPARE(QApplication::focusWidget(), box(boxName));

    // Closing anyway gives the changes up.
    services().answers = { QMessageBox::No };
    QVERIFY(close());
    // The window is gone without another try at writing, and the valid new name is given up
    // together with the number.
    QVERIFY(!m_fixture->child());
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT quote(CompanyName) || quote(CompanyVAT) || "
                                        "quote(CompanyHourWage) || quote(CompanyPaymentDays) || "
                                        "quote(NextInvoiceNo) FROM User"))
                 .toString(),
             before);
}

void TestUser::unwritableRecordOffersToStayOpen()
{
    frmUser *window = open();
    QVERIFY(window);
    // Created after the window has opened, so loading is not disturbed. From here each update of
    // the table is aborted with this text, which stands for a failure of the database and not of
    // the input.
    m_fixture->database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON User BEGIN "
                                            "SELECT RAISE(ABORT, 'the disk is full'); END"));
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Fjord Code"));

    // Ending the program with the window open asks as well; staying keeps the program running.
    services().answers = { QMessageBox::Yes };
    // close() returns false when the main window refuses to close, which it has to do while its
    // child stays.
    QVERIFY(!m_fixture->main->close());
    QCOMPARE(services().messages.size(), 1);
    // The engine's own words must reach the user; the case is ignored because a message may begin
    // them with a capital.
    QVERIFY2(services().messages.first().text.contains(QStringLiteral("the disk is full"),
                                                       Qt::CaseInsensitive),
             qPrintable(services().messages.first().text));
    QCOMPARE(m_fixture->child(), window);
    QCOMPARE(box(QStringLiteral("txtCompanyName"))->text(), QStringLiteral("Fjord Code"));
    // Choosing another window asks again; staying opens nothing over it.
    services().answers = { QMessageBox::Yes };
    // choose() returns the window shown afterwards, and here that has to be the old one.
    QCOMPARE(m_fixture->choose(2, 10), window);
    QCOMPARE(m_fixture->main->openChildren().size(), 1);
    // So does the window's close key.
    services().answers = { QMessageBox::Yes };
    m_fixture->main->closeActiveChild();
    // Had the window closed after all, it would be destroyed here and the next check would notice.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_fixture->child(), window);
    // One message for each of the three attempts, none repeated and none left out.
    QCOMPARE(services().messages.size(), 3);

    // Once the file takes it again, the same edits are written.
    m_fixture->database.exec(QStringLiteral("DROP TRIGGER refuse"));
    // No answer is queued: the write now succeeds and nothing is asked, so the count stays at
    // three.
    QVERIFY(close());
    // The name was typed before the first refusal; three failed attempts must not have lost it.
    QCOMPARE(stored("CompanyName").toString(), QStringLiteral("Fjord Code"));
    QCOMPARE(services().messages.size(), 3);
}

void TestUser::closeEscapeAndCtrlWCloseThroughTheSameCheck_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Close") << "Close";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Ctrl+W") << "Ctrl+W";
}

void TestUser::closeEscapeAndCtrlWCloseThroughTheSameCheck()
{
    QFETCH(QString, way);
    frmUser *window = open();
    QVERIFY(window);
    m_fixture->main->activateWindow();
    // Without an active window focusWidget() may be null, and the keys below are meant for the
    // focused control.
    QApplication::setActiveWindow(m_fixture->main.get());
    // One lambda leaves the window in the way the row names, so both passes take the same path. It
    // looks the box up on every call and keeps no pointer from an earlier one.
    const auto leave = [&] {
        QLineEdit *name = box(QStringLiteral("txtCompanyName"));
        if (way == u"Close") {
            QTest::mouseClick(box<QAbstractButton>(QStringLiteral("btnClose")), Qt::LeftButton);
        } else if (way == u"Escape") {
            // Sent to the focused control, as from a real keyboard, so the key has to find its way
            // from there to the window. The name box stands in when nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : name,
                            Qt::Key_Escape);
        } else {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : name,
                            Qt::Key_W, Qt::ControlModifier);
        }
        QApplication::processEvents();
        // Destroys a window that has closed, so child() gives null afterwards and not a window
        // about to go.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // A number that cannot be written: the window asks, and stays with Yes.
    box(QStringLiteral("txtCompanyName"))->setFocus();
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Fjord Code"));
    // A good name and a wrong VAT together: the name has to stay out of the record while the
    // number is wrong.
    box(QStringLiteral("txtCompanyVAT"))->setText(QStringLiteral("abc"));
    services().answers = { QMessageBox::Yes };
    leave();
    QCOMPARE(services().messageTitles(), QStringList { "Record Update" });
    QCOMPARE(m_fixture->child(), window);
    QVERIFY(stored(QStringLiteral("CompanyName")).toString() != QStringLiteral("Fjord Code"));

    // Mended, the same way closes it and writes the record.
    box(QStringLiteral("txtCompanyVAT"))->setText(QStringLiteral("25"));
    // No answer is queued for this pass, because closing may not ask any more.
    leave();
    QVERIFY(!m_fixture->child());
    QCOMPARE(stored(QStringLiteral("CompanyName")).toString(), QStringLiteral("Fjord Code"));
    QCOMPARE(stored(QStringLiteral("CompanyVAT")).toDouble(), 25.0);
    // Still the one message from the first pass, so the second closed without a question.
    QCOMPARE(services().messages.size(), 1);
}

void TestUser::logoFromClipboardOrFile_data()
{
    // The shared helper supplies the rows and columns: the button to click, the kind of source,
    // whether the picture is taken and whether a message is shown.
    addPictureSourceRows(QStringLiteral("btnPaste"), QStringLiteral("btnReadFromFile"));
}

void TestUser::logoFromClipboardOrFile()
{
    QFETCH(QString, button);
    QFETCH(QString, source);
    QFETCH(bool, taken);
    QFETCH(bool, reported);
    // The company starts with a red logo; the new one is green.
    m_fixture->database.exec("UPDATE User SET CompanyLogo = x'"
                             + filledPng(QSize(40, 20), Qt::red).toHex() + "'");
    // Only the row that pastes a real picture fills the clipboard; otherwise the fixture's
    // clipboard is left as it was created.
    if (source == QLatin1String("picture") && button == QLatin1String("btnPaste")) {
        QImage green(40, 20, QImage::Format_RGB32);
        green.fill(Qt::green);
        services().clipboardPicture = green;
    }
    if (button == QLatin1String("btnReadFromFile")) {
        // A picture is told by its content, not its name.
        const QString file = m_files.filePath(QStringLiteral("logo.gif"));
        // A cancelled dialog is played by an empty path, so no file is written for it.
        if (source != QLatin1String("cancelled")) {
            QVERIFY(writePictureSource(file, source, QSize(40, 20)));
        }
        services().fileAnswers = { source == QLatin1String("cancelled") ? QString() : file };
    }
    QVERIFY(open());
    // The red logo has to be on show first, or a logo that stays would prove nothing.
    QVERIFY(!box<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
    box<QAbstractButton>(button)->click();
    if (button == QLatin1String("btnReadFromFile")) {
        QCOMPARE(services().fileDialogs.size(), 1);
        QCOMPARE(services().fileDialogs.first().caption, QStringLiteral("Load Picture from disk"));
        QCOMPARE(services().fileDialogs.first().filter, pictureFileFilter());
    }
    // Messages are checked right after the click, so a source that cannot be used is reported at
    // once and not only when the window closes.
    QCOMPARE(!services().messages.isEmpty(), reported);
    if (reported) {
        QVERIFY(services().messages.first().text.contains("logo stays as it was"));
    }
    QVERIFY(close());
    const QImage logo = QImage::fromData(stored("CompanyLogo").toByteArray());
    // Both pictures measure 40 by 20, so the size shows that a whole picture is stored and only
    // the colour tells which one.
    QCOMPARE(logo.size(), QSize(40, 20));
    const QColor shown = logo.pixelColor(20, 10);
    // Pure green passes both limits and pure red fails both. Limits in place of exact values leave
    // room for small shifts in colour. When nothing was taken, the test demands that the old red
    // is still there.
    QCOMPARE(shown.green() > 200 && shown.red() < 50, taken);
}

void TestUser::logoToTheClipboardAndRemoved()
{
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    services().clipboardPicture = blue;
    QVERIFY(open());
    box<QAbstractButton>(QStringLiteral("btnPaste"))->click();
    // Emptied so that the picture found after copying can only come from the window.
    services().clipboardPicture = QImage();
    box<QAbstractButton>(QStringLiteral("btnCopy"))->click();
    QCOMPARE(services().clipboardPicture.size(), QSize(30, 30));
    QCOMPARE(services().clipboardPicture.pixelColor(5, 5), QColor(Qt::blue));
    QVERIFY(close());
    // The pasted logo must be in the record before the second half opens the window again and
    // deletes it.
    QVERIFY(!stored("CompanyLogo").isNull());

    QVERIFY(open());
    // Deleting empties the picture in the window; the column is checked once the window has
    // closed.
    box<QAbstractButton>(QStringLiteral("btnDelete"))->click();
    QVERIFY(box<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
    // With no logo shown, copying leaves the clipboard as it was.
    box<QAbstractButton>(QStringLiteral("btnCopy"))->click();
    // The size is that of the picture copied in the first half.
    QCOMPARE(services().clipboardPicture.size(), QSize(30, 30));
    QVERIFY(close());
    QVERIFY(stored("CompanyLogo").isNull());
}

void TestUser::emptyTableReceivesTheTypedRecord()
{
    // With no row to update, closing has to insert one.
    m_fixture->database.exec(QStringLiteral("DELETE FROM User"));
    QVERIFY(open());
    QCOMPARE(box(QStringLiteral("txtCompanyName"))->text(), QString());
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("New Business"));
    box(QStringLiteral("txtCompanyVAT"))->setText(QStringLiteral("25"));
    QVERIFY(close());
    // One row and no more, so the typed values went in as a single record.
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM User")).toInt(), 1);
    QCOMPARE(stored("CompanyName").toString(), QStringLiteral("New Business"));
    QCOMPARE(stored("CompanyVAT").toDouble(), 25.0);

    // Opened and closed without typing, an empty table stays empty.
    m_fixture->database.exec(QStringLiteral("DELETE FROM User"));
    // Only opened and closed: without an edit no blank record may be inserted.
    QVERIFY(open());
    QVERIFY(close());
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM User")).toInt(), 0);
}

void TestUser::missingCountryTableIsReportedOnLoad()
{
    m_fixture->database.exec(QStringLiteral("DROP TABLE Country"));
    // A window that fails to load must not be handed out as the current child.
    QVERIFY(!open());
    QCOMPARE(services().messageTitles(), QStringList({ "Load Form" }));
    // The first message is reached safely because the line before has shown that there is exactly
    // one.
    QCOMPARE(services().messages.first().icon, QMessageBox::Critical);
    // The window that failed to load is destroyed here, so the list of open children is checked in
    // its final state.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_fixture->main->openChildren().isEmpty());
}

void TestUser::documentsFolderIsChosenAndKept()
{
    frmUser *window = open();
    QVERIFY(window);
    QLineEdit *folder = box(QStringLiteral("txtDocumentsFolder"));
    QVERIFY(folder);
    // The box starts with the folder in use, whether it was chosen or is the default.
    QCOMPARE(folder->text(), services().documentsFolder());
    const QString chosen = m_files.filePath(QStringLiteral("Papers"));
    // Folder dialogs take their answers from the same queue as file dialogs.
    services().fileAnswers = { chosen };
    box<QAbstractButton>(QStringLiteral("btnDocumentsFolder"))->click();
    QCOMPARE(folder->text(), chosen);
    QVERIFY(close());
    // The choice is kept by the services and not in the company record, and it is read here after
    // the window has closed.
    QCOMPARE(services().documentsChoice, chosen);
    QVERIFY(open());
    QCOMPARE(box(QStringLiteral("txtDocumentsFolder"))->text(), chosen);

    // A folder that is no whole path is refused with the box named, and stays typed.
    box(QStringLiteral("txtDocumentsFolder"))->setText(QStringLiteral("Papers/2027"));
    // The typed folder is relative, so the refusal asks whether to stay, as for a wrong number.
    services().answers = { QMessageBox::Yes };
    QVERIFY(!close());
    QVERIFY2(services().messages.last().text.contains(QStringLiteral("Documents Folder")),
             qPrintable(services().messages.last().text));
    QCOMPARE(box(QStringLiteral("txtDocumentsFolder"))->text(), QStringLiteral("Papers/2027"));
    // The refused text must not replace the folder chosen earlier.
    QCOMPARE(services().documentsChoice, chosen);
    QCOMPARE(QApplication::focusWidget(), box(QStringLiteral("txtDocumentsFolder")));

    // Emptied, the box goes back to the default folder.
    box(QStringLiteral("txtDocumentsFolder"))->clear();
    QVERIFY(close());
    // An empty choice stands for the default, so the default path itself is not stored.
    QCOMPARE(services().documentsChoice, QString());
}

// Each row gives the typed text, the value in the column and the text shown on reopening. The last
// two differ for an IBAN only: it is stored without blanks in capitals and shown in groups of
// four.
void TestUser::bankBoxesStoreTheirForms_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown"); // when the window opens again
    QTest::newRow("IBAN in lower case with blanks anywhere")
        << "txtCompanyIBAN"
        << "gb29nwbk 6016 13319268 19"
        << "CompanyIBAN" << QVariant("GB29NWBK60161331926819") << "GB29 NWBK 6016 1331 9268 19";
    // An account number may be missing, and an empty box then gives NULL.
    QTest::newRow("IBAN emptied") << "txtCompanyIBAN"
                                  << ""
                                  << "CompanyIBAN" << QVariant() << "";
    QTest::newRow("BIC") << "txtCompanyBIC"
                         << " cobadeffxxx"
                         << "CompanyBIC" << QVariant("COBADEFFXXX") << "COBADEFFXXX";
    QTest::newRow("currency") << "txtCompanyCurrency"
                              << "dkk"
                              << "CompanyCurrency" << QVariant("DKK") << "DKK";
    // This box takes free text, so blanks, the full stop and the slash are stored unchanged.
    QTest::newRow("an account that is no IBAN")
        << "txtCompanyBankAcount"
        << "Reg. 1234 / 5678901"
        << "CompanyBankAcount" << QVariant("Reg. 1234 / 5678901") << "Reg. 1234 / 5678901";
}

void TestUser::bankBoxesStoreTheirForms()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QString, shown);
    QVERIFY(open());
    // The demo company's account, as a new database has it.
    QCOMPARE(box(QStringLiteral("txtCompanyIBAN"))->text(),
             QStringLiteral("DK50 0040 0440 1162 43"));
    QCOMPARE(box(QStringLiteral("txtCompanyBIC"))->text(), QStringLiteral("DABADKKK"));
    QCOMPARE(box(QStringLiteral("txtCompanyCurrency"))->text(), QStringLiteral("EUR"));
    // Typed by keys and not set, because these boxes are checked once the user has edited them.
    typeOver(box(boxName), typed);
    QVERIFY(close());
    QVERIFY(services().messages.isEmpty());
    // QTEST fetches the expected column by its name and compares. A QFETCH for it would declare a
    // local variable that hides the function stored().
    QTEST(stored(column), "stored");
    QVERIFY(open());
    // The text is read from a newly opened window, so it comes from the record and is put into its
    // form again.
    QCOMPARE(box(boxName)->text(), shown);
}

void TestUser::wrongBankInputIsRefusedAndStaysTyped_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    // Only the last digit differs from the demo company's account. Country and length of 18 are
    // right, so nothing but the check digits can refuse it.
    QTest::newRow("IBAN, a wrong check digit")
        << "txtCompanyIBAN"
        << "DK50 0040 0440 1162 44"
        << "IBAN: \"DK50 0040 0440 1162 44\" is no IBAN: its check digits do not hold";
    QTest::newRow("IBAN, a digit short")
        << "txtCompanyIBAN"
        << "DK50 0040 0440 1162 4"
        << "IBAN: \"DK50 0040 0440 1162 4\" has 17 letters and digits; an IBAN of DK has 18.";
    // It starts with digits where an IBAN has its country code.
    QTest::newRow("IBAN, a national account") << "txtCompanyIBAN"
                                              << "1234 5678901"
                                              << "IBAN: \"1234 5678901\" is no IBAN";
    QTest::newRow("BIC of 6 characters") << "txtCompanyBIC"
                                         << "DABADK"
                                         << "BIC: \"DABADK\" is no BIC: a BIC has 8 or 11";
    // Three capital letters are the right form, so the refusal must come from a list of real
    // codes.
    QTest::newRow("currency of no country") << "txtCompanyCurrency"
                                            << "XYZ"
                                            << "Invoice Currency: \"XYZ\" is no currency's ISO "
                                               "4217 code";
    // Unlike the IBAN and the BIC, the currency may not be left empty.
    QTest::newRow("currency emptied") << "txtCompanyCurrency"
                                      << ""
                                      << "Invoice Currency: give the invoices' currency";
}

void TestUser::wrongBankInputIsRefusedAndStaysTyped()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    const QString account
        = QStringLiteral("SELECT quote(CompanyName) || quote(CompanyIBAN) || quote(CompanyBIC) || "
                         "quote(CompanyCurrency) FROM User");
    const QString before = m_fixture->database.scalar(account).toString();
    frmUser *window = open();
    QVERIFY(window);
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Renamed"));
    // Turns away from the page of the refused box, so the window has to bring that page forward by
    // itself. The keys still reach the box, as they are sent to it directly.
    m_fixture->control<QTabWidget>(QStringLiteral("Tab1"))->setCurrentIndex(0);
    typeOver(box(boxName), typed);

    // The user stays to mend it: the box is shown on its page with the typed text in it.
    services().answers = { QMessageBox::Yes };
    QVERIFY(!close());
    QCOMPARE(services().messages.size(), 1);
    QVERIFY2(services().messages.first().text.contains(why),
             qPrintable(services().messages.first().text));
    QCOMPARE(m_fixture->child(), window);
    // The input comes back exactly as typed, with its blanks and not put into the form used for
    // storing.
    QCOMPARE(box(boxName)->text(), typed);
    QCOMPARE(QApplication::focusWidget(), box(boxName));
    QCOMPARE(m_fixture->control<QTabWidget>(QStringLiteral("Tab1"))->currentWidget()->objectName(),
             QStringLiteral("PageInvoices"));
    // The new name was valid, yet it is held back with the rest: the record is written as a whole
    // or not at all.
    QCOMPARE(m_fixture->database.scalar(account).toString(), before);

    // Mended, the record is written.
    typeOver(box(boxName), boxName == u"txtCompanyCurrency" ? QStringLiteral("SEK") : QString());
    // The IBAN and BIC boxes were emptied and the currency was replaced by SEK, as it needs a
    // value. With nothing left to refuse, the name held back before is written too.
    QVERIFY(close());
    QCOMPARE(stored("CompanyName"), QVariant("Renamed"));
}

void TestUser::storedValuesAreNotCheckedUntilTyped()
{
    // A file of an older program may hold what the boxes would refuse; it keeps no other edit
    // from being written.
    m_fixture->database.exec(
        QStringLiteral("UPDATE User SET CompanyCurrency = 'Euro', CompanyIBAN = 'DK00 1234'"));
    QVERIFY(open());
    QCOMPARE(box(QStringLiteral("txtCompanyIBAN"))->text(), QStringLiteral("DK00 1234"));
    // An edit is needed in another box, or closing would have nothing to write and the test would
    // prove little.
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Renamed"));
    QVERIFY(close());
    QVERIFY(services().messages.isEmpty());
    QCOMPARE(stored("CompanyName"), QVariant("Renamed"));
    // Values in boxes that were not typed in are neither refused nor rewritten: the short IBAN
    // even keeps its blank, which a typed one would lose.
    QCOMPARE(stored("CompanyCurrency"), QVariant("Euro"));
    QCOMPARE(stored("CompanyIBAN"), QVariant("DK00 1234"));
}

void TestUser::saysWhichDatabaseIsOpenAndWhoBacksItUp_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::newRow("file") << false;
    QTest::newRow("server") << true;
}

void TestUser::saysWhichDatabaseIsOpenAndWhoBacksItUp()
{
    QFETCH(bool, onServer);
    // The fixture from init() is destroyed first, so its main window and database are gone before
    // the next one is built for the engine of the row.
    m_fixture.reset();
    m_fixture = std::make_unique<MdiFixture>(
        true, onServer ? TempDatabase::Engine::Server : TempDatabase::Engine::AsAsked);
    QVERIFY(m_fixture->load());
    QVERIFY(open());
    const QString database = box(QStringLiteral("txtOpenDatabase"))->text();
    const QString backups = m_fixture->control<QLabel>(QStringLiteral("lblBackupsText"))->text();
    // The box only informs: the database in use cannot be changed by typing here.
    QVERIFY(box(QStringLiteral("txtOpenDatabase"))->isReadOnly());
    if (onServer) {
        // For a server the shown text is the connection address, and the hint on backups has to
        // name the server's own tool, since the backups folder applies to a database file.
        QVERIFY2(database.startsWith(QStringLiteral("postgresql:")), qPrintable(database));
        QCOMPARE(database, m_fixture->database.file());
        QVERIFY2(backups.contains(QStringLiteral("pg_dump")), qPrintable(backups));
    } else {
        // Paths are compared in the platform's spelling, with backslashes on Windows, because that
        // is how the window shows them.
        QCOMPARE(database, QDir::toNativeSeparators(m_fixture->database.file()));
        QVERIFY2(backups.contains(QDir::toNativeSeparators(
                     QDir(m_fixture->database.folder()).filePath(QStringLiteral("backups")))),
                 qPrintable(backups));
    }
    // Nothing of it is written into the record: the window closes without a word.
    QVERIFY(close());
    QVERIFY(services().messages.isEmpty());
}

void TestUser::eInvoiceBoxesStoreWhatIsTypedOrChosen_data()
{
    // Each row: the boxes typed into ("box=text"), the list items chosen ("box=code"), and the
    // seven columns afterwards: address, its scheme, legal entity, its scheme, contact name,
    // phone and e-mail.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("stored");
    // The schemes are picked from the lists here, while the next row types them; both ways have to
    // end in the bare code.
    QTest::newRow("CVR number as endpoint and legal entity, schemes chosen")
        << QStringList { "cmbCompanyElectronicAddress=12345678",
                         "txtCompanyLegalEntityId=12345678" }
        << QStringList { "cmbCompanyAddressScheme=0184", "cmbCompanyLegalEntityScheme=0184" }
        << "'12345678' '0184' '12345678' '0184' NULL NULL NULL";
    // "em" is stored as EM, and of "0088 GLN" only the code in front is kept.
    QTest::newRow("scheme codes typed in small letters or with their names") << QStringList {
        "cmbCompanyElectronicAddress=invoices@nordlys.example", "cmbCompanyAddressScheme=em",
        "txtCompanyLegalEntityId=5790000000005", "cmbCompanyLegalEntityScheme=0088 GLN"
    } << QStringList {} << "'invoices@nordlys.example' 'EM' '5790000000005' '0088' NULL NULL NULL";
    // A legal entity may stand without a scheme, whereas an electronic address without one is
    // refused in the test of wrong input.
    QTest::newRow("a legal entity without a scheme")
        << QStringList { "txtCompanyLegalEntityId=HRB 12345" } << QStringList {}
        << "NULL NULL 'HRB 12345' NULL NULL NULL NULL";
    QTest::newRow("the contact")
        << QStringList { "txtCompanyContactName=Ida Nordlys",
                         "cmbCompanyContactPhone=+45 87 65 43 21",
                         "cmbCompanyContactEMail=ida@nordlys.example" }
        << QStringList {}
        << "NULL NULL NULL NULL 'Ida Nordlys' '+45 87 65 43 21' 'ida@nordlys.example'";
}

void TestUser::eInvoiceBoxesStoreWhatIsTypedOrChosen()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, chosen);
    // This local hides the function stored(), so the columns are read with storedEInvoiceColumns()
    // in this test.
    QFETCH(QString, stored);
    clearEInvoiceColumns();
    QVERIFY(open());
    for (const QString &entry : std::as_const(typed)) {
        // The first section is the box name and the second is everything after the first equals
        // sign, so the text itself may contain another one.
        typeInto(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    for (const QString &entry : std::as_const(chosen)) {
        auto *list = box<QComboBox>(entry.section(QLatin1Char('='), 0, 0));
        // Looks for the code kept with the item, not for its text. A code that is not found gives
        // -1, and the check below also refuses the first entry.
        const int index = list->findData(entry.section(QLatin1Char('='), 1));
        QVERIFY(index > 0);
        list->setCurrentIndex(index);
        // Emitted by hand, since selecting from code does not count as a choice by the user.
        emit list->activated(index);
    }
    QVERIFY(close());
    QCOMPARE(services().messages.size(), 0);
    QCOMPARE(storedEInvoiceColumns(), stored);

    // Opened again, the boxes show what was stored, a chosen scheme with its name.
    QVERIFY(open());
    // The third field of the expected text belongs to the legal entity. A value with a blank in it
    // is cut, 'HRB 12345' to 'HRB, but that still differs from NULL, which is all this line needs.
    QCOMPARE(shown(QStringLiteral("txtCompanyLegalEntityId")).isEmpty(),
             stored.section(QLatin1Char(' '), 2, 2) == u"NULL");
    // Only the first row holds this address and scheme. The column has 0184 alone, and the field
    // adds the name of the scheme to it.
    if (stored.startsWith(QLatin1String("'12345678' '0184'"))) {
        QCOMPARE(shown(QStringLiteral("cmbCompanyElectronicAddress")), QStringLiteral("12345678"));
        QCOMPARE(shown(QStringLiteral("cmbCompanyAddressScheme")),
                 QStringLiteral("0184 Danish CVR number"));
    }
    // Closing again without an edit changes nothing.
    QVERIFY(close());
    QCOMPARE(storedEInvoiceColumns(), stored);
}

void TestUser::eInvoiceBoxesOfferTheRecordsPhoneAndMail()
{
    m_fixture->database.exec(QStringLiteral(
        "UPDATE User SET CompanyPrefixPhone = '+45', CompanyPhoneNo = '12 34 56 78', "
        "CompanyEMail = 'post@nordlys.example'"));
    QVERIFY(open());
    // What page 1 shows is offered, as typed there even before it is stored.
    typeOver(box(QStringLiteral("txtCompanyEMail")), QStringLiteral("hello@nordlys.example"));
    // Opens the list before reading its items, so that entries offered only on opening are
    // included, and closes it again so that no popup stays over the window.
    const auto offers = [this](const QString &name) {
        auto *list = box<QComboBox>(name);
        list->showPopup();
        QStringList items;
        for (int index = 0; index < list->count(); ++index) {
            items.append(list->itemText(index));
        }
        list->hidePopup();
        return items;
    };
    // The number with its country prefix comes first and the number alone second; the choice by
    // index below depends on this order.
    QCOMPARE(offers(QStringLiteral("cmbCompanyContactPhone")),
             (QStringList { "+45 12 34 56 78", "12 34 56 78" }));
    // Only the newly typed address is offered: the list follows the box on the first page and not
    // the stored record.
    QCOMPARE(offers(QStringLiteral("cmbCompanyContactEMail")),
             QStringList { "hello@nordlys.example" });
    // Only asks whether the address is among the offers, so this list may hold others as well.
    QVERIFY(offers(QStringLiteral("cmbCompanyElectronicAddress"))
                .contains(QStringLiteral("hello@nordlys.example")));
    // Choosing an offer types it; the record keeps it as the contact's own.
    auto *phone = box<QComboBox>(QStringLiteral("cmbCompanyContactPhone"));
    // Opened first, as in the lambda above, so that index 0 is an entry that is really there.
    phone->showPopup();
    phone->setCurrentIndex(0);
    emit phone->activated(0);
    phone->hidePopup();
    QVERIFY(close());
    // The offer is stored as plain text in the contact's own column.
    QCOMPARE(stored(QStringLiteral("CompanyContactPhone")), QVariant("+45 12 34 56 78"));
    QCOMPARE(stored(QStringLiteral("CompanyEMail")), QVariant("hello@nordlys.example"));
}

void TestUser::wrongEInvoiceInputIsRefusedAndStaysTyped_data()
{
    // The boxes typed into ("box=text"), the box the refusal names and shows, and its words.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("why");
    QTest::newRow("unknown address scheme")
        << QStringList { "cmbCompanyElectronicAddress=12345678", "cmbCompanyAddressScheme=9999" }
        << "cmbCompanyAddressScheme"
        << "Address Scheme: \"9999\" is not one of the electronic address schemes";
    // The address is the box that was filled, but the refusal names the empty scheme box, because
    // that is where the user has to act.
    QTest::newRow("address without its scheme")
        << QStringList { "cmbCompanyElectronicAddress=12345678" } << "cmbCompanyAddressScheme"
        << "Address Scheme: give the scheme of the electronic address";
    // The check digit of 579000000000 is 5: weighted 1 and 3 in turn, the digits give 5 + 21 + 9 =
    // 35, and 5 more make 40. The final 6 is therefore wrong, though the length of 13 is right.
    QTest::newRow("GLN with a wrong check digit")
        << QStringList { "cmbCompanyElectronicAddress=5790000000006",
                         "cmbCompanyAddressScheme=0088" }
        << "cmbCompanyElectronicAddress"
        << "Electronic Address: \"5790000000006\" is no identifier of the scheme 0088: a GLN "
           "has 13 digits, the last a check digit.";
    // With the scheme typed first, the address still has to be checked against it, so the order of
    // typing may not matter.
    QTest::newRow("CVR number of seven digits, scheme typed before the address")
        << QStringList { "cmbCompanyAddressScheme=0184", "cmbCompanyElectronicAddress=1234567" }
        << "cmbCompanyElectronicAddress"
        << "Electronic Address: \"1234567\" is no identifier of the scheme 0184: a CVR number "
           "has 8 digits.";
    QTest::newRow("e-mail address of no form under EM")
        << QStringList { "cmbCompanyElectronicAddress=invoices at nordlys",
                         "cmbCompanyAddressScheme=EM" }
        << "cmbCompanyElectronicAddress"
        << "an e-mail address has the form";
    // The scheme is known for addresses, but the legal entity accepts fewer, so the scheme box is
    // named and not the number.
    QTest::newRow("legal entity in a scheme of addresses only")
        << QStringList { "txtCompanyLegalEntityId=DE123456789", "cmbCompanyLegalEntityScheme=9930" }
        << "cmbCompanyLegalEntityScheme"
        << "Legal Entity Scheme: \"9930\" is no scheme of register numbers (ISO 6523)";
    // The reverse of the row before: this scheme is accepted, so the number is at fault and its
    // box is named.
    QTest::newRow("legal entity not of its scheme")
        << QStringList { "cmbCompanyLegalEntityScheme=0192", "txtCompanyLegalEntityId=123456789" }
        << "txtCompanyLegalEntityId"
        << "Legal Entity ID: \"123456789\" is no identifier of the scheme 0192";
    // The contact's mail is checked without any scheme, while an electronic address is held to the
    // form of a mail only under EM.
    QTest::newRow("contact e-mail of no form")
        << QStringList { "cmbCompanyContactEMail=ida(at)nordlys" } << "cmbCompanyContactEMail"
        << "Contact E-mail: \"ida(at)nordlys\" is no e-mail address";
}

void TestUser::wrongEInvoiceInputIsRefusedAndStaysTyped()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, named);
    QFETCH(QString, why);
    clearEInvoiceColumns();
    const QString before = storedEInvoiceColumns();
    const QVariant name = stored(QStringLiteral("CompanyName"));
    frmUser *window = open();
    QVERIFY(window);
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Renamed"));
    // A valid edit on the same page as the wrong one; it has to survive the refusal and be written
    // at the end.
    typeInto(QStringLiteral("txtCompanyContactName"), QStringLiteral("Ida Nordlys"));
    for (const QString &entry : std::as_const(typed)) {
        typeInto(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    // Leaves the e-invoice page, so that finding it in front after the refusal shows the window
    // turned to it.
    m_fixture->control<QTabWidget>(QStringLiteral("Tab1"))->setCurrentIndex(0);

    // The user stays to mend it: the named box is shown on its page with all that was typed.
    services().answers = { QMessageBox::Yes };
    QVERIFY(!close());
    QCOMPARE(services().messages.size(), 1);
    QVERIFY2(services().messages.first().text.contains(why),
             qPrintable(services().messages.first().text));
    QCOMPARE(m_fixture->child(), window);
    for (const QString &entry : std::as_const(typed)) {
        // Compared with the raw input, so a scheme code such as 9999 is neither dropped nor
        // completed on refusal.
        QCOMPARE(shown(entry.section(QLatin1Char('='), 0, 0)), entry.section(QLatin1Char('='), 1));
    }
    QCOMPARE(shown(QStringLiteral("txtCompanyName")), QStringLiteral("Renamed"));
    QCOMPARE(shown(QStringLiteral("txtCompanyContactName")), QStringLiteral("Ida Nordlys"));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    // A list box may have the focus itself or through the edit field inside it, whose parent is
    // the list box. Both count as the named box.
    QVERIFY2(focused->objectName() == named || focused->parentWidget()->objectName() == named,
             qPrintable(focused->objectName()));
    QCOMPARE(m_fixture->control<QTabWidget>(QStringLiteral("Tab1"))->currentWidget()->objectName(),
             QStringLiteral("PageEInvoice"));
    // Nothing of the page is written, not even the contact name, which was valid.
    QCOMPARE(storedEInvoiceColumns(), before);
    QCOMPARE(stored(QStringLiteral("CompanyName")), name);

    // Emptied, the box refuses nothing more and the rest is written.
    for (const QString &entry : std::as_const(typed)) {
        // Empties every box the row typed into, address and scheme alike, so neither is left
        // without the other. The contact name is not in the list and stays.
        typeInto(entry.section(QLatin1Char('='), 0, 0), QString());
    }
    // The refusal is still recorded; cleared, the list can show that closing now brings no
    // message.
    services().messages.clear();
    QVERIFY(close());
    QVERIFY(services().messages.isEmpty());
    QCOMPARE(stored(QStringLiteral("CompanyName")), QVariant("Renamed"));
    QCOMPARE(stored(QStringLiteral("CompanyContactName")), QVariant("Ida Nordlys"));
}

void TestUser::boxesTheEInvoiceChecksNameAreOnTheirPages()
{
    // Invoices that lack everything the company window holds: the check before writing names
    // each box with its page, and each is there with that label.
    EInvoice xrechnung;
    xrechnung.profile = EInvoiceProfile::XRechnung;
    // Wrong values are given besides the missing ones: an address with an empty scheme, a legal
    // entity under a scheme meant for addresses and a BIC of four characters. They bring up
    // problems that an empty box would not.
    xrechnung.seller.electronicAddress = { QStringLiteral("12345678"), QString() };
    xrechnung.seller.legalEntity = { QStringLiteral("12345678"), QStringLiteral("9930") };
    xrechnung.bic = QStringLiteral("DABA");
    EInvoice peppol;
    peppol.profile = EInvoiceProfile::Peppol;
    peppol.seller.countryCode = QStringLiteral("DK");
    // The second invoice has another profile and VAT category, so the two together reach more
    // checks than either would alone.
    peppol.category = VatCategory::OutsideScope;
    // A set, because both invoices can complain about the same box.
    QSet<QString> named;
    for (const EInvoice &invoice : { xrechnung, peppol }) {
        for (const EInvoiceProblem &problem : eInvoiceProblems(invoice)) {
            // Problems to be mended elsewhere are passed over; the rest tell in their text which
            // box and page are meant.
            if (problem.where.contains(QLatin1String("company window"))) {
                named.insert(problem.where);
            }
        }
    }
    QVERIFY(open());
    const auto *tabs = m_fixture->control<QTabWidget>(QStringLiteral("Tab1"));
    // Splits a text such as "IBAN on the page Invoices of the company window" into the label IBAN
    // and the page Invoices. The words "the page" may be absent.
    static const QRegularExpression place(
        QStringLiteral("^(.+) on (?:the page )?(.+) of the company window$"));
    QStringList missing;
    for (const QString &where : std::as_const(named)) {
        const QRegularExpressionMatch parts = place.match(where);
        // A text of another form fails here with its wording, so it cannot slip past the search
        // for its label.
        QVERIFY2(parts.hasMatch(), qPrintable(where));
        QWidget *page = nullptr;
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->tabText(index) == parts.captured(2)) {
                page = tabs->widget(index);
            }
        }
        // Labels in the window end with a colon that the message leaves out, so it is added before
        // the exact comparison.
        const QString label = parts.captured(1) + QLatin1Char(':');
        // When no page has that title, the list of labels is empty and the place counts as
        // missing; the null page is not used.
        const QList<QLabel *> labels = page ? page->findChildren<QLabel *>() : QList<QLabel *>();
        if (std::none_of(labels.begin(), labels.end(),
                         [&](const QLabel *shown) { return shown->text() == label; })) {
            // Collected and not failed at once, so a single run names every place that cannot be
            // found.
            missing.append(where);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
    // Every box the company gives the e-invoice is named by some check.
    for (const char *box :
         { "Electronic Address", "Address Scheme", "Legal Entity ID", "Legal Entity Scheme",
           "Contact Name", "Contact Phone", "Contact E-mail", "VAT ID", "Tax Number", "IBAN", "BIC",
           "Invoice Currency", "Zip Code", "Town", "User Name", "Country VAT" }) {
        // The check in the other direction: the loop above would also pass with no problems at
        // all. With " on " added the whole label has to match, so a longer label that merely
        // begins the same is not counted.
        QVERIFY2(std::any_of(named.begin(), named.end(),
                             [box](const QString &where) {
                                 return where.startsWith(QLatin1String(box)
                                                         + QLatin1String(" on "));
                             }),
                 box);
    }
}

QTEST_MAIN(TestUser)
#include "tst_user.moc"
