#pragma once

#include <QString>

namespace data {

// The company's bank account as invoices give it: its IBAN (ISO 13616) and the bank's BIC
// (ISO 9362), and the invoice currency's ISO 4217 code.

// The IBAN in its electronic form: blanks taken out, letters in capitals, a leading "IBAN"
// label dropped ("iban dk50 0040 …" is "DK5000400440116243").
QString ibanElectronic(const QString &typed);
// The IBAN in groups of four, as it is printed and shown ("DK50 0040 0440 1162 43"); a text
// that is no IBAN comes back as it was.
QString ibanGrouped(const QString &typed);
// What is wrong with the typed IBAN, in words for the box named `label`; empty when it is an
// IBAN: two letters of a country, two check digits, the country's length of letters and
// digits (any length of 15 to 34 for a country the table does not know), and check digits
// that hold (the number modulo 97 is 1).
QString ibanProblem(const QString &typed, const QString &label);
bool isIban(const QString &typed);

// The BIC in capitals without blanks.
QString bicElectronic(const QString &typed);
// What is wrong with the typed BIC for the box named `label`; empty when it has the form of
// one: four letters of the bank, two of the country, two letters or digits of the place and
// the branch's three where given (8 or 11 characters).
QString bicProblem(const QString &typed, const QString &label);
bool isBic(const QString &typed);

// An account written in one field, as the company record held it before IBAN and BIC had
// fields of their own: "DK50 0040 0440 1162 43 / DABADKKK", "DE89 …, BIC COBADEFFXXX",
// "IBAN: … BIC: …", or an IBAN and a BIC with a blank between. Both are empty when the
// field holds anything else: no IBAN, or more beside it than a BIC.
struct SplitAccount
{
    QString iban; // electronic form
    QString bic;
};
SplitAccount splitBankAccount(const QString &field);

// The code in capitals without blanks.
QString currencyCodeOf(const QString &typed);
// Whether the code is one of the currencies ISO 4217 lists (not the codes of metals, funds
// or tests), in any case.
bool isCurrencyCode(const QString &typed);
// What is wrong with the typed currency code for the box named `label`; empty when nothing.
QString currencyProblem(const QString &typed, const QString &label);

} // namespace data
