#pragma once

namespace data {

// The functions that the program's query texts may call besides the engine's own, made
// available on every connection the program opens (see Dialect::wholeNumber for the SQL that
// calls them):
//
//   Clng(x)  x as a 32-bit whole number, rounded half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
//            a text is read as the number it spells. NULL when x is null, not a number, or
//            outside the 32-bit range, so such a value equals nothing.

// Clng of a double, as the SQL function computes it; false when the value has no 32-bit
// whole number.
bool clngOf(double value, int *result);

} // namespace data
