#include "MdiFixture.h"
#include "PictureFiles.h"

#include "app/PictureCommands.h"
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

private:
    frmUser *open()
    {
        m_fixture->control<QAction>(QStringLiteral("mnuUser"))->trigger();
        QApplication::processEvents();
        return qobject_cast<frmUser *>(m_fixture->child());
    }
    // Closes the window as choosing another entry does; true when it closed.
    bool close()
    {
        const bool closed = m_fixture->main->UnloadOtherForms();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
    template<typename T = QLineEdit> T *box(const QString &name) const
    {
        T *found = m_fixture->control<T>(name);
        if (!found) {
            qWarning("no control %s", qPrintable(name));
        }
        return found;
    }
    QVariant stored(const QString &column) const
    {
        return m_fixture->database.scalar(QStringLiteral("SELECT %1 FROM User").arg(column));
    }
    RecordingServices &services() const { return m_fixture->services; }
    // Types into the box as the keys do, over what it shows.
    static void typeOver(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<MdiFixture> m_fixture;
    QTemporaryDir m_files;
};

void TestUser::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
}

void TestUser::cleanup()
{
    m_fixture.reset();
}

void TestUser::opensFromTheFilesMenuOverTheOpenWindow()
{
    ChildWindow *countries = m_fixture->choose(2, 10);
    QVERIFY(countries);
    QPointer<ChildWindow> before(countries);
    frmUser *window = open();
    QVERIFY(window);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!before); // the countries went first
    QCOMPARE(m_fixture->main->openChildren().size(), 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("User"));
    QCOMPARE(box(QStringLiteral("txtCompanyName"))->text(), stored("CompanyName").toString());
    QCOMPARE(box(QStringLiteral("txtNextInvoiceNo"))->text(), stored("NextInvoiceNo").toString());
    const auto *tabs = m_fixture->control<QTabWidget>(QStringLiteral("Tab1"));
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Page 1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Page 2"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("E-Invoice"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Invoices"));
}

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
    const QString otherColumns = m_fixture->database
                                     .scalar(QStringLiteral("SELECT CompanyTown || CompanyZip || "
                                                            "CompanyCurrency FROM User"))
                                     .toString();
    box(boxName)->setText(typed);
    // Nothing is written before the window closes.
    QVERIFY(stored(column) != expected || !expected.isValid());
    QVERIFY(close());
    const QVariant value = stored(column);
    if (!expected.isValid()) {
        QVERIFY(value.isNull());
    } else if (expected.typeId() == QMetaType::Double) {
        QCOMPARE(value.toDouble(), expected.toDouble());
    } else {
        QCOMPARE(value.toString(), expected.toString());
    }
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT CompanyTown || CompanyZip || CompanyCurrency "
                                        "FROM User"))
                 .toString(),
             otherColumns);
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM User")).toInt(), 1);
    QVERIFY(services().messages.isEmpty());
}

