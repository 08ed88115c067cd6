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
    QString account; // the company's bank account as stored: an IBAN, a BIC may follow it
    QString currency;
    qint64 amountCents = 0;
    QString remittance;
};

// The data to encode, or nothing when no code can carry this payment: another currency
// than the euro, an account that is no IBAN, no payee, or an amount outside 0.01 to
// 999,999,999.99.
std::optional<QByteArray> epcPaymentData(const EpcPayment &payment);

// Whether the text, without blanks, is an IBAN whose check digits are right.
bool isIban(const QString &text);
