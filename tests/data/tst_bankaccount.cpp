/*
 * Feeds typed IBANs, BICs, currency codes and combined account fields to the functions of
 * data/BankAccount.h and compares what comes back. Each test function has a partner ending in
 * _data that fills a table; Qt Test runs the function once per row and QFETCH reads that row's
 * columns. For each typed value the yes/no function and the function giving a problem text must
 * agree, so an accepted value has an empty problem. Refusals are checked by parts of their
 * wording, which ties these tables to the messages.
 */
#include "data/BankAccount.h"

#include <QTest>

using namespace data;

// The company's bank account and currency as typed: IBANs of several countries, the faults a
// typed IBAN has (a wrong check digit, a wrong length, letters where digits belong), BICs,
// currency codes, and the single account field of older records split into IBAN and BIC.
class TestBankAccount : public QObject
{
    Q_OBJECT
private slots:
    void ibans_data();
    void ibans();
    void bics_data();
    void bics();
    void currencies_data();
    void currencies();
    void singleFieldSplit_data();
    void singleFieldSplit();
};

void TestBankAccount::ibans_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("grouped"); // empty: refused
    QTest::addColumn<QString>("why"); // a part of the refusal

    // The reason stays empty for an accepted row. A non-empty grouped form is what sends ibans()
    // into its accepting branch, so an expected result must not be left out here.
    const auto valid = [](const char *name, const char *typed, const char *grouped) {
        QTest::newRow(name) << typed << grouped << QString();
    };
    valid("Germany", "DE89 3704 0044 0532 0130 00", "DE89 3704 0044 0532 0130 00");
    valid("Denmark", "DK50 0040 0440 1162 43", "DK50 0040 0440 1162 43");
    valid("United Kingdom, letters in the bank code", "GB29 NWBK 6016 1331 9268 19",
          "GB29 NWBK 6016 1331 9268 19");
    valid("France, a letter in the account", "FR14 2004 1010 0505 0001 3M02 606",
          "FR14 2004 1010 0505 0001 3M02 606");
    // Four groups of which the last has three characters: 15, the lower end of the 15 to 34 that
    // the refusal of a too short IBAN names.
    valid("Norway, the shortest", "NO93 8601 1117 947", "NO93 8601 1117 947");
    valid("Malta, 31 characters", "MT84 MALT 0110 0001 2345 MTLC AST0 01S",
          "MT84 MALT 0110 0001 2345 MTLC AST0 01S");
    valid("Switzerland", "CH93 0076 2011 6238 5295 7", "CH93 0076 2011 6238 5295 7");
    valid("Sweden", "SE45 5000 0000 0583 9825 7466", "SE45 5000 0000 0583 9825 7466");
    valid("electronic form", "NL91ABNA0417164300", "NL91 ABNA 0417 1643 00");
    valid("lower case", "gb29 nwbk 6016 1331 9268 19", "GB29 NWBK 6016 1331 9268 19");
    // Blanks are dropped wherever they stand and the groups of four are made anew, so the typed
    // grouping has no influence on the result.
    valid("blanks anywhere", "  DK500040 04401162 43 ", "DK50 0040 0440 1162 43");
    valid("labelled", "IBAN DE89 3704 0044 0532 0130 00", "DE89 3704 0044 0532 0130 00");
    // Without a known length for the country, the general range and the check digits still apply:
    // this one has 18 characters, and 12345678901234 followed by 3333 for XX and 42 leaves 1 when
    // divided by 97.
    valid("a country the table lacks", "XX42 1234 5678 9012 34", "XX42 1234 5678 9012 34");

    // Only the check digits differ from the valid German row, 88 for 89, so the length cannot be
    // the reason.
    QTest::newRow("wrong check digit")
        << "DE88 3704 0044 0532 0130 00" << QString() << "check digits do not hold";
    QTest::newRow("two digits swapped")
        << "DE89 3704 0044 0532 0103 00" << QString() << "check digits do not hold";
    // The check digits 51 were worked out for this shortened number, which leaves 1 modulo 97.
    // With 21 characters it can therefore be refused by the length of its country alone.
    QTest::newRow("a digit short, check digits holding")
        << "DE51 3704 0044 0532 0130 0" << QString() << "an IBAN of DE has 22";
    // The added 0 makes 19 characters and also breaks the check digits, as the remainder becomes
    // 4. The length must be named all the same, being the more useful hint.
    QTest::newRow("a digit too many") << "DK50 0040 0440 1162 430" << QString() << "has 19";
    QTest::newRow("letters for check digits")
        << "DKAB 0040 0440 1162 43" << QString() << "two check digits";
    QTest::newRow("a national account number") << "1234-5678901" << QString() << "is no IBAN";
    // Blanks are dropped but hyphens are not, although the same characters without them are the
    // valid German IBAN.
    QTest::newRow("punctuation") << "DE89-3704-0044-0532-0130-00" << QString() << "is no IBAN";
    // Twelve characters of an unlisted country: no national length can be named, so the message
    // gives the general range.
    QTest::newRow("too short for any country")
        << "XX42 1234 5678" << QString() << "an IBAN has 15 to 34";
}

