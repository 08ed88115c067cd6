#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The European Payments Council's credit-transfer data for a payment QR code (version 002,
// UTF-8): payee name, IBAN, BIC where known, the euro amount and the invoice number as the
// remittance text.
struct EpcPayment
{
    QString payeeName;
    QString iban;
    QString bic; // empty where none is known
    QString currency;
    qint64 amountCents = 0;
    QString remittance;
};

// The data to encode, or nothing when no code can carry this payment: another currency
// than the euro, an IBAN whose check digits do not hold, no payee, or an amount outside 0.01 to
// 999,999,999.99.
std::optional<QByteArray> epcPaymentData(const EpcPayment &payment);
