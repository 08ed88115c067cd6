/*
 * Builds invoices in memory or reads them from a demo database, writes them as XML in the
 * e-invoice formats, and judges the result with rule checks, XPath lookups or the refusal text. A
 * table of cases, each a function that alters a shared base invoice, feeds both the rule test and
 * the field test. The profile decides which extra fields an invoice gets, and the syntax is
 * applied when the XML is made. Writing reports success as an empty string, so the tests compare
 * with an empty QString or search the returned text for the box to fill in.
 */
#include "EInvoiceChecks.h"
#include "EInvoiceFixtures.h"

#include "TempDatabase.h"

#include "data/Database.h"
#include "invoicing/EInvoice.h"
#include "invoicing/EInvoiceWriter.h"
#include "invoicing/InvoiceStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

// QTest stores column values in a QVariant, so the format type must be known to the meta-type
// system before addColumn and QFETCH can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(EInvoiceFormat)

namespace {

using namespace einvoicefixture;

// One invoice of the table: what makes it a case of its own is done to the print's input and
// the extra fields of an invoice with VAT to a Danish customer.
struct Case
{
    // Serves as a key as well as a label: fileName() turns it into the file's name and
    // profileFieldsAreWritten() finds the case by it. Names must therefore be unique, and renaming
    // one means changing the rows that quote it.
    const char *name;
    // Runs after the base input and the profile's extras are filled in, so whatever it sets wins.
    // A plain function pointer suffices because the lambdas of the table capture nothing.
    void (*arrange)(InvoicePrintInput &input, EInvoiceExtras &values);
};

// Moves the delivery address and the buyer's identifiers together, so that the country code, the
// VAT number's prefix and the address agree. The electronic address set here, 5790000435975 under
// scheme 0088, is what the XRechnung rows of profileFieldsAreWritten_data() expect to read back.
void toDenmark(InvoicePrintInput &input, EInvoiceExtras &values)
{
    input.customer = QStringLiteral("Aarhus Marina");
    input.deliveryAddress1 = QStringLiteral("Marinavej 4");
    input.deliveryZip = QStringLiteral("8000");
    input.deliveryTown = QStringLiteral("Aarhus");
    values.buyerCountryCode = QStringLiteral("DK");
    values.buyerVatId = QStringLiteral("DK87654321");
    values.buyerElectronicAddress = { QStringLiteral("5790000435975"), QStringLiteral("0088") };
}

// Switches VAT off on the print's input and gives the e-invoice the matching category and reason
// in one step, as the two structures are filled separately and would otherwise contradict each
// other. The reason is decoded as UTF-8, which the German text with its umlaut and section sign
// needs.
void withoutVat(InvoicePrintInput &input, EInvoiceExtras &values, VatCategory category,
                const char *reason)
{
    input.vat = false;
    values.buyerCategory = category;
    values.exemptionText = QString::fromUtf8(reason);
}

const QList<Case> &cases()
{
    // Built once, on the first call, and handed out by reference. Callers may thus combine
    // cbegin() and cend() from separate calls, which a list returned by value would not allow.
    static const QList<Case> table = {
        { "domestic with VAT",
          [](InvoicePrintInput &input, EInvoiceExtras &values) {
              toDenmark(input, values);
          } },
        { "reverse charge to another member state",
          [](InvoicePrintInput &input, EInvoiceExtras &values) {
              withoutVat(input, values, VatCategory::ReverseCharge,
                         "Reverse charge: the recipient accounts for the VAT");
          } },
        { "exempt",
          [](InvoicePrintInput &input, EInvoiceExtras &values) {
              withoutVat(input, values, VatCategory::Exempt, "Exempt from VAT");
          } },
        { "outside the scope of VAT",
          [](InvoicePrintInput &input, EInvoiceExtras &values) {
              withoutVat(input, values, VatCategory::OutsideScope,
                         "Not subject to VAT: service supplied outside the EU");
              // The whole buyer moves to Norway, not just the VAT category: address, country code
              // and electronic address change together, and the VAT number is cleared so that none
              // is left over from the base extras.
              input.customer = QStringLiteral("Fjord Sailing Club");
              input.deliveryAddress1 = QStringLiteral("Bryggen 2");
              input.deliveryZip = QStringLiteral("5003");
              input.deliveryTown = QStringLiteral("Bergen");
              values.buyerCountryCode = QStringLiteral("NO");
              values.buyerVatId.clear();
              values.buyerElectronicAddress
                  = { QStringLiteral("974760673"), QStringLiteral("0192") };
          } },
        { "credit note",
          [](InvoicePrintInput &input, EInvoiceExtras &values) {
              toDenmark(input, values);
              input.number = QStringLiteral("1002");
              // The document type alone is not enough: refusedBeforeWriting() shows that a credit
              // note naming no invoice is refused. Number 1000 and the date 2026-02-15 are read
              // back by the credit note rows of profileFieldsAreWritten_data().
              values.document = EInvoiceDocument::CreditNote;
              values.precedingInvoiceNumber = QStringLiteral("1000");
              values.precedingInvoiceDate = QDate(2026, 2, 15);
          } },
        { "umlauts and ampersand",
          [](InvoicePrintInput &input, EInvoiceExtras &values) {
              withoutVat(input, values, VatCategory::ReverseCharge,
                         "Steuerschuldnerschaft des Leistungsempfängers (§ 13b UStG)");
              // Ampersand, angle brackets and quotes have a meaning in XML, so they must be
              // escaped on writing and come back unchanged on reading. They are spread over the
              // buyer's name, an item text and the buyer reference to cover several elements; the
              // name is compared after parsing in profileFieldsAreWritten().
              input.customer = QStringLiteral("Bäckerei Brot & Söhne <GmbH>");
              input.lines[0].itemText = QStringLiteral("Shop Till Lizenz für Bäckereien & Cafés");
              values.buyerReference = QStringLiteral("Bestellung \"Süd\" & Nord");
          } },
        { "many lines",
          [](InvoicePrintInput &input, EInvoiceExtras &values) {
              toDenmark(input, values);
              // Sixty lines are added to the two that caseInvoice() starts with. The quantity runs
              // from 1 to 8 and begins again: index 0 gives 1, index 7 gives 8, index 8 gives 1,
              // so the line amounts vary from 95 to 760 and the totals have to add up over unequal
              // lines.
              for (int index = 0; index < 60; ++index) {
                  input.lines.append({ QStringLiteral("HOUR"),
                                       QStringLiteral("Work on day %1").arg(index + 1), 95.0,
                                       index % 8 + 1 });
              }
          } },
        { "buyer without a street",
          [](InvoicePrintInput &input, EInvoiceExtras &) {
              // Only the street goes; the base invoice's VAT and the rest of its address stay, so
              // a failure here points at how an empty address line is written.
              input.deliveryAddress1.clear();
          } },
    };
    return table;
}

// Takes the profile and not the whole format, because the syntax matters only when the invoice is
// turned into XML. The base has two lines, 1200.00 once and 95.00 four times; tests that look at a
// line's quantity or position depend on these.
EInvoice caseInvoice(const Case &which, EInvoiceProfile profile)
{
    InvoicePrintInput input
        = printInput(true,
                     { { "HB-LIC", "Harbour Booking licence", 1200.0, 1 },
                       { "HOUR", "Installation and training, hours", 95.0, 4 } },
                     QStringLiteral("Bakery Brot & Co"));
    withCompanyPhone(input);
    EInvoiceExtras values = profileExtras(VatCategory::Standard, profile);
    // Has to follow profileExtras(): the other way round, the profile's defaults would overwrite
    // what the case changed.
    which.arrange(input, values);
    return eInvoice(input, values);
}

QString fileName(const Case &which)
{
    // Gives "many-lines.xml" for "many lines". Two cases with the same result would overwrite each
    // other in the folder, and the file count in expectAllPass() would then be short.
    return QString::fromUtf8(which.name).replace(QLatin1Char(' '), QLatin1Char('-'))
        + QStringLiteral(".xml");
}

void addFormatRows()
{
    QTest::addColumn<EInvoiceFormat>("format");
    // Rows come from the list of formats itself, so a format added there is tested by both tests
    // that use these rows without a change here.
    for (const EInvoiceFormat &format : eInvoiceFormats()) {
        QTest::newRow(qPrintable(eInvoiceFormatName(format))) << format;
    }
}

// Every file of the folder passes the format's rules; the rules that warned are told.
void expectAllPass(const QString &folder, const EInvoiceFormat &format, qsizetype files)
{
    QSet<QString> warnings;
    const QMap<QString, QString> failures
        = einvoicecheck::folderFailures(folder, format, &warnings);
    // Passing files are entries too, with an empty text, so the count shows that each expected
    // file was really examined. Without it, an empty folder would pass the loop below. A failed
    // check returns from this helper only, not from the test that called it, which is why both
    // callers make it their last step.
    QCOMPARE(failures.size(), files);
    for (auto it = failures.cbegin(); it != failures.cend(); ++it) {
        QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + QStringLiteral(": ") + it.value()));
    }
    // A set has no fixed order; sorting keeps the message the same from run to run. Warnings are
    // reported and do not fail the test.
    QStringList warned = warnings.values();
    warned.sort();
    qInfo("rules that warned: %s", qPrintable(warned.join(QStringLiteral(", "))));
}

} // namespace

