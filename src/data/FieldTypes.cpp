/*
 * Translates between the program's field types, the column declarations of a database file and the
 * values stored in it. declarationFor and typeFromDeclaration go from type to SQL and back, the
 * latter accepting further spellings. valueForColumn prepares a value for writing: null passes for
 * any type, and other values are brought into the column's form or refused with an EngineError
 * that names the column. Dates are written by isoDateText and read by dateTimeFromStored, which
 * valueForColumn also uses to understand a date before it is written.
 */
#include "data/FieldTypes.h"

#include "data/EngineError.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace data {

// Each word given here is one that typeFromDeclaration reads back as the same type, so the two
// must change together. VARCHAR(50) comes back as Text of size 50, while TEXT without a size comes
// back as Memo.
QString declarationFor(FieldType type, int size)
{
    switch (type) {
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Byte:
        return QStringLiteral("TINYINT");
    case FieldType::Integer:
        return QStringLiteral("SMALLINT");
    case FieldType::Long:
        return QStringLiteral("INTEGER");
    case FieldType::Currency:
        return QStringLiteral("CURRENCY");
    case FieldType::Single:
        return QStringLiteral("FLOAT");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Date:
        return QStringLiteral("DATETIME");
    case FieldType::Text:
        // A size of zero or less means 255, the default that typeFromDeclaration and defaultSize
        // use as well.
        return QStringLiteral("VARCHAR(%1)").arg(size > 0 ? size : 255);
    case FieldType::LongBinary:
        return QStringLiteral("BLOB");
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    case FieldType::Guid:
        return QStringLiteral("GUID");
    }
    return QStringLiteral("TEXT");
}

FieldType typeFromDeclaration(const QString &declaration, int *size)
{
    // Takes the name and the first number in the brackets: "VARCHAR(50)" gives VARCHAR and 50,
    // "DECIMAL(10,2)" gives DECIMAL and 10. The name is matched lazily, so spaces before the
    // bracket stay out of it. Without a bracketed number the whole declaration is the name.
    static const QRegularExpression sized(QStringLiteral("^\\s*([A-Za-z ]+?)\\s*\\(\\s*(\\d+)"));
    QString name = declaration.trimmed().toUpper();
    int declaredSize = 0;
    if (const auto match = sized.match(name); match.hasMatch()) {
        name = match.captured(1);
        declaredSize = match.captured(2).toInt();
    }
    // Memo is the answer for a name that no branch below matches, an empty declaration included.
    FieldType type = FieldType::Memo;
    // The order of the tests matters: TINYINT and SMALLINT contain INT too and must be caught
    // before the test that makes Long of INTEGER or BIGINT.
    if (name == u"BOOLEAN" || name == u"BOOL" || name == u"BIT" || name == u"YESNO") {
        type = FieldType::Boolean;
    } else if (name == u"TINYINT" || name == u"BYTE") {
        type = FieldType::Byte;
    } else if (name == u"SMALLINT" || name == u"SHORT") {
        type = FieldType::Integer;
    } else if (name.contains(u"INT") || name == u"LONG" || name == u"COUNTER") {
        type = FieldType::Long;
    } else if (name == u"CURRENCY" || name == u"MONEY" || name == u"DECIMAL"
               || name == u"NUMERIC") {
        type = FieldType::Currency;
    } else if (name == u"FLOAT" || name == u"SINGLE") {
        type = FieldType::Single;
    } else if (name.contains(u"DOUB") || name == u"REAL") {
        type = FieldType::Double;
    } else if (name.startsWith(u"DATE") || name == u"TIME" || name == u"TIMESTAMP") {
        type = FieldType::Date;
    } else if (name.contains(u"CHAR") || (name == u"TEXT" && declaredSize > 0)) {
        type = FieldType::Text;
    } else if (name.contains(u"BLOB") || name == u"LONGBINARY" || name == u"IMAGE"
               || name == u"BINARY") {
        type = FieldType::LongBinary;
    } else if (name == u"GUID" || name == u"UNIQUEIDENTIFIER" || name == u"UUID") {
        type = FieldType::Guid;
    }
    // Only Text keeps the declared number: DECIMAL(10,2) becomes Currency and reports 8, not 10. A
    // caller that needs just the type may pass null.
    if (size) {
        *size
            = type == FieldType::Text ? (declaredSize > 0 ? declaredSize : 255) : defaultSize(type);
    }
    return type;
}

int defaultSize(FieldType type)
{
    // Bytes for the types of fixed width, characters for Text, and 0 for the two without a set
    // size.
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Byte:
        return 1;
    case FieldType::Integer:
        return 2;
    case FieldType::Long:
    case FieldType::Single:
        return 4;
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::Date:
        return 8;
    case FieldType::Guid:
        return 16;
    case FieldType::Text:
        return 255;
    case FieldType::LongBinary:
    case FieldType::Memo:
        return 0;
    }
    return 0;
}