void TestUser::languageListStoresTheShortCode()
{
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
    QCOMPARE(combo->currentText(), stored("CountryLanguage").toString());

    const int germany = combo->findText(QStringLiteral("Germany"));
    combo->setCurrentIndex(germany);
    emit combo->activated(germany);
    QCOMPARE(combo->currentText(), QStringLiteral("DEU"));
    // A country without a code gives an empty one, not its name.
    const int norway = combo->findText(QStringLiteral("Norway"));
    combo->setCurrentIndex(norway);
    emit combo->activated(norway);
    QCOMPARE(combo->currentText(), QString());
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
    QApplication::setActiveWindow(m_fixture->main.get());
    combo->setFocus(Qt::MouseFocusReason);
    // "S" starts "Sweden": the box must not complete the code to the country's name.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("SWE"));
    QCOMPARE(combo->currentText(), QStringLiteral("SWE"));
    QVERIFY(close());
    QCOMPARE(stored("CountryLanguage").toString(), QStringLiteral("SWE"));
}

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
    QWidget *target = box<QWidget>(boxName);
    auto *line = qobject_cast<QLineEdit *>(target);
    auto *several = qobject_cast<QPlainTextEdit *>(target);
    QVERIFY(line || several);
    const auto text = [&] {
        return line ? line->text() : several->toPlainText();
    };
    // The text already there stays at the front; what comes after the limit is left out.
    const QString start = QStringLiteral("Pay ");
    line ? line->setText(start) : several->setPlainText(start);
    if (line) {
        line->end(false);
    } else {
        several->moveCursor(QTextCursor::End);
    }
    QString longText;
    for (int index = 0; longText.size() < 120; ++index) {
        longText += QString::number(index % 10);
    }
    if (pasted) {
        QApplication::clipboard()->setText(longText);
        line ? line->paste() : several->paste();
    } else {
        QTest::keyClicks(target, longText);
    }
    QCOMPARE(text().size(), limit);
    QCOMPARE(text(), (start + longText).left(limit));
    QVERIFY(close());
    QCOMPARE(stored(column).toString(), (start + longText).left(limit));
}

void TestUser::numberOfTheWrongKindIsRefused_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::newRow("VAT that is no number") << "txtCompanyVAT"
                                           << "abc"
                                           << "Country VAT:";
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
    const QString before = m_fixture->database
                               .scalar(QStringLiteral("SELECT quote(CompanyName) || "
                                                      "quote(CompanyVAT) || quote(CompanyHourWage) "
                                                      "|| quote(CompanyPaymentDays) || "
                                                      "quote(NextInvoiceNo) FROM User"))
                               .toString();
    frmUser *window = open();
    QVERIFY(window);
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Renamed"));
    box(boxName)->setText(typed);

    // Staying: the window is still open and the record untouched.
    services().answers = { QMessageBox::Yes };
    QVERIFY(!close());
    QCOMPARE(services().messages.size(), 1);
    const RecordingServices::Message asked = services().messages.first();
    QCOMPARE(asked.title, QStringLiteral("Record Update"));
    QVERIFY2(asked.text.contains(label + QStringLiteral(" \"") + typed + QLatin1Char('"')),
             qPrintable(asked.text));
    QCOMPARE(asked.defaultButton, QMessageBox::Yes);
    QCOMPARE(m_fixture->child(), window);
    QCOMPARE(QApplication::focusWidget(), box(boxName));

    // Closing anyway gives the changes up.
    services().answers = { QMessageBox::No };
    QVERIFY(close());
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
    m_fixture->database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON User BEGIN "
                                            "SELECT RAISE(ABORT, 'the disk is full'); END"));
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Fjord Code"));

    // Ending the program with the window open asks as well; staying keeps the program running.
    services().answers = { QMessageBox::Yes };
    QVERIFY(!m_fixture->main->close());
    QCOMPARE(services().messages.size(), 1);
    QVERIFY2(services().messages.first().text.contains(QStringLiteral("the disk is full"),
                                                       Qt::CaseInsensitive),
             qPrintable(services().messages.first().text));
    QCOMPARE(m_fixture->child(), window);
    QCOMPARE(box(QStringLiteral("txtCompanyName"))->text(), QStringLiteral("Fjord Code"));
    // Choosing another window asks again; staying opens nothing over it.
    services().answers = { QMessageBox::Yes };
    QCOMPARE(m_fixture->choose(2, 10), window);
    QCOMPARE(m_fixture->main->openChildren().size(), 1);
    // So does the window's close key.
    services().answers = { QMessageBox::Yes };
    m_fixture->main->closeActiveChild();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_fixture->child(), window);
    QCOMPARE(services().messages.size(), 3);

    // Once the file takes it again, the same edits are written.
    m_fixture->database.exec(QStringLiteral("DROP TRIGGER refuse"));
    QVERIFY(close());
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
    QApplication::setActiveWindow(m_fixture->main.get());
    const auto leave = [&] {
        QLineEdit *name = box(QStringLiteral("txtCompanyName"));
        if (way == u"Close") {
            QTest::mouseClick(box<QAbstractButton>(QStringLiteral("btnClose")), Qt::LeftButton);
        } else if (way == u"Escape") {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : name,
                            Qt::Key_Escape);
        } else {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : name,
                            Qt::Key_W, Qt::ControlModifier);
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // A number that cannot be written: the window asks, and stays with Yes.
    box(QStringLiteral("txtCompanyName"))->setFocus();
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Fjord Code"));
    box(QStringLiteral("txtCompanyVAT"))->setText(QStringLiteral("abc"));
    services().answers = { QMessageBox::Yes };
    leave();
    QCOMPARE(services().messageTitles(), QStringList { "Record Update" });
    QCOMPARE(m_fixture->child(), window);
    QVERIFY(stored(QStringLiteral("CompanyName")).toString() != QStringLiteral("Fjord Code"));

    // Mended, the same way closes it and writes the record.
    box(QStringLiteral("txtCompanyVAT"))->setText(QStringLiteral("25"));
    leave();
    QVERIFY(!m_fixture->child());
    QCOMPARE(stored(QStringLiteral("CompanyName")).toString(), QStringLiteral("Fjord Code"));
    QCOMPARE(stored(QStringLiteral("CompanyVAT")).toDouble(), 25.0);
    QCOMPARE(services().messages.size(), 1);
}