// The e-invoice in each format a customer can be given: every case of the table passes the
// schema, the CEN rules and the profile's own rules, the profile's fields are where its
// receivers look for them, and an invoice that lacks what the profile requires is refused
// before anything is written, naming the box to fill in.
class TestEInvoiceProfiles : public QObject
{
    Q_OBJECT
private slots:
    // QTest pairs a slot with its data function by name: the one ending in _data runs first and
    // each of its rows runs the test once. Renaming one of a pair means renaming the other.
    void theChecksRefuseBrokenExamples_data();
    void theChecksRefuseBrokenExamples();
    void everyCasePassesTheRules_data() { addFormatRows(); }
    void everyCasePassesTheRules();
    void everyDemoInvoicePassesInEveryFormat_data() { addFormatRows(); }
    void everyDemoInvoicePassesInEveryFormat();
    void demoCustomersTakeTheirFormats();
    void profileFieldsAreWritten_data();
    void profileFieldsAreWritten();
    void refusedBeforeWriting_data();
    void refusedBeforeWriting();
};

void TestEInvoiceProfiles::theChecksRefuseBrokenExamples_data()
{
    // The official examples broken on purpose: what passes here passes because the rules
    // found nothing, not because they did not run.
    QTest::addColumn<EInvoiceFormat>("format");
    // Plain literals streamed into a row are stored as QString, so the columns that receive them
    // must be declared as QString.
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("rule");
    // The rule is searched for as part of the failure text, so this prefix accepts any rule whose
    // identifier starts with it, while the XRechnung row names one particular rule.
    QTest::newRow("Peppol UBL") << EInvoiceFormat { EInvoiceProfile::Peppol, EInvoiceSyntax::Ubl }
                                << "peppol/examples/derived/base-example-broken.xml"
                                << "PEPPOL-EN16931-R";
    QTest::newRow("XRechnung CII")
        << EInvoiceFormat { EInvoiceProfile::XRechnung, EInvoiceSyntax::Cii }
        << "xrechnung/examples/derived/cii-br-de-10-test-broken.xml"
        << "BR-DE-15";
}

