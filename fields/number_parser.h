// The number parser: field text to value, read left to right.
//
// Accepted: optional blanks, an optional sign, digits, an optional decimal separator with more
// digits, an optional exponent, optional blanks. With "." as separator:
//   "5" -> 5, "5." -> 5, ".5" -> 0.5, "." -> 0, "007" -> 7, " 12 " -> 12, "-3" -> -3,
//   "+3" -> 3, "1e3" -> 1000, "1E" -> 1, "6E19" -> 6e19.
// Rejected: "", "..", "1.2.3", "-", "e5", "1,5", "1 2", "1e5000" (an exponent digit is only
// taken while the exponent read so far is below 500), and any value beyond the number type.
#pragma once

#include "fields/number.h"

#include <string_view>

namespace hdb {

enum class ParseError {
    none,
    // Neither the integer part nor the fraction took a character (empty text, "-", "e5").
    noDigits,
    // Something other than blanks follows the number ("..", "1,5", "1 2", "1e5000").
    trailingCharacters,
    // The digits or the scaled value do not fit the number type.
    outOfRange,
};

struct ParseResult {
    Number value = 0;
    ParseError error = ParseError::none;

    explicit operator bool() const { return error == ParseError::none; }
};

// Parses UTF-8 `text` with `separator` (one character, UTF-8) as the decimal separator.
// The digits accumulate as value * 10 + digit, each operation rounded; the result is that
// value times 10^(exponent - fraction digits), by one multiplication or division.
ParseResult parseNumber(std::string_view text, std::string_view separator);

// parseNumber, raising ConversionError with the text when it is rejected.
Number parseNumberOrThrow(std::string_view text, std::string_view separator);

} // namespace hdb