void TestBankAccount::ibans()
{
    QFETCH(QString, typed);
    QFETCH(QString, grouped);
    QFETCH(QString, why);
    // The label is passed in with its colon and opens the message, so the caller decides how the
    // field is called.
    const QString problem = ibanProblem(typed, QStringLiteral("IBAN:"));
    if (grouped.isEmpty()) {
        // The message quotes the text as typed, without blanks at its ends but otherwise
        // unchanged, so that users recognise their own input.
        QVERIFY2(problem.startsWith(QStringLiteral("IBAN: \"") + typed.trimmed() + u'"'),
                 qPrintable(problem));
        QVERIFY2(problem.contains(why), qPrintable(problem));
        QVERIFY(!isIban(typed));
        // A refused text comes back untouched, even its outer blanks, so formatting a field cannot
        // destroy a wrong entry.
        QCOMPARE(ibanGrouped(typed), typed); // shown as typed
    } else {
        QCOMPARE(problem, QString());
        QVERIFY(isIban(typed));
        QCOMPARE(ibanGrouped(typed), grouped);
        // The electronic form is the grouped one without blanks, so the table needs no further
        // column for it.
        QCOMPARE(ibanElectronic(typed), QString(grouped).remove(u' '));
    }
}

void TestBankAccount::bics_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::newRow("8 characters") << "DABADKKK" << true;
    QTest::newRow("11 characters") << "COBADEFFXXX" << true;
    // The form is four letters for the bank, two for the country and two letters or digits for the
    // place: NWBK, GB, 2L. The rows with a digit in the bank or in the country use the same 8
    // characters to show where digits are refused.
    QTest::newRow("digits in the place") << "NWBKGB2L" << true;
    QTest::newRow("lower case and blanks") << " coba de ff xxx " << true;
    QTest::newRow("7 characters") << "DABADKK" << false;
    // The three closing characters come whole or not at all, so 9 and 10 are refused although they
    // lie between the two allowed lengths.
    QTest::newRow("9 characters") << "DABADKKK1" << false;
    QTest::newRow("10 characters") << "COBADEFFXX" << false;
    QTest::newRow("12 characters") << "COBADEFFXXXX" << false;
    QTest::newRow("a digit in the bank") << "D4BADKKK" << false;
    QTest::newRow("a digit in the country") << "DABAD1KK" << false;
    QTest::newRow("punctuation") << "DABA-DK-KK" << false;
}

void TestBankAccount::bics()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QCOMPARE(isBic(typed), valid);
    const QString problem = bicProblem(typed, QStringLiteral("BIC:"));
    QCOMPARE(problem.isEmpty(), valid);
    if (!valid) {
        QVERIFY2(problem.startsWith(QStringLiteral("BIC: \"") + typed.trimmed() + u'"'),
                 qPrintable(problem));
        // Each refusal states the allowed lengths, also where the length is right and a digit
        // stands in the wrong place.
        QVERIFY(problem.contains(QStringLiteral("8 or 11")));
    } else {
        // The expected value is derived from the typed one: " coba de ff xxx " becomes
        // COBADEFFXXX.
        QCOMPARE(bicElectronic(typed), QString(typed).remove(u' ').toUpper());
    }
}