void TestEInvoiceProfiles::theChecksRefuseBrokenExamples()
{
    QFETCH(EInvoiceFormat, format);
    QFETCH(QString, example);
    QFETCH(QString, rule);
    // The bytes made by toUtf8() live until the end of this full expression, so the pointer taken
    // from them is good for the call to testData() but must not be kept in a variable.
    const QString failures
        = einvoicecheck::failures(einvoicecheck::testData(example.toUtf8().constData()), format);
    QVERIFY2(failures.contains(rule), qPrintable(failures));
}

void TestEInvoiceProfiles::everyCasePassesTheRules()
{
    QFETCH(EInvoiceFormat, format);
    QTemporaryDir folder;
    // All cases are written into one folder first and checked together afterwards. The profile
    // shapes the invoice's content and the syntax its XML, so both halves of the format are needed
    // here.
    for (const Case &which : cases()) {
        const QString path = QDir(folder.path()).filePath(fileName(which));
        QCOMPARE(writeEInvoice(caseInvoice(which, format.profile), format.syntax, path), QString());
    }
    expectAllPass(folder.path(), format, cases().size());
}

void TestEInvoiceProfiles::everyDemoInvoicePassesInEveryFormat()
{
    // Each demo invoice as the invoice window reads it from the file, in every format: the
    // demo company and customers hold what each profile requires.
    QFETCH(EInvoiceFormat, format);
    TempDatabase demo(true);
    InvoiceStore store(demo.file());
    QTemporaryDir folder;
    // Collects the bookmarks first, as these are what the store loads an invoice by. The database
    // and recordset are local to the lambda and go out of scope before the store begins loading.
    const QList<qint64> rows = [&] {
        QList<qint64> found;
        auto database = data::Database::OpenDatabase(demo.file());
        auto invoices = database->OpenRecordset(QStringLiteral("Invoice"));
        for (; !invoices->atEOF(); invoices->MoveNext()) {
            found.append(invoices->bookmark());
        }
        return found;
    }();
    // Guards against a demo database with few or no invoices, with which the loop and the final
    // count would agree on next to nothing.
    QVERIFY(rows.size() >= 4);
    for (const qint64 row : rows) {
        const Invoice invoice = store.load(row, InvoiceStore::Lines::With);
        const InvoicePrintInput input = store.printInput(invoice);
        EInvoiceExtras values = store.eInvoiceExtras(input, invoice.customerNo);
        // Replaces the format that comes with the customer's extras, so each invoice is written in
        // the row's format whatever its customer takes. It must be set before eInvoiceOf() uses
        // the values.
        values.format = format;
        // Named by invoice number, so the numbers must differ for the file count to match the
        // rows.
        const QString path = QDir(folder.path()).filePath(input.number + QStringLiteral(".xml"));
        QCOMPARE(
            writeEInvoice(eInvoiceOf(input, computeAmounts(input), values), format.syntax, path),
            QString());
    }
    expectAllPass(folder.path(), format, rows.size());
}

