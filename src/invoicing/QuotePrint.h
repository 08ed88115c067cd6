#pragma once

#include "data/CompanyRecord.h"
#include "invoicing/InvoicePrint.h"
#include "invoicing/QuoteStore.h"
#include "office/WordApplication.h"

#include <QString>

// Everything a printed quote shows: the company, the quote with its lines, and its amounts as
// the invoice print computes them, in minor units of the company's currency.
struct QuotePrintout
{
    data::Company company;
    Quote quote;
    InvoiceAmounts amounts;
};

// The heading the quote is printed under ("QUOTE").
QString quoteHeading();

// Types the quote into a new document from programFolder + "/Quote.ott": the company, the
// customer's address, the date, the heading, the quote's number, date and validity date, one
// row of the line table per line (the currency stands in the amount column's heading), the
// sum, VAT and total, the validity sentence and the acceptance with lines for the customer's
// place, date and signature. No payment form and no payment code: a quote asks for no money.
// A statement that fails is skipped and the next one runs.
void printQuote(office::WordApplication &word, const QString &programFolder,
                const QuotePrintout &printout);
