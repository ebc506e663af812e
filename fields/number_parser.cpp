// Number parser. Kept as a straight left-to-right scan: the rules of what is accepted are
// the program's own (not strtold's), and the digits must round exactly as described.
#include "fields/number_parser.h"

#include "fields/conversion_error.h"
#include "fields/powers_of_ten.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace hdb {
namespace {

// An exponent digit is taken only while the exponent read so far is below this.
constexpr int kExponentDigitLimit = 500;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Eight ASCII characters read as one little-endian word: are they all digits?
bool eightDigits(std::uint64_t chunk) {
    return (((chunk + 0x4646464646464646) | (chunk - 0x3030303030303030)) & 0x8080808080808080) ==
           0;
}

// The value of eight ASCII digits read as one little-endian word, by three multiplications
// that combine pairs, then quads, then the two halves (the technique of fast_float).
std::uint32_t eightDigitsValue(std::uint64_t chunk) {
    chunk = (chunk & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    chunk = (chunk & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    return std::uint32_t((chunk & 0x0000FFFF0000FFFF) * 42949672960001 >> 32);
}

// The largest value that another eight digits keep below 2^64.
constexpr std::uint64_t kMaxBeforeEight = (~0ULL - 99999999) / 100000000;

// Takes whole runs of eight digits that start at text[i] into `value`, as value * 10^8 + chunk,
// while the result stays below 2^64; returns the index after the last run taken.
std::size_t takeEightDigitRuns(std::string_view text, std::size_t i, std::uint64_t& value) {
    std::uint64_t chunk = 0;
    while (value <= kMaxBeforeEight && text.size() - i >= 8 &&
           (std::memcpy(&chunk, text.data() + i, 8), eightDigits(chunk))) {
        value = value * 100000000 + eightDigitsValue(chunk);
        i += 8;
    }
    return i;
}

// Digits accumulate as value * 10 + digit, each operation rounded in the number type. While
// the value stays below 2^64 every step is exact, so an integer keeps it, eight digits at a
// time where it can: the same value, faster. Past that the number type takes over.
class DigitAccumulator {
  public:
    // Takes the run of digits that starts at text[i]; returns the index after it.
    std::size_t takeDigits(std::string_view text, std::size_t i) {
        for (;;) {
            if (exact_)
                i = takeEightDigitRuns(text, i, value_);
            if (i == text.size() || !isDigit(text[i]))
                return i;
            take(unsigned(text[i] - '0'));
            ++i;
        }
    }
    Number value() const { return exact_ ? Number(value_) : rounded_; }
    // The value is an exact integer below 2^64.
    bool isExact() const { return exact_; }

  private:
    // The largest value that another digit keeps below 2^64.
    static constexpr std::uint64_t kMaxBeforeDigit = (~0ULL - 9) / 10;

    void take(unsigned digit) {
        if (exact_ && value_ <= kMaxBeforeDigit) {
            value_ = value_ * 10 + digit;
            return;
        }
        if (exact_)
            rounded_ = Number(value_);
        exact_ = false;
        rounded_ = rounded_ * 10;
        rounded_ = rounded_ + digit;
    }

    std::uint64_t value_ = 0;
    bool exact_ = true;
    Number rounded_ = 0;
};

ParseResult fail(ParseError error) {
    return {0, error};
}

bool startsWithSeparator(std::string_view text, std::size_t i, std::string_view separator) {
    if (separator.size() == 1) // the usual case, without a call to memcmp
        return i < text.size() && text[i] == separator[0];
    return !separator.empty() && text.substr(i).starts_with(separator);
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

// The usual field text: digits, perhaps a one-byte separator and more digits, nineteen digits
// at most and nothing else. Its value is the same as the general path's (an exact integer
// divided once by an exact power of ten), in a tight loop; false sends the text that way.
bool parsePlainDecimal(std::string_view text, std::string_view separator, Number& value) {
    constexpr std::size_t kMaxPlainDigits = 19; // 10^19 - 1 < 2^64: the digits stay exact
    if (separator.size() != 1 || text.size() > kMaxPlainDigits + 1)
        return false;
    std::uint64_t digits = 0; // may wrap for twenty digits, which are then sent away
    std::size_t i = 0;
    auto takeRun = [&] {
        i = takeEightDigitRuns(text, i, digits);
        while (i < text.size() && isDigit(text[i]))
            digits = digits * 10 + unsigned(text[i++] - '0');
    };
    takeRun();
    std::size_t fractionDigits = 0;
    const bool hasSeparator = i < text.size() && text[i] == separator[0];
    if (hasSeparator) {
        const std::size_t fractionStart = ++i;
        takeRun();
        fractionDigits = i - fractionStart;
    }
    const std::size_t digitCount = hasSeparator ? i - 1 : i;
    if (i != text.size() || digitCount == 0 || digitCount > kMaxPlainDigits)
        return false;
    value = fractionDigits ? Number(digits) / powerOfTen(int(fractionDigits)) : Number(digits);
    return true;
}

// The exponent that starts at text[i] ("e5", "E-12", "e+3", a bare "E" reads as 0), or 0 when
// text[i] is no 'E' or 'e'. A digit is taken only while the exponent read so far is below
// kExponentDigitLimit, so "1e5000" leaves its last digit for the caller to reject. Moves i past
// what it took.
int takeExponent(std::string_view text, std::size_t& i) {
    if (i >= text.size() || (text[i] != 'E' && text[i] != 'e'))
        return 0;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int exponent = 0;
    while (i < text.size() && isDigit(text[i]) && exponent < kExponentDigitLimit) {
        exponent = exponent * 10 + (text[i] - '0');
        ++i;
    }
    return negative ? -exponent : exponent;
}

} // namespace

ParseResult parseNumber(std::string_view text, std::string_view separator) {
    if (Number plain = 0; parsePlainDecimal(text, separator, plain))
        return {plain, ParseError::none};
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    DigitAccumulator accumulator;
    const std::size_t integerStart = i;
    i = accumulator.takeDigits(text, i);
    bool tookCharacter = i != integerStart;
    long long fractionDigits = 0;
    if (startsWithSeparator(text, i, separator)) {
        i += separator.size();
        tookCharacter = true;
        const std::size_t fractionStart = i;
        i = accumulator.takeDigits(text, i);
        fractionDigits = static_cast<long long>(i - fractionStart);
    }
    if (!tookCharacter)
        return fail(ParseError::noDigits);

    const int exponent = takeExponent(text, i);
    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        return fail(ParseError::trailingCharacters);

    using std::isfinite;
    const Number digits = accumulator.value();
    const long long power = exponent - fractionDigits;
    // Fewer than twenty digits scaled by an exact power cannot leave the range: no checks.
    const bool inRange =
        accumulator.isExact() && power >= -kMaxExactPowerOfTen && power <= kMaxExactPowerOfTen;
    if (!inRange && !isfinite(digits))
        return fail(ParseError::outOfRange);
    const Number value = power == 0 ? digits : scaleByPowerOfTen(digits, power);
    if (!inRange && !isfinite(value))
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