void TestEInvoiceProfiles::demoCustomersTakeTheirFormats()
{
    // The customer record's format and electronic address reach the e-invoice; a customer
    // with none takes the default.
    TempDatabase demo(true);
    InvoiceStore store(demo.file());
    const QList<QPair<int, EInvoiceFormat>> expected
        = { { 1, EInvoiceFormat() },
            { 2, EInvoiceFormat() },
            { 3, { EInvoiceProfile::Peppol, EInvoiceSyntax::Ubl } } };
    for (const auto &[customer, format] : expected) {
        // An empty print input is enough, because the format and the address under test are looked
        // up by customer number.
        const EInvoiceExtras values = store.eInvoiceExtras(InvoicePrintInput(), customer);
        QCOMPARE(values.format, format);
        QVERIFY(!values.buyerElectronicAddress.id.isEmpty());
    }
    const EInvoiceExtras danish = store.eInvoiceExtras(InvoicePrintInput(), 1);
    QCOMPARE(danish.buyerElectronicAddress.id, QStringLiteral("87654321"));
    QCOMPARE(danish.buyerElectronicAddress.scheme, QStringLiteral("0184"));
}

void TestEInvoiceProfiles::profileFieldsAreWritten_data()
{
    QTest::addColumn<EInvoiceFormat>("format");
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // XRechnung is tried in both syntaxes, as the same field sits at quite different paths in CII
    // and UBL. Absolute paths such as /Invoice or /CreditNote also prove the root element, while
    // those starting with // match at any depth.
    const EInvoiceFormat xrCii { EInvoiceProfile::XRechnung, EInvoiceSyntax::Cii };
    const EInvoiceFormat xrUbl { EInvoiceProfile::XRechnung, EInvoiceSyntax::Ubl };
    const EInvoiceFormat peppol { EInvoiceProfile::Peppol, EInvoiceSyntax::Ubl };
    const QString domestic = QStringLiteral("domestic with VAT");
    const QString credit = QStringLiteral("credit note");
    QTest::newRow("XRechnung CII: profile identifier")
        << xrCii << domestic << "//ram:GuidelineSpecifiedDocumentContextParameter/ram:ID"
        << "urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0";
    QTest::newRow("XRechnung CII: buyer's electronic address")
        << xrCii << domestic << "//ram:BuyerTradeParty/ram:URIUniversalCommunication/ram:URIID"
        << "5790000435975";
    QTest::newRow("XRechnung CII: its scheme")
        << xrCii << domestic
        << "//ram:BuyerTradeParty/ram:URIUniversalCommunication/ram:URIID/@schemeID"
        << "0088";
    // The number comes from the company record that withCompanyPhone() fills in, not from the
    // e-invoice contact; the refusal row for a missing phone covers the case where neither has
    // one.
    QTest::newRow("XRechnung CII: the record's phone as the contact's")
        << xrCii << domestic
        << "//ram:SellerTradeParty/ram:DefinedTradeContact/ram:TelephoneUniversalCommunication/"
           "ram:CompleteNumber"
        << "+45 33 12 34 56";
    QTest::newRow("XRechnung CII: credit note type")
        << xrCii << credit << "//rsm:ExchangedDocument/ram:TypeCode"
        << "381";
    QTest::newRow("XRechnung CII: credited invoice")
        << xrCii << credit << "//ram:InvoiceReferencedDocument/ram:IssuerAssignedID"
        << "1000";
    QTest::newRow("XRechnung UBL: Leitweg-ID") << xrUbl << domestic << "/Invoice/cbc:BuyerReference"
                                               << "04011000-12345-34";
    QTest::newRow("XRechnung UBL: contact e-mail")
        << xrUbl << domestic
        << "/Invoice/cac:AccountingSupplierParty/cac:Party/cac:Contact/cbc:ElectronicMail"
        << "karen@nordlys.example";
    QTest::newRow("Peppol: customization")
        << peppol << domestic << "/Invoice/cbc:CustomizationID"
        << "urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0";
    QTest::newRow("Peppol: business process") << peppol << domestic << "/Invoice/cbc:ProfileID"
                                              << "urn:fdc:peppol.eu:2017:poacc:billing:01:1.0";
    QTest::newRow("Peppol: seller endpoint scheme")
        << peppol << domestic
        << "/Invoice/cac:AccountingSupplierParty/cac:Party/cbc:EndpointID/@schemeID"
        << "0184";
    QTest::newRow("Peppol: seller's legal entity")
        << peppol << domestic
        << "/Invoice/cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID"
        << "12345678";
    QTest::newRow("Peppol: a credit note is a CreditNote")
        << peppol << credit << "/CreditNote/cbc:CreditNoteTypeCode"
        << "381";
    QTest::newRow("Peppol: credited invoice")
        << peppol << credit
        << "/CreditNote/cac:BillingReference/cac:InvoiceDocumentReference/cbc:ID"
        << "1000";
    QTest::newRow("Peppol: credited invoice's date")
        << peppol << credit
        << "/CreditNote/cac:BillingReference/cac:InvoiceDocumentReference/cbc:IssueDate"
        << "2026-02-15";
    // The second line of the base invoice is the one with four hours. The quantity is expected as
    // a positive 4, since the document type already says that it is a credit.
    QTest::newRow("Peppol: credited lines")
        << peppol << credit << "/CreditNote/cac:CreditNoteLine[2]/cbc:CreditedQuantity"
        << "4";
    QTest::newRow("Peppol: umlauts and ampersand as typed")
        << peppol << "umlauts and ampersand"
        << "/Invoice/cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/"
           "cbc:RegistrationName"
        << "Bäckerei Brot & Söhne <GmbH>";
}

