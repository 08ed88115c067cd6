#include "data/CompanyRecord.h"

#include "data/Database.h"
#include "data/Recordset.h"

namespace data {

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
    user->Close();
    return company;
}

} // namespace data
