#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace data {

// Dates are shown and typed in one fixed form, "dd.mm.yyyy", whatever the locale; they are
// stored as ISO text (FieldTypes). Every window, list, grid and print shows and reads dates
// through these functions.

// The shown form as a QDate/QDateTime format: "dd.MM.yyyy".
QString shownDateFormat();
// The input mask of a masked date box: two digits, a dot, two digits, a dot, four digits,
// with "_" in the places not yet typed.
QString dateInputMask();

// A date as "dd.mm.yyyy" (empty for an invalid date).
QString shownDate(const QDate &date);
// A value as the program shows it: dates "dd.mm.yyyy" (with " hh:mm:ss" when a time of day
// belongs), other values as text, null as empty text.
QString shownDateText(const QVariant &value);
// A date value's day as "dd.mm.yyyy", without its time of day; a value that is not a date is
// shown as it is, a missing one as empty text.
QString shownDay(const QVariant &value);

// The day a value names: a date or date-time value, ISO text ("yyyy-MM-dd", a time may follow)
// or text in the shown form; an invalid date for anything else.
QDate dateOf(const QVariant &value);
// The date that text in the shown form names; invalid when the text is incomplete or names no
// date of the calendar (31.02.2026).
QDate dateFromShownText(const QString &text);
// The date typed into a masked date box (prompt characters included). Throws EngineError with
// a type-mismatch description when the text is incomplete or not a date of the calendar.
QDate dateFromMaskedText(const QString &text);

} // namespace data