void TestEInvoiceProfiles::profileFieldsAreWritten()
{
    QFETCH(EInvoiceFormat, format);
    QFETCH(QString, caseName);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const auto which = std::find_if(cases().cbegin(), cases().cend(), [&](const Case &entry) {
        return caseName == QLatin1String(entry.name);
    });
    // A misspelt case name in a row stops here instead of dereferencing the end iterator.
    QVERIFY(which != cases().cend());
    const std::string xml = eInvoiceXml(caseInvoice(*which, format.profile), format.syntax);
    pugi::xml_document document;
    QVERIFY(document.load_string(xml.c_str()));
    // pugixml's paths match the names as the file writes them, prefixes included.
    const pugi::xpath_node found = document.select_node(path.toUtf8().constData());
    QVERIFY2(found, qPrintable(path));
    // A path ending in @schemeID selects an attribute, the others an element, and pugixml keeps
    // the two apart in its result. For an element the text is read with entities already resolved,
    // so the expected values are written as typed.
    const QString value = found.attribute() ? QString::fromUtf8(found.attribute().value())
                                            : QString::fromUtf8(found.node().text().get());
    QCOMPARE(value, expected);
}

void TestEInvoiceProfiles::refusedBeforeWriting_data()
{
    QTest::addColumn<EInvoiceFormat>("format");
    // A key that refusedBeforeWriting() turns into one change to a complete invoice. A new key
    // needs its own branch there, because one without a branch is treated like "nothing".
    QTest::addColumn<QString>("broken");
    // Texts that must each occur in the refusal. Other text beside them is accepted, so a row does
    // not prove that nothing else was complained about.
    QTest::addColumn<QStringList>("named");
    const EInvoiceFormat xrCii { EInvoiceProfile::XRechnung, EInvoiceSyntax::Cii };
    const EInvoiceFormat xrUbl { EInvoiceProfile::XRechnung, EInvoiceSyntax::Ubl };
    const EInvoiceFormat peppol { EInvoiceProfile::Peppol, EInvoiceSyntax::Ubl };
    const QString customerAddress = QStringLiteral("Electronic Address in the customer window");
    const QString customerScheme = QStringLiteral("Address Scheme in the customer window");
    QTest::newRow("XRechnung without buyer reference")
        << xrCii << "buyerReference"
        << QStringList { QStringLiteral("Buyer Reference in the customer window") };
    QTest::newRow("Peppol without buyer reference")
        << peppol << "buyerReference"
        << QStringList { QStringLiteral("Buyer Reference in the customer window") };
    QTest::newRow("Peppol without the customer's electronic address")
        << peppol << "buyerAddress" << QStringList { customerAddress };
    QTest::newRow("XRechnung without the seller's electronic address")
        << xrUbl << "sellerAddress"
        << QStringList { QStringLiteral("Electronic Address on the page E-Invoice of the company window") };
    QTest::newRow("endpoint of an unknown scheme")
        << peppol << "unknownScheme" << QStringList { customerScheme };
    QTest::newRow("endpoint without a scheme")
        << xrCii << "noScheme" << QStringList { customerScheme };
    QTest::newRow("Peppol to an e-mail address")
        << peppol << "mailEndpoint" << QStringList { customerScheme };
    QTest::newRow("GLN with a wrong check digit")
        << peppol << "badGln" << QStringList { customerAddress };
    QTest::newRow("Danish seller in Peppol without its CVR number")
        << peppol << "legalEntity"
        << QStringList { QStringLiteral("Legal Entity ID on the page E-Invoice of the company window") };
    QTest::newRow("Danish seller's legal entity of another scheme")
        << peppol << "legalEntityScheme"
        << QStringList { QStringLiteral("Legal Entity Scheme on the page E-Invoice of the company window") };
    QTest::newRow("XRechnung without contact name")
        << xrUbl << "contactName"
        << QStringList { QStringLiteral("Contact Name on the page E-Invoice of the company window") };
    QTest::newRow("XRechnung with no phone in the box nor in the record")
        << xrCii << "contactPhone"
        << QStringList { QStringLiteral("Contact Phone on the page E-Invoice of the company window") };
    QTest::newRow("credit note naming no invoice")
        << peppol << "creditNote"
        << QStringList { QStringLiteral("Credited Invoice in the invoice window") };
    // Six boxes are expected from a single attempt, which shows that the refusal gathers what is
    // missing instead of stopping at the first gap.
    QTest::newRow("XRechnung with none of its fields")
        << xrCii << "nothing"
        << QStringList { QStringLiteral("Buyer Reference in the customer window"),
                         customerAddress,
                         QStringLiteral("Electronic Address on the page E-Invoice of the company window"),
                         QStringLiteral("Contact Name on the page E-Invoice of the company window"),
                         QStringLiteral("Contact Phone on the page E-Invoice of the company window"),
                         QStringLiteral("Contact E-mail on the page E-Invoice of the company window") };
}

