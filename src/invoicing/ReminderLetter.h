#pragma once

#include "data/CompanyRecord.h"
#include "invoicing/InvoicePrint.h"
#include "office/WordApplication.h"

#include <QDate>
#include <QString>

// Everything a reminder letter shows: the company, the customer as the invoice names it, the
// invoice with what is open of it, the reminder's level (1 to 3) and fee, in minor units of
// the invoice's currency where it is money, and the invoice texts of the invoice's language,
// which the letter and the mail that sends it speak.
struct ReminderLetter
{
    data::Company company;
    QVariant customerNo;
    LanguageRow texts;
    QString customer;
    QString address1;
    QString address2;
    QString zip;
    QString town;
    QString country;
    int invoiceNo = 0;
    QDate invoiceDate;
    QDate dueDate;
    QDate date; // the reminder's
    int level = 1;
    qint64 openCents = 0;
    qint64 feeCents = 0;
    QString currency;
    int minorDigits = 2;
};

// The invoice text of that column in the letter's language, the English one where the
// language has none, with {number}, {date}, {due}, {open}, {fee}, {total} (the amount to pay)
// and {company} filled in.
QString reminderText(const ReminderLetter &letter, const QString &column);

// Types the letter into a new document from programFolder + "/Reminder.ott": the company, the
// customer's address, the date, the heading and text of the level, the invoice's figures (its
// number, date, due date, open amount, the fee and what is to be paid), the company's
// late-payment text and the closing. A statement that fails is skipped and the next one runs.
void printReminder(office::WordApplication &word, const QString &programFolder,
                   const ReminderLetter &letter);
