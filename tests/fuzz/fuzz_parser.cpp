// Fuzz target for the number parser: any bytes as a field text, read with "." and with a
// second separator that the first byte chooses ("," or the two-byte Arabic decimal separator).
#include "fields/conversion_error.h"
#include "fields/number_parser.h"
#include "tests/fuzz/fuzz_check.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using hdb::Number;
using hdb::ParseError;
using hdb::ParseResult;
using hdb::fuzz::fail;
using hdb::fuzz::quoted;
using hdb::fuzz::shown;

// Texts up to this length are also read by strtold: with so few digits the fraction and
// exponent keep every power of ten the parser needs inside the table.
constexpr std::size_t kReferenceLength = 64;
// Below this the parser may give 0 where strtold gives a subnormal: the power of ten it
// divides by lies beyond the number type. Nothing that small survives the display format.
constexpr Number kSmallestCompared = 1e-4900L;

bool isKnownError(ParseError error) {
    switch (error) {
    case ParseError::none:
    case ParseError::noDigits:
    case ParseError::trailingCharacters:
    case ParseError::outOfRange:
        return true;
    }
    return false;
}

bool sameNumber(Number a, Number b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

std::string describe(const ParseResult& result) {
    if (result)
        return "value " + shown(result.value);
    return "error " + std::to_string(int(result.error));
}

// parseNumber, with what every result must satisfy, and parseNumberOrThrow agreeing with it.
ParseResult checkedParse(std::string_view text, std::string_view separator) {
    const ParseResult result = hdb::parseNumber(text, separator);
    const std::string where = quoted(text) + " with separator " + quoted(separator);
    if (!isKnownError(result.error))
        fail("parseNumber(" + where +
             ") gave an error outside ParseError: " + std::to_string(int(result.error)));
    if (result && !std::isfinite(result.value))
        fail("parseNumber(" + where +
             ") accepted a value that is not finite: " + shown(result.value));
    try {
        const Number value = hdb::parseNumberOrThrow(text, separator);
        if (!result)
            fail("parseNumberOrThrow(" + where + ") returned " + shown(value) +
                 " but parseNumber rejects it");
        if (!sameNumber(value, result.value))
            fail("parseNumberOrThrow(" + where + ") returned " + shown(value) +
                 " but parseNumber " + shown(result.value));
    } catch (const hdb::ConversionError& error) {
        if (result)
            fail("parseNumberOrThrow(" + where + ") threw but parseNumber accepts it");
        // what() ends at the first NUL of the text, so compare up to there.
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        if (std::string_view(error.what()) != std::string_view(expected.c_str()))
            fail("parseNumberOrThrow(" + where + ") threw the message " + quoted(error.what()));
    }
    return result;
}

// A text read with "." must read the same once every "." is replaced by another separator,
// read with that separator. Only when the text does not already hold that separator: then
// the separator's occurrences in the new text are exactly the full stops of the old one.
void checkSeparatorSwap(std::string_view text, const ParseResult& withStop,
                        std::string_view separator) {
    if (text.find(separator) != std::string_view::npos)
        return;
    std::string swapped;
    for (char c : text) {
        if (c == '.')
            swapped += separator;
        else
            swapped += c;
    }
    const ParseResult result = checkedParse(swapped, separator);
    if (result.error != withStop.error || (result && !sameNumber(result.value, withStop.value)))
        fail(quoted(text) + " with \".\" gives " + describe(withStop) + " but " + quoted(swapped) +
             " with " + quoted(separator) + " gives " + describe(result));
}

// A short text the parser accepts must come within the digits' rounding of strtold's value.
// Every digit costs at most one rounding, the power of ten and the scaling one each, and
// every rounding is at most one unit in the last place (LDBL_EPSILON relative).
void checkAgainstStrtold(std::string_view text, const ParseResult& result) {
    if (!result || text.size() > kReferenceLength)
        return;
    // Accepted texts hold no NUL, so the copy ends where the text does. strtold reads the
    // same grammar in the C locale, except that it stops before an "E" with no digits and
    // reads a lone "." as nothing at all, which give the same value.
    const std::string copy(text);
    const Number reference = std::strtold(copy.c_str(), nullptr);
    if (std::fabs(reference) < kSmallestCompared && std::fabs(result.value) < kSmallestCompared)
        return;
    const Number tolerance = Number(text.size() + 4) * LDBL_EPSILON * std::fabs(reference);
    if (!(std::fabs(result.value - reference) <= tolerance))
        fail("parseNumber(" + quoted(text) + ") gives " + shown(result.value) + " but strtold " +
             shown(reference));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view separator = (data[0] & 1) ? "\xD9\xAB" : ",";
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const ParseResult withStop = checkedParse(text, ".");
    checkAgainstStrtold(text, withStop);
    checkSeparatorSwap(text, withStop, separator);
    checkedParse(text, separator);
    return 0;
}
