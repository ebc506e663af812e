// The display format "0.#########": the only way a computed value is ever written into a field.
//
// At most `decimals` decimals and eighteen significant digits, half-up on the last kept digit,
// trailing zeros and a trailing separator dropped, "0" for anything that comes to zero, and the
// general form (fifteen significant digits and an exponent) from 10^18 on. With nine decimals:
//   300 -> "300", 1/12 -> "0.083333333", 0.0000000005 -> "0.000000001",
//   0.0000000004 -> "0", -160/9 -> "-17.777777778",
//   5/3 * 10^16 -> "16666666666666666.7", 6e19 / 31536000 -> "1902587519025.87519",
//   6e19 -> "6E19", 3.1536e25 -> "3.1536E25".
// With two decimals padded with zeros (the date-span calculator's "0.00"):
//   7 -> "7.00", 99.93 -> "99.93", -0.001 -> "0.00", -5 -> "-5.00".
#pragma once

#include "fields/number.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hdb {

struct DisplayFormat {
    int decimals = 9;                 // 0 to 9
    bool padDecimals = false;         // "0.00": always exactly `decimals` decimals
    std::string_view separator = "."; // one character, UTF-8
};

// Longest text formatValue writes, for separators of up to four bytes.
inline constexpr std::size_t kMaxFormattedLength = 48;

// Writes x into out (no terminating NUL) and returns the length written. x must be finite.
std::size_t formatValue(Number x, const DisplayFormat& format, char* out);

std::string formatValue(Number x, const DisplayFormat& format);

// The most significant digits an answer is ever written with.
inline constexpr int kMostSignificantDigits = 18;

// `digits` significant digits (1 to 18) of x, half up, trailing zeros dropped; fixed where the
// exponent of its first digit lies from -5 to digits - 1, else the first digit, the others
// after the separator, "E" and the exponent. With four digits:
//   1234.5 -> "1235", 0.000123456 -> "0.0001235", 123456 -> "1.235E5", 1e-15 -> "1E-15".
std::string formatSignificant(Number x, int digits, std::string_view separator = ".");

// An answer converted at the units' true sizes: the display format with nine decimals, unless
// that text is off from x by more than a thousandth of x; then ten significant digits with an
// exponent: 0.3048 -> "0.3048", 1e-15 -> "1E-15", 1.602176634e-19 -> "1.602176634E-19",
// -2.5e-12 -> "-2.5E-12". So a value that is not zero never reads 0.
std::string formatAnswer(Number x, std::string_view separator = ".");

} // namespace hdb