void TestBankAccount::currencies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::newRow("euro") << "EUR" << true;
    QTest::newRow("Danish crowns") << "DKK" << true;
    QTest::newRow("yen") << "JPY" << true;
    QTest::newRow("lower case") << "sek" << true;
    // Three letters are not enough; the code must be a known one. The next rows go further: DEM,
    // XAU and XTS are codes of the ISO 4217 standard, yet none of them is accepted.
    QTest::newRow("three letters of no currency") << "ABC" << false;
    QTest::newRow("the old Deutsche Mark") << "DEM" << false;
    QTest::newRow("gold") << "XAU" << false;
    QTest::newRow("the testing code") << "XTS" << false;
    QTest::newRow("a sign") << "€" << false;
    QTest::newRow("a name") << "Euro" << false;
    QTest::newRow("empty") << "" << false;
}

void TestBankAccount::currencies()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QCOMPARE(isCurrencyCode(typed), valid);
    const QString problem = currencyProblem(typed, QStringLiteral("Invoice Currency:"));
    QCOMPARE(problem.isEmpty(), valid);
    if (!valid) {
        // Only the label and the opening quote are compared, so the rest of the wording may change
        // without touching this test.
        QVERIFY2(problem.startsWith(QStringLiteral("Invoice Currency: \"")), qPrintable(problem));
    }
}

void TestBankAccount::singleFieldSplit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("iban");
    QTest::addColumn<QString>("bic");
    QTest::newRow("IBAN / BIC") << "DK50 0040 0440 1162 43 / DABADKKK"
                                << "DK5000400440116243"
                                << "DABADKKK";
    QTest::newRow("IBAN, BIC …") << "DE89 3704 0044 0532 0130 00, BIC COBADEFFXXX"
                                 << "DE89370400440532013000"
                                 << "COBADEFFXXX";
    QTest::newRow("IBAN; SWIFT: …") << "DE89370400440532013000; SWIFT: COBADEFFXXX"
                                    << "DE89370400440532013000"
                                    << "COBADEFFXXX";
    QTest::newRow("on two lines") << "IBAN DK50 0040 0440 1162 43\nBIC DABADKKK"
                                  << "DK5000400440116243"
                                  << "DABADKKK";
    // The IBAN itself contains blanks here, so the split cannot simply cut at the first one; it
    // has to find where the IBAN ends and the BIC begins.
    QTest::newRow("a blank between") << "DE89 3704 0044 0532 0130 00 COBADEFFXXX"
                                     << "DE89370400440532013000"
                                     << "COBADEFFXXX";
    QTest::newRow("IBAN alone") << "DK50 0040 0440 1162 43"
                                << "DK5000400440116243"
                                << "";
    // The last digit is 4 where the valid Danish IBAN has 3, so the check digits fail while the
    // BIC beside it is well formed.
    QTest::newRow("a wrong IBAN") << "DK50 0040 0440 1162 44 / DABADKKK"
                                  << ""
                                  << "";
    // The IBAN is the valid Danish one; the fault lies in the second part alone, four characters
    // where a BIC has 8 or 11.
    QTest::newRow("a BIC of the wrong form") << "DK50 0040 0440 1162 43 / DABA"
                                             << ""
                                             << "";
    QTest::newRow("no IBAN") << "Reg. 1234 konto 5678901"
                             << ""
                             << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestBankAccount::singleFieldSplit()
{
    QFETCH(QString, field);
    const SplitAccount split = splitBankAccount(field);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(split.iban, "iban");
    QTEST(split.bic, "bic");
}

QTEST_GUILESS_MAIN(TestBankAccount)
#include "tst_bankaccount.moc"
