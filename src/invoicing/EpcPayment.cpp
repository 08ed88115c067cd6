/*
 * Builds the text of a SEPA credit transfer code from a payment, or returns nothing when the
 * currency, IBAN, name or amount does not fit.
 */
#include "invoicing/EpcPayment.h"

#include "data/BankAccount.h"

#include <QStringList>

std::optional<QByteArray> epcPaymentData(const EpcPayment &payment)
{
    if (payment.currency.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    if (!data::isIban(payment.iban)) {
        return std::nullopt;
    }
    const QString iban = data::ibanElectronic(payment.iban);
    // An invalid BIC does not stop the payment; its line just stays empty.
    const QString bic = data::isBic(payment.bic) ? data::bicElectronic(payment.bic) : QString();
    const QString name = payment.payeeName.trimmed().left(70);
    // The amount may run from 0.01 to 999999999.99 euros.
    if (name.isEmpty() || payment.amountCents < 1 || payment.amountCents > 99999999999LL) {
        return std::nullopt;
    }
    // Whole-number arithmetic keeps the cents exact, and the padding keeps two digits: 237438
    // gives EUR2374.38, and 5 gives EUR0.05.
    const QString amount = QStringLiteral("EUR%1.%2")
                               .arg(payment.amountCents / 100)
                               .arg(payment.amountCents % 100, 2, 10, QLatin1Char('0'));
    // Service tag, version, UTF-8, SEPA credit transfer, BIC, name, IBAN, amount, purpose
    // (none), structured reference (none), then the remittance text.
    const QStringList lines = { QStringLiteral("BCD"),
                                QStringLiteral("002"),
                                QStringLiteral("1"),
                                QStringLiteral("SCT"),
                                bic,
                                name,
                                iban,
                                amount,
                                QString(),
                                QString(),
                                payment.remittance.trimmed().left(140) };
    // A reader tells the fields by their position, so empty ones keep their line and the
    // remittance text stays the eleventh.
    return lines.join(QLatin1Char('\n')).toUtf8();
}