void TestEInvoiceProfiles::refusedBeforeWriting()
{
    QFETCH(EInvoiceFormat, format);
    QFETCH(QString, broken);
    QFETCH(QStringList, named);
    InvoicePrintInput input
        = printInput(true, { { "HOUR", "Hours", 95.0, 4 } }, QStringLiteral("Bakery Brot & Co"));
    withCompanyPhone(input);
    // Starts from extras that are complete for the profile, so that the one change made below is
    // the reason for the refusal.
    EInvoiceExtras values = profileExtras(VatCategory::Standard, format.profile);
    if (broken == QLatin1String("buyerReference")) {
        values.buyerReference.clear();
    } else if (broken == QLatin1String("buyerAddress")) {
        values.buyerElectronicAddress = {};
    } else if (broken == QLatin1String("sellerAddress")) {
        values.sellerElectronicAddress = {};
    } else if (broken == QLatin1String("unknownScheme")) {
        // Only the scheme changes and the identifier stays, so the refusal has to name the
        // scheme's box and not the address's.
        values.buyerElectronicAddress.scheme = QStringLiteral("1234");
    } else if (broken == QLatin1String("noScheme")) {
        values.buyerElectronicAddress.scheme.clear();
    } else if (broken == QLatin1String("mailEndpoint")) {
        values.buyerElectronicAddress
            = { QStringLiteral("invoices@brot.example"), QStringLiteral("EM") };
    } else if (broken == QLatin1String("badGln")) {
        // The last digit is the check digit. With weights 1 and 3 in turn, the first twelve digits
        // of 5790000435975 add up to 95, and 5 more reach the next multiple of ten; ending in 6 is
        // therefore wrong, while length and scheme remain right.
        values.buyerElectronicAddress = { QStringLiteral("5790000435976"), QStringLiteral("0088") };
    } else if (broken == QLatin1String("legalEntity")) {
        values.sellerLegalEntity = {};
    } else if (broken == QLatin1String("legalEntityScheme")) {
        values.sellerLegalEntity.scheme = QStringLiteral("0088");
    } else if (broken == QLatin1String("contactName")) {
        values.sellerContact.name.clear();
    } else if (broken == QLatin1String("contactPhone")) {
        // The change is made to the print's input and not to the extras, because the company
        // record's phone stands in for an empty contact phone.
        input.company.phone = QVariant();
    } else if (broken == QLatin1String("creditNote")) {
        values.document = EInvoiceDocument::CreditNote;
    } else {
        // Starts again from the extras without the profile's fields, so the format has to be set
        // by hand. The company record's phone and e-mail are emptied too, so that neither can fill
        // the contact's boxes.
        values = extras(VatCategory::Standard);
        values.format = format;
        input.company.phone = QVariant();
        input.company.email = QVariant();
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("invoice.xml"));
    const QString refusal = writeEInvoice(eInvoice(input, values), format.syntax, path);
    for (const QString &box : named) {
        QVERIFY2(refusal.contains(box), qPrintable(box + QStringLiteral(" not in: ") + refusal));
    }
    QVERIFY(!QFile::exists(path));
    // Looks for hidden files as well, so a temporary or half-written file left under another name
    // is noticed, not just one at the requested path.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The class is declared in a .cpp file, so the generated .moc has to be included here, after the
// declaration it refers to.
QTEST_MAIN(TestEInvoiceProfiles)
#include "tst_einvoiceprofiles.moc"
