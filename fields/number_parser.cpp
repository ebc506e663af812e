// Number parser. Kept as a straight left-to-right scan: the rules of what is accepted are
// the program's own (not strtold's), and the digits must round exactly as described.
#include "number_parser.h"

#include "conversion_error.h"
#include "powers_of_ten.h"

#include <cmath>

namespace hdb {
namespace {

// An exponent digit is taken only while the exponent read so far is below this.
constexpr int kExponentDigitLimit = 500;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

ParseResult fail(ParseError error) {
    return {0, error};
}

// Multiplies or divides by 10^|power|; 0 stays 0 whatever the power.
Number scaleByPowerOfTen(Number digits, long long power) {
    if (digits == 0)
        return 0;
    if (power >= 0)
        return digits * powerOfTen(power > kMaxPowerOfTen ? kMaxPowerOfTen + 1 : int(power));
    const long long magnitude = -power;
    return digits / powerOfTen(magnitude > kMaxPowerOfTen ? kMaxPowerOfTen + 1 : int(magnitude));
}

} // namespace

ParseResult parseNumber(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    Number digits = 0;
    bool tookCharacter = false;
    while (i < end && isDigit(text[i])) {
        digits = digits * 10;
        digits = digits + (text[i] - '0');
        tookCharacter = true;
        ++i;
    }
    long long fractionDigits = 0;
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        tookCharacter = true;
        while (i < end && isDigit(text[i])) {
            digits = digits * 10;
            digits = digits + (text[i] - '0');
            ++fractionDigits;
            ++i;
        }
    }
    if (!tookCharacter)
        return fail(ParseError::noDigits);

    int exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < end && isDigit(text[i]) && exponent < kExponentDigitLimit) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        return fail(ParseError::trailingCharacters);

    if (!std::isfinite(digits))
        return fail(ParseError::outOfRange);
    const Number value = scaleByPowerOfTen(digits, exponent - fractionDigits);
    if (!std::isfinite(value))
        return fail(ParseError::outOfRange);
    return {negative ? -value : value, ParseError::none};
}

Number parseNumberOrThrow(std::string_view text, std::string_view separator) {
    const ParseResult result = parseNumber(text, separator);
    if (!result)
        throw ConversionError(text);
    return result.value;
}

} // namespace hdb