void TestUser::logoFromClipboardOrFile_data()
{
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
    if (source == QLatin1String("picture") && button == QLatin1String("btnPaste")) {
        QImage green(40, 20, QImage::Format_RGB32);
        green.fill(Qt::green);
        services().clipboardPicture = green;
    }
    if (button == QLatin1String("btnReadFromFile")) {
        // A picture is told by its content, not its name.
        const QString file = m_files.filePath(QStringLiteral("logo.gif"));
        if (source != QLatin1String("cancelled")) {
            QVERIFY(writePictureSource(file, source, QSize(40, 20)));
        }
        services().fileAnswers = { source == QLatin1String("cancelled") ? QString() : file };
    }
    QVERIFY(open());
    QVERIFY(!box<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
    box<QAbstractButton>(button)->click();
    if (button == QLatin1String("btnReadFromFile")) {
        QCOMPARE(services().fileDialogs.size(), 1);
        QCOMPARE(services().fileDialogs.first().caption, QStringLiteral("Load Picture from disk"));
        QCOMPARE(services().fileDialogs.first().filter, pictureFileFilter());
    }
    QCOMPARE(!services().messages.isEmpty(), reported);
    if (reported) {
        QVERIFY(services().messages.first().text.contains("logo stays as it was"));
    }
    QVERIFY(close());
    const QImage logo = QImage::fromData(stored("CompanyLogo").toByteArray());
    QCOMPARE(logo.size(), QSize(40, 20));
    const QColor shown = logo.pixelColor(20, 10);
    QCOMPARE(shown.green() > 200 && shown.red() < 50, taken);
}

void TestUser::logoToTheClipboardAndRemoved()
{
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    services().clipboardPicture = blue;
    QVERIFY(open());
    box<QAbstractButton>(QStringLiteral("btnPaste"))->click();
    services().clipboardPicture = QImage();
    box<QAbstractButton>(QStringLiteral("btnCopy"))->click();
    QCOMPARE(services().clipboardPicture.size(), QSize(30, 30));
    QCOMPARE(services().clipboardPicture.pixelColor(5, 5), QColor(Qt::blue));
    QVERIFY(close());
    QVERIFY(!stored("CompanyLogo").isNull());

    QVERIFY(open());
    box<QAbstractButton>(QStringLiteral("btnDelete"))->click();
    QVERIFY(box<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
    // With no logo shown, copying leaves the clipboard as it was.
    box<QAbstractButton>(QStringLiteral("btnCopy"))->click();
    QCOMPARE(services().clipboardPicture.size(), QSize(30, 30));
    QVERIFY(close());
    QVERIFY(stored("CompanyLogo").isNull());
}

void TestUser::emptyTableReceivesTheTypedRecord()
{
    m_fixture->database.exec(QStringLiteral("DELETE FROM User"));
    QVERIFY(open());
    QCOMPARE(box(QStringLiteral("txtCompanyName"))->text(), QString());
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("New Business"));
    box(QStringLiteral("txtCompanyVAT"))->setText(QStringLiteral("25"));
    QVERIFY(close());
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM User")).toInt(), 1);
    QCOMPARE(stored("CompanyName").toString(), QStringLiteral("New Business"));
    QCOMPARE(stored("CompanyVAT").toDouble(), 25.0);

    // Opened and closed without typing, an empty table stays empty.
    m_fixture->database.exec(QStringLiteral("DELETE FROM User"));
    QVERIFY(open());
    QVERIFY(close());
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM User")).toInt(), 0);
}

void TestUser::missingCountryTableIsReportedOnLoad()
{
    m_fixture->database.exec(QStringLiteral("DROP TABLE Country"));
    QVERIFY(!open());
    QCOMPARE(services().messageTitles(), QStringList({ "Load Form" }));
    QCOMPARE(services().messages.first().icon, QMessageBox::Critical);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_fixture->main->openChildren().isEmpty());
}