QString typeName(FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
        return QStringLiteral("Boolean");
    case FieldType::Byte:
        return QStringLiteral("Byte");
    case FieldType::Integer:
        return QStringLiteral("Integer");
    case FieldType::Long:
        return QStringLiteral("Long");
    case FieldType::Currency:
        return QStringLiteral("Currency");
    case FieldType::Single:
        return QStringLiteral("Single");
    case FieldType::Double:
        return QStringLiteral("Double");
    case FieldType::Date:
        return QStringLiteral("Date");
    case FieldType::Text:
        return QStringLiteral("Text");
    case FieldType::LongBinary:
        return QStringLiteral("LongBinary");
    case FieldType::Memo:
        return QStringLiteral("Memo");
    case FieldType::Guid:
        return QStringLiteral("GUID");
    }
    return QString();
}

QString isoDateText(const QDateTime &dateTime)
{
    // Exact midnight is left out, so 5 March 2026 00:00:00 is stored as "2026-03-05".
    // dateTimeFromStored gives midnight back for such text, so the value survives the round trip.
    if (dateTime.time() == QTime(0, 0)) {
        return dateTime.date().toString(Qt::ISODate);
    }
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

// Reads `length` decimal digits at `from`; -1 when one of them is not a digit. Lists read a
// date per row, so stored dates are read without QDate's general parser.
int digitsAt(QStringView text, qsizetype from, qsizetype length)
{
    int value = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        // Only the ASCII digits count. Each one moves the earlier ones up a place: "2026" goes
        // through 2, 20, 202 and 2026. The bounds are not checked here; the caller must know that
        // the text is long enough.
        const char16_t digit = text[i].unicode();
        if (digit < u'0' || digit > u'9') {
            return -1;
        }
        value = value * 10 + (digit - u'0');
    }
    return value;
}

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", as the program stores dates.
QDateTime storedIsoDateTime(QStringView text)
{
    // The length is tested first because places 10, 13 and 16 may only be read once the text is
    // known to reach them. The next condition guards places 4 and 7 in the same way.
    const bool withTime
        = text.size() == 19 && text[10] == u' ' && text[13] == u':' && text[16] == u':';
    if ((text.size() != 10 && !withTime) || text[4] != u'-' || text[7] != u'-') {
        return QDateTime();
    }
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time = withTime
        ? QTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2))
        : QTime(0, 0);
    // A month of 13 or an hour of 25 ends here; on an invalid result dateTimeFromStored goes on to
    // Qt's own parser.
    if (!date.isValid() || !time.isValid()) {
        return QDateTime();
    }
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

QDateTime dateTimeFromStored(const QVariant &stored)
{
    // A stored date and time of day belongs to no time zone: it is read as a zone-less
    // (UTC) value, so no time of day falls into a daylight-saving gap and no zone has to
    // be looked up for every value read.
    if (stored.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dateTime = stored.toDateTime();
        // The date and clock time are relabelled, not converted: 14:30 local time becomes 14:30
        // UTC, so the user sees the hour that was entered.
        return QDateTime(dateTime.date(), dateTime.time(), Qt::UTC);
    }
    if (stored.metaType().id() == QMetaType::QDate) {
        return QDateTime(stored.toDate(), QTime(0, 0), Qt::UTC);
    }
    const QString text = stored.toString().trimmed();
    if (QDateTime iso = storedIsoDateTime(text); iso.isValid()) {
        return iso;
    }
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? QDateTime(date, QTime(0, 0), Qt::UTC) : QDateTime();
    }
    // Takes other ISO forms, such as one with a "T" between date and time. An offset at the end is
    // not applied: "2026-03-05T14:30:00+02:00" stays 14:30.
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
    return dateTime.isValid() ? QDateTime(dateTime.date(), dateTime.time(), Qt::UTC) : QDateTime();
}

