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
    QVariant currency;
    QVariant bankAccount;
};

// The table that holds the company record.
inline constexpr const char *companyTable = "User";

// The company record as the file holds it; nothing when the file has none yet. Throws
// EngineError when the table lacks one of the record's columns.
std::optional<Company> readCompany(Database &database);

} // namespace data