void TestUser::documentsFolderIsChosenAndKept()
{
    frmUser *window = open();
    QVERIFY(window);
    QLineEdit *folder = box(QStringLiteral("txtDocumentsFolder"));
    QVERIFY(folder);
    QCOMPARE(folder->text(), services().documentsFolder());
    const QString chosen = m_files.filePath(QStringLiteral("Papers"));
    services().fileAnswers = { chosen };
    box<QAbstractButton>(QStringLiteral("btnDocumentsFolder"))->click();
    QCOMPARE(folder->text(), chosen);
    QVERIFY(close());
    QCOMPARE(services().documentsChoice, chosen);
    QVERIFY(open());
    QCOMPARE(box(QStringLiteral("txtDocumentsFolder"))->text(), chosen);

    // A folder that is no whole path is refused with the box named, and stays typed.
    box(QStringLiteral("txtDocumentsFolder"))->setText(QStringLiteral("Papers/2027"));
    services().answers = { QMessageBox::Yes };
    QVERIFY(!close());
    QVERIFY2(services().messages.last().text.contains(QStringLiteral("Documents Folder")),
             qPrintable(services().messages.last().text));
    QCOMPARE(box(QStringLiteral("txtDocumentsFolder"))->text(), QStringLiteral("Papers/2027"));
    QCOMPARE(services().documentsChoice, chosen);
    QCOMPARE(QApplication::focusWidget(), box(QStringLiteral("txtDocumentsFolder")));

    // Emptied, the box goes back to the default folder.
    box(QStringLiteral("txtDocumentsFolder"))->clear();
    QVERIFY(close());
    QCOMPARE(services().documentsChoice, QString());
}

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
    QTest::newRow("IBAN emptied") << "txtCompanyIBAN"
                                  << ""
                                  << "CompanyIBAN" << QVariant() << "";
    QTest::newRow("BIC") << "txtCompanyBIC"
                         << " cobadeffxxx"
                         << "CompanyBIC" << QVariant("COBADEFFXXX") << "COBADEFFXXX";
    QTest::newRow("currency") << "txtCompanyCurrency"
                              << "dkk"
                              << "CompanyCurrency" << QVariant("DKK") << "DKK";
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
    typeOver(box(boxName), typed);
    QVERIFY(close());
    QVERIFY(services().messages.isEmpty());
    QTEST(stored(column), "stored");
    QVERIFY(open());
    QCOMPARE(box(boxName)->text(), shown);
}

