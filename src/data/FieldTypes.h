#pragma once

#include "data/DateText.h"

#include <QString>
#include <QVariant>

namespace data {

// The engine's field type codes. The numbers are those the table definition tools print and
// that stored schema change files name, so they must not change.
enum class FieldType {
    Boolean = 1,
    Byte = 2,
    Integer = 3, // 16-bit signed
    Long = 4, // 32-bit signed
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10, // with a size
    LongBinary = 11,
    Memo = 12,
    Guid = 15,
};

// Field attribute bit for a counter column (the engine assigns its value).
constexpr int AutoIncrementField = 0x10;

struct FieldInfo
{
    QString name;
    FieldType type = FieldType::Memo;
    int size = 0; // characters for Text, bytes for the numeric types, 0 for long data
    int attributes = 0;
    bool notNull = false;
    bool primaryKey = false;
};

// Each engine type is declared in SQLite under exactly one type name, chosen so that SQLite's
// column affinity keeps the kind of value stored (memos keep TEXT affinity, dates are ISO
// text that NUMERIC affinity leaves alone, whole numbers get INTEGER affinity).
QString declarationFor(FieldType type, int size = 0);
// The engine type of a declared SQLite type name (any SQLite file, not only ours).
FieldType typeFromDeclaration(const QString &declaration, int *size = nullptr);
// The storage size the type reports (as the table definition tools print it).
int defaultSize(FieldType type);
QString typeName(FieldType type);

// Converts a value for storage in a column of the given type, refusing what does not fit:
// text in a number, date or yes/no column, a whole number outside the type's range, a text
// longer than the column allows. The error names the column.
QVariant valueForColumn(const FieldInfo &field, const QVariant &value);

// Dates travel as ISO text ("YYYY-MM-DD", with " HH:MM:SS" when a time of day belongs).
QString isoDateText(const QDateTime &dateTime);
// A stored date read back as a zone-less QDateTime (invalid when the text is not a date).
QDateTime dateTimeFromStored(const QVariant &stored);

} // namespace data
