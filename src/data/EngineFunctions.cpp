/*
 * Adds the SQL function Clng to a connection and offers its rounding to C++ callers too. In clng,
 * whole numbers are only checked for range, floating ones go through clngOf, and whatever neither
 * accepts becomes NULL instead of an error.
 */
#include "data/EngineFunctions.h"

#include <QtGlobal>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace data {

bool clngOf(double value, int *result)
{
    if (!std::isfinite(value)) {
        return false;
    }
    // The default rounding mode rounds halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding and before the cast, which would be undefined outside it:
    // 2147483647.4 becomes 2147483647 and passes, 2147483647.5 becomes 2147483648 and fails.
    if (rounded < double(std::numeric_limits<qint32>::min())
        || rounded > double(std::numeric_limits<qint32>::max())) {
        return false;
    }
    *result = int(rounded);
    return true;
}

namespace {

void clng(sqlite3_context *context, int, sqlite3_value **arguments)
{
    sqlite3_value *argument = arguments[0];
    // A text that spells a number is read as that number; any other text stays text.
    const int type = sqlite3_value_numeric_type(argument);
    double value = 0;
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 whole = sqlite3_value_int64(argument);
        if (whole < std::numeric_limits<qint32>::min()
            || whole > std::numeric_limits<qint32>::max()) {
            sqlite3_result_null(context);
            return;
        }
        sqlite3_result_int(context, int(whole));
        return;
    }
    if (type != SQLITE_FLOAT) {
        sqlite3_result_null(context);
        return;
    }
    value = sqlite3_value_double(argument);
    int result = 0;
    if (!clngOf(value, &result)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, result);
}

} // namespace

void registerEngineFunctions(sqlite3 *db)
{
    // The flags promise SQLite that equal arguments give equal results and that a call has no side
    // effects, so clng must stay free of state.
    sqlite3_create_function_v2(db, "Clng", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, clng, nullptr, nullptr, nullptr);
}

} // namespace data