void TestUser::wrongBankInputIsRefusedAndStaysTyped_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    QTest::newRow("IBAN, a wrong check digit")
        << "txtCompanyIBAN"
        << "DK50 0040 0440 1162 44"
        << "IBAN: \"DK50 0040 0440 1162 44\" is no IBAN: its check digits do not hold";
    QTest::newRow("IBAN, a digit short")
        << "txtCompanyIBAN"
        << "DK50 0040 0440 1162 4"
        << "IBAN: \"DK50 0040 0440 1162 4\" has 17 letters and digits; an IBAN of DK has 18.";
    QTest::newRow("IBAN, a national account") << "txtCompanyIBAN"
                                              << "1234 5678901"
                                              << "IBAN: \"1234 5678901\" is no IBAN";
    QTest::newRow("BIC of 6 characters") << "txtCompanyBIC"
                                         << "DABADK"
                                         << "BIC: \"DABADK\" is no BIC: a BIC has 8 or 11";
    QTest::newRow("currency of no country") << "txtCompanyCurrency"
                                            << "XYZ"
                                            << "Invoice Currency: \"XYZ\" is no currency's ISO "
                                               "4217 code";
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
    m_fixture->control<QTabWidget>(QStringLiteral("Tab1"))->setCurrentIndex(0);
    typeOver(box(boxName), typed);

    // The user stays to mend it: the box is shown on its page with the typed text in it.
    services().answers = { QMessageBox::Yes };
    QVERIFY(!close());
    QCOMPARE(services().messages.size(), 1);
    QVERIFY2(services().messages.first().text.contains(why),
             qPrintable(services().messages.first().text));
    QCOMPARE(m_fixture->child(), window);
    QCOMPARE(box(boxName)->text(), typed);
    QCOMPARE(QApplication::focusWidget(), box(boxName));
    QCOMPARE(m_fixture->control<QTabWidget>(QStringLiteral("Tab1"))->currentWidget()->objectName(),
             QStringLiteral("PageInvoices"));
    QCOMPARE(m_fixture->database.scalar(account).toString(), before);

    // Mended, the record is written.
    typeOver(box(boxName), boxName == u"txtCompanyCurrency" ? QStringLiteral("SEK") : QString());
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
    box(QStringLiteral("txtCompanyName"))->setText(QStringLiteral("Renamed"));
    QVERIFY(close());
    QVERIFY(services().messages.isEmpty());
    QCOMPARE(stored("CompanyName"), QVariant("Renamed"));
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
    m_fixture.reset();
    m_fixture = std::make_unique<MdiFixture>(
        true, onServer ? TempDatabase::Engine::Server : TempDatabase::Engine::AsAsked);
    QVERIFY(m_fixture->load());
    QVERIFY(open());
    const QString database = box(QStringLiteral("txtOpenDatabase"))->text();
    const QString backups = m_fixture->control<QLabel>(QStringLiteral("lblBackupsText"))->text();
    QVERIFY(box(QStringLiteral("txtOpenDatabase"))->isReadOnly());
    if (onServer) {
        QVERIFY2(database.startsWith(QStringLiteral("postgresql:")), qPrintable(database));
        QCOMPARE(database, m_fixture->database.file());
        QVERIFY2(backups.contains(QStringLiteral("pg_dump")), qPrintable(backups));
    } else {
        QCOMPARE(database, QDir::toNativeSeparators(m_fixture->database.file()));
        QVERIFY2(backups.contains(QDir::toNativeSeparators(
                     QDir(m_fixture->database.folder()).filePath(QStringLiteral("backups")))),
                 qPrintable(backups));
    }
    // Nothing of it is written into the record: the window closes without a word.
    QVERIFY(close());
    QVERIFY(services().messages.isEmpty());
}

QTEST_MAIN(TestUser)
#include "tst_user.moc"