namespace {

// The refusals in this file all pass through here, so each carries the column's name and code 0,
// the mark of a value the program itself turned down. It never returns, which lets callers go on
// as if the value were good.
[[noreturn]] void refuse(const FieldInfo &field, const QString &reason)
{
    throw EngineError(
        QStringLiteral("The value for column '%1' was refused: %2.").arg(field.name, reason), 0,
        field.name);
}

bool isTextValue(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString
        || value.metaType().id() == QMetaType::QByteArray
        || value.metaType().id() == QMetaType::QChar;
}

double numberOf(const FieldInfo &field, const QVariant &value, const QString &kind)
{
    bool ok = false;
    double number = 0;
    if (isTextValue(value)) {
        const QString text = value.toString().trimmed();
        // A decimal point is tried first and the default locale only after that fails. Under a
        // German locale "1,5" is read as 1.5, yet "1.500" is also 1.5 and not 1500. Blank text
        // fits neither and is refused.
        number = text.toDouble(&ok);
        if (!ok) {
            number = QLocale().toDouble(text, &ok);
        }
        if (!ok) {
            refuse(field, QStringLiteral("'%1' is not %2").arg(value.toString(), kind));
        }
    } else if (value.metaType().id() == QMetaType::Bool) {
        number = value.toBool() ? 1 : 0;
    } else {
        number = value.toDouble(&ok);
        if (!ok) {
            refuse(field, QStringLiteral("this kind of value is not %1").arg(kind));
        }
    }
    // Text such as "inf" or "nan" parses without an error, and a double may hold these already.
    // The range test in wholeNumber would let NaN pass, since comparisons with it are false.
    if (!std::isfinite(number)) {
        refuse(field, QStringLiteral("the number is not finite"));
    }
    return number;
}

QVariant wholeNumber(const FieldInfo &field, const QVariant &value, qint64 low, qint64 high)
{
    const double number = numberOf(field, value, QStringLiteral("a whole number"));
    // Halves go to the even neighbour, as in clngOf. Rounding comes before the range test: for a
    // Byte column 255.4 is stored as 255, while 255.5 becomes 256 and is refused.
    const double rounded = std::nearbyint(number);
    if (rounded < double(low) || rounded > double(high)) {
        refuse(field,
               QStringLiteral("%1 is outside the range %2 to %3 of this column")
                   .arg(QString::number(number, 'g', 15))
                   .arg(low)
                   .arg(high));
    }
    // The limits passed in are at most 32 bits wide, so the double holds the number exactly and
    // the cast cannot overflow.
    return QVariant(qint64(rounded));
}

} // namespace

QVariant valueForColumn(const FieldInfo &field, const QVariant &value)
{
    // Null is let through for every type; whether the column may be empty is not tested here.
    if (!value.isValid() || value.isNull()) {
        return QVariant();
    }
    switch (field.type) {
    case FieldType::Boolean: {
        if (isTextValue(value)) {
            const QString text = value.toString().trimmed().toLower();
            // Both 1 and -1 are read as true, but 1 is what gets stored, so true has one form in
            // the file.
            if (text == u"true" || text == u"yes" || text == u"-1" || text == u"1") {
                return QVariant(qint64(1));
            }
            if (text == u"false" || text == u"no" || text == u"0") {
                return QVariant(qint64(0));
            }
            refuse(field, QStringLiteral("'%1' is not a yes/no value").arg(value.toString()));
        }
        // Any number except 0 is true and nothing is rounded first, so -1 and 0.5 both give 1.
        // Text is stricter: "2" is refused above.
        return QVariant(qint64(numberOf(field, value, QStringLiteral("a yes/no value")) != 0));
    }
    case FieldType::Byte:
        return wholeNumber(field, value, 0, 255);
    case FieldType::Integer:
        return wholeNumber(field, value, std::numeric_limits<qint16>::min(),
                           std::numeric_limits<qint16>::max());
    case FieldType::Long:
        return wholeNumber(field, value, std::numeric_limits<qint32>::min(),
                           std::numeric_limits<qint32>::max());
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        // No rounding or narrowing takes place: a Single or Currency value is passed on with the
        // full precision of a double.
        return QVariant(numberOf(field, value, QStringLiteral("a number")));
    case FieldType::Date: {
        QDateTime dateTime;
        if (value.metaType().id() == QMetaType::QDate
            || value.metaType().id() == QMetaType::QDateTime) {
            dateTime = dateTimeFromStored(value);
        } else if (isTextValue(value)) {
            dateTime = dateTimeFromStored(value);
        }
        // A value that is neither a date nor text, such as a number, leaves dateTime invalid and
        // ends here. So does text in the shown form: "05.03.2026" has to go through dateOf first.
        if (!dateTime.isValid()) {
            refuse(field, QStringLiteral("'%1' is not a date").arg(value.toString()));
        }
        // Writing out the parsed value gives one form whatever came in: "2026-03-05T00:00:00" is
        // stored as "2026-03-05".
        return QVariant(isoDateText(dateTime));
    }
    case FieldType::Text: {
        const QString text = value.toString();
        // Text that is too long is refused, never cut. The length counts UTF-16 units, so an emoji
        // may take two or more, and a size of 0 sets no limit.
        if (field.size > 0 && text.size() > field.size) {
            refuse(field,
                   QStringLiteral("the text is %1 characters long and the column holds "
                                  "at most %2")
                       .arg(text.size())
                       .arg(field.size));
        }
        return QVariant(text);
    }
    case FieldType::Memo:
    case FieldType::Guid:
        return QVariant(value.toString());
    case FieldType::LongBinary:
        return QVariant(value.toByteArray());
    }
    return value;
}

} // namespace data
