#include "invoicing/EpcPayment.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text.toUpper();
}

// The account as stored may carry the BIC after the IBAN: "IBAN / BIC", "IBAN, BIC" or
// "IBAN BIC: …". Returns the IBAN and the BIC (empty when none is given).
std::pair<QString, QString> ibanAndBic(const QString &account)
{
    static const QRegularExpression separator(QStringLiteral("[/,;]|\\bBIC\\b:?"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = account.split(separator, Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return {};
    }
    QString iban = withoutBlanks(parts.first());
    iban.remove(QRegularExpression(QStringLiteral("^IBAN:?")));
    const QString bic = parts.size() > 1 ? withoutBlanks(parts.at(1)) : QString();
    static const QRegularExpression bicForm(QStringLiteral("^[A-Z]{6}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    return { iban, bicForm.match(bic).hasMatch() ? bic : QString() };
}

} // namespace

bool isIban(const QString &text)
{
    const QString iban = withoutBlanks(text);
    static const QRegularExpression form(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$"));
    if (!form.match(iban).hasMatch()) {
        return false;
    }
    // ISO 13616: the first four characters moved to the end, letters as 10 to 35, the whole
    // number modulo 97 is 1.
    const QString moved = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : moved) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        remainder = (remainder * (value >= 10 ? 100 : 10) + value) % 97;
    }
    return remainder == 1;
}

std::optional<QByteArray> epcPaymentData(const EpcPayment &payment)
{
    if (payment.currency.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    const auto [iban, bic] = ibanAndBic(payment.account);
    if (!isIban(iban)) {
        return std::nullopt;
    }
    const QString name = payment.payeeName.trimmed().left(70);
    if (name.isEmpty() || payment.amountCents < 1 || payment.amountCents > 99999999999LL) {
        return std::nullopt;
    }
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
    return lines.join(QLatin1Char('\n')).toUtf8();
}
