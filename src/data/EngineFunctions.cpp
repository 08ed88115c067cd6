#include "data/EngineFunctions.h"

#include <QtGlobal>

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

} // namespace data
