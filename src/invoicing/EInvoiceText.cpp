/*
 * Turns prices, rates and free text into the form the XML carries.
 */
#include "invoicing/EInvoiceText.h"

#include "data/XmlCharacters.h"

namespace einvoicetext {

QString price(double price)
{
    QString text = QString::number(price, 'f', 4);
    // Stops at two decimals: 12.5000 becomes 12.50, while 12.3456 keeps all four.
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3) {
        text.chop(1);
    }
    return text;
}

QString rate(double rate)
{
    QString text = QString::number(rate, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    // A whole rate has lost its decimals by now: 25.00 is down to "25." here.
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

QByteArray xmlValue(const QString &value)
{
    return (data::isXmlText(value) ? value : data::xmlText(value)).toUtf8();
}

} // namespace einvoicetext
