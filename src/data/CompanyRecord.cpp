/*
 * Reads the company record into a Company, composes the bank account text to print, and moves
 * account and currency values out of a free-text column and an extra field into columns of their
 * own. Reading and moving each open their own recordset on the company table, while the printed
 * text comes from the Company alone. An account that has been moved prints from its IBAN and BIC;
 * one that could not be split keeps printing as typed.
 */
#include "data/CompanyRecord.h"

#include "data/BankAccount.h"
#include "data/Database.h"
#include "data/ExtraFields.h"
#include "data/RecordSave.h"
#include "data/Recordset.h"

namespace data {

// Takes the first row only; an empty table gives nullopt rather than a Company of blanks.
std::optional<Company> readCompany(Database &database)
{
    const auto user = database.OpenRecordset(QString::fromLatin1(companyTable));
    if (!user->hasCurrentRecord()) {
        return std::nullopt;
    }
    const auto column = [&](const char *name) {
        return user->value(QString::fromLatin1(name));
    };
    Company company;
    company.name = column("CompanyName");
    company.address1 = column("CompanyAddress1");
    company.address2 = column("CompanyAddress2");
    company.zip = column("CompanyZip");
    company.town = column("CompanyTown");
    company.country = column("CompanyCountry");
    company.phonePrefix = column("CompanyPrefixPhone");
    company.phone = column("CompanyPhoneNo");
    company.fax = column("CompanyFaxNo");
    company.email = column("CompanyEMail");
    company.url = column("CompanyURL");
    company.hourlyWage = column("CompanyHourWage");
    company.hourlyWageCurrency = column("CompanyHourWageDim");
    company.nextInvoiceNo = column("NextInvoiceNo");
    company.signature = column("ElectronicSign");
    company.vat = column("CompanyVAT");
    company.payment = column("CompanyPayment");
    company.paymentDays = column("CompanyPaymentDays");
    company.latePayment = column("CompanyLatePayment");
    company.language = column("CountryLanguage");
    company.logo = column("CompanyLogo").toByteArray();
    company.currency = column("CompanyCurrency");
    company.bankAccount = column("CompanyBankAcount");
    company.iban = column("CompanyIBAN");
    company.bic = column("CompanyBIC");
    company.electronicAddress = column("CompanyElectronicAddress");
    company.addressScheme = column("CompanyAddressScheme");
    company.legalEntityId = column("CompanyLegalEntityId");
    company.legalEntityScheme = column("CompanyLegalEntityScheme");
    company.contactName = column("CompanyContactName");
    company.contactPhone = column("CompanyContactPhone");
    company.contactEmail = column("CompanyContactEMail");
    user->Close();
    return company;
}

// A filled IBAN wins over the free text, and a BIC without an IBAN is not printed.
// DK5000400440116243 with DABADKKK gives "DK50 0040 0440 1162 43  BIC DABADKKK".
QString printedBankAccount(const Company &company)
{
    const QString iban = company.iban.toString().trimmed();
    if (iban.isEmpty()) {
        return company.bankAccount.toString().trimmed();
    }
    const QString bic = company.bic.toString().trimmed();
    // A no-break space keeps the BIC beside its label where a narrow box wraps the line.
    return ibanGrouped(iban)
        + (bic.isEmpty() ? QString() : QStringLiteral("  BIC") + QChar(0x00A0) + bic);
}

void moveCompanyAccountIntoFields(Database &database)
{
    const auto user = database.OpenRecordset(QString::fromLatin1(companyTable));
    while (user->hasCurrentRecord()) {
        const SplitAccount split
            = splitBankAccount(user->value(QStringLiteral("CompanyBankAcount")).toString());
        // A row that already has an IBAN is skipped, its free text left alone, so the move cannot
        // overwrite an IBAN someone entered.
        if (!split.iban.isEmpty()
            && user->value(QStringLiteral("CompanyIBAN")).toString().trimmed().isEmpty()) {
            RecordSave save(*user, RecordSave::Start::Edit);
            save.setValue(QStringLiteral("CompanyIBAN"), split.iban);
            save.setValue(QStringLiteral("CompanyBIC"),
                          split.bic.isEmpty() ? QVariant() : QVariant(split.bic));
            // Emptied in the same save that stores the IBAN; a second run then finds nothing to
            // split in this row.
            save.setValue(QStringLiteral("CompanyBankAcount"), QVariant());
            save.commit();
        }
        user->MoveNext();
    }
    user->Close();

    const QString currency = QStringLiteral("CurrencyCode");
    const QString code = extraField(database, extra::company, QString(), currency);
    // The check accepts either case, so "dkk" passes and is stored as "DKK"; other text stays in
    // the extra field. The update has no WHERE and replaces the currency of every row.
    if (isCurrencyCode(code)) {
        database.execute(
            QStringLiteral("UPDATE %1 SET %2 = ?")
                .arg(database.dialect().quoteIdentifier(QString::fromLatin1(companyTable)),
                     database.dialect().quoteIdentifier(QStringLiteral("CompanyCurrency"))),
            { currencyCodeOf(code) });
        // Emptied only after the column is written, so an exception from the update leaves the
        // code in its old place.
        setExtraField(database, extra::company, QString(), currency, QString());
    }
}

} // namespace data
