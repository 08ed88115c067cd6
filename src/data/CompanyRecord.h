#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace data {

class Database;

// The company record: the business's own name, address, rates and terms, kept in the one row of
// the User table. The values are as the file holds them, a column left empty as null.
struct Company
{
    QVariant name;
    QVariant address1;
    QVariant address2;
    QVariant zip;
    QVariant town;
    QVariant country;
    QVariant phonePrefix;
    QVariant phone;
    QVariant fax;
    QVariant email;
    QVariant url;
    QVariant hourlyWage;
    QVariant hourlyWageCurrency;
    QVariant nextInvoiceNo;
    QVariant signature;
    QVariant vat; // per cent
    QVariant payment; // the payment term's text
    QVariant paymentDays;
    QVariant latePayment; // the text for late payment
    QVariant language; // the screen language's short code
    QByteArray logo; // PNG bytes, empty for none
    QVariant currency; // the invoice currency's ISO 4217 code, which every invoice output uses
    QVariant bankAccount; // an account that is no IBAN, as typed; printed when there is no IBAN
    QVariant iban; // electronic form, without blanks
    QVariant bic;
    // What e-invoices of XRechnung and Peppol name the seller by: where it receives them and in
    // which scheme, its register number and scheme, and whom to ask (an empty phone or e-mail
    // is the record's own).
    QVariant electronicAddress;
    QVariant addressScheme;
    QVariant legalEntityId;
    QVariant legalEntityScheme;
    QVariant contactName;
    QVariant contactPhone;
    QVariant contactEmail;
};

// The table that holds the company record.
inline constexpr const char *companyTable = "User";

// The company record as the file holds it; nothing when the file has none yet. Throws
// EngineError when the table lacks one of the record's columns.
std::optional<Company> readCompany(Database &database);

// The account as the giro form prints it: the IBAN in groups of four with the BIC after it
// ("DK50 0040 0440 1162 43  BIC DABADKKK"), or the account that is no IBAN as typed.
QString printedBankAccount(const Company &company);

// Gives an IBAN and a BIC held in the company's single account field, as records written
// before they had fields of their own hold them ("DK50 0040 0440 1162 43 / DABADKKK"), their
// own fields, where those are empty; the single field then holds nothing more. A field that
// holds no IBAN stays as it is. The invoice currency kept beside the record as an extra field
// (its e-invoice code) becomes the record's currency, where it is a currency's code, so that
// the print, the payment code and the e-invoice take one currency. For a schema step and an
// import, inside the caller's transaction.
void moveCompanyAccountIntoFields(Database &database);

} // namespace data
