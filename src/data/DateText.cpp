/*
 * Turns dates into the program's fixed day text and back, taking stored values as QVariant. On the
 * way out, shownDate does the formatting for shownDateText and shownDay, which differ in whether a
 * time of day is kept. On the way in, dateFromShownText does the parsing: dateOf tries ISO text
 * before it, and dateFromMaskedText turns its invalid result into an EngineError.
 */
#include "data/DateText.h"

#include "data/EngineError.h"
#include "data/FieldTypes.h"

#include <QCoreApplication>
#include <QDateTime>

namespace data {

QString shownDateFormat()
{
    return QStringLiteral("dd.MM.yyyy");
}

QString dateInputMask()
{
    return QStringLiteral("99.99.9999;_");
}

QString shownDate(const QDate &date)
{
    if (!date.isValid()) {
        return QString();
    }
    // One conversion from the day number gives all three parts.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // The code below has exactly four places for the year: 12026 would lose its first digit, and a
    // negative year would give characters that are not digits.
    if (year < 1000 || year > 9999) {
        return date.toString(shownDateFormat());
    }
    // Written digit by digit: lists show a date per row.
    QString text(10, u'.');
    // Fills from the right, so short numbers get leading zeros: 5 March 2026 puts 05, 03 and 2026
    // at places 0, 3 and 6, and the dots at 2 and 5 stay.
    const auto put = [&text](qsizetype at, int value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            text[at + i] = QChar(u'0' + value % 10);
            value /= 10;
        }
    };
    put(0, day, 2);
    put(3, month, 2);
    put(6, year, 4);
    return text;
}

QString shownDateText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime
        || value.metaType().id() == QMetaType::QDate) {
        const QDateTime dateTime = dateTimeFromStored(value);
        // Midnight counts as no time of day, the same rule isoDateText follows when storing.
        return dateTime.time() == QTime(0, 0)
            ? shownDate(dateTime.date())
            : shownDate(dateTime.date()) + dateTime.toString(QStringLiteral(" HH:mm:ss"));
    }
    return value.isNull() ? QString() : value.toString();
}

QString shownDay(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime) {
        return shownDate(value.toDateTime().date());
    }
    if (value.metaType().id() == QMetaType::QDate) {
        return shownDate(value.toDate());
    }
    return value.isNull() ? QString() : value.toString();
}

QDate dateOf(const QVariant &value)
{
    if (value.isNull()) {
        return QDate();
    }
    if (value.metaType().id() == QMetaType::QDate) {
        return value.toDate();
    }
    if (value.metaType().id() == QMetaType::QDateTime) {
        return value.toDateTime().date();
    }
    const QString text = value.toString().trimmed();
    // Cutting to ten characters drops a time that follows: "2026-03-05 14:30:00" is read as
    // 2026-03-05. Text in the shown form fails here and goes on whole to dateFromShownText.
    const QDate iso = QDate::fromString(text.left(10), Qt::ISODate);
    return iso.isValid() ? iso : dateFromShownText(text);
}

QDate dateFromShownText(const QString &text)
{
    return QDate::fromString(text, shownDateFormat());
}

QDate dateFromMaskedText(const QString &text)
{
    const QDate date = dateFromShownText(text);
    if (!date.isValid()) {
        throw EngineError(QCoreApplication::translate(
                              "DateText", "Type mismatch: '%1' is not a valid date (dd.mm.yyyy).")
                              .arg(text));
    }
    return date;
}

} // namespace data
