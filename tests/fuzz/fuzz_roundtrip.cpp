// Fuzz target for the display format and its way back through the parser: every formatted
// text has the format's shape, reads back close to the value, and formats again to itself.
#include "fields/display_format.h"
#include "fields/number_parser.h"
#include "tests/fuzz/fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using hdb::DisplayFormat;
using hdb::Number;
using hdb::fuzz::fail;
using hdb::fuzz::quoted;
using hdb::fuzz::shown;

constexpr int kMaxSignificantDigits = 18;
constexpr int kGeneralFormDigits = 15;
// The general form starts where the value comes to 10^18 at eighteen digits.
constexpr Number kGeneralFormFrom = 999999999999999999.5L;
constexpr int kPowerNudgeLimit = 16;
constexpr std::string_view kOtherSeparators[] = {",", "\xD9\xAB"};

// The first input byte chooses how the rest becomes a value, by its remainder mod 3:
//   0 ('r'): the next ten bytes as the 80-bit value, with the integer bit made canonical;
//   1 ('p'): d * 10^n moved by a few units in the last place, where the format's rounding
//            decisions lie (5E-10, 999999999999999999.5, 10^4932);
//   2 ('t'): the rest as a text read with ".".
// NaN and infinity never reach a field, so they give no value.
std::optional<Number> rawValue(const std::uint8_t* bytes, std::size_t size) {
    unsigned char image[sizeof(Number)] = {};
    std::memcpy(image, bytes, size < 10 ? size : 10);
    const unsigned exponent = (image[8] | unsigned(image[9]) << 8) & 0x7fff;
    if (exponent == 0x7fff)
        return std::nullopt;
    // The x87 format stores the leading significand bit; other settings are invalid operands.
    if (exponent != 0)
        image[7] |= 0x80;
    else
        image[7] &= 0x7f;
    Number x;
    std::memcpy(&x, image, sizeof x);
    return x;
}

std::optional<Number> nearPowerOfTen(const std::uint8_t* bytes, std::size_t size) {
    std::uint8_t b[5] = {};
    std::memcpy(b, bytes, size < 5 ? size : 5);
    const int n = int((b[0] | b[1] << 8) % (4932 + 13)) - 12;
    const int leading = b[2] % 9 + 1;
    const int nudge = int(std::int8_t(b[3])) % (kPowerNudgeLimit + 1);
    char literal[32];
    std::snprintf(literal, sizeof literal, "%s%de%d", (b[4] & 1) ? "-" : "", leading, n);
    Number x = std::strtold(literal, nullptr);
    for (int i = 0; i < std::abs(nudge); ++i)
        x = std::nextafter(x, nudge < 0 ? -HUGE_VALL : HUGE_VALL);
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

std::optional<Number> valueFrom(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return std::nullopt;
    switch (data[0] % 3) {
    case 0:
        return rawValue(data + 1, size - 1);
    case 1:
        return nearPowerOfTen(data + 1, size - 1);
    default: {
        const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
        const hdb::ParseResult parsed = hdb::parseNumber(text, ".");
        if (!parsed)
            return std::nullopt;
        return parsed.value;
    }
    }
}

std::string describe(Number x, const DisplayFormat& format) {
    return "formatValue(" + shown(x) + ", {" + std::to_string(format.decimals) +
           (format.padDecimals ? ", padded, " : ", ") + quoted(format.separator) + "})";
}

// Formats into a heap buffer of exactly kMaxFormattedLength bytes, so that AddressSanitizer
// sees any write past the promised length; the std::string overload must agree.
std::string formatted(Number x, const DisplayFormat& format) {
    const auto buffer = std::make_unique<char[]>(hdb::kMaxFormattedLength);
    const std::size_t length = hdb::formatValue(x, format, buffer.get());
    if (length == 0 || length > hdb::kMaxFormattedLength)
        fail(describe(x, format) + " wrote " + std::to_string(length) + " characters");
    std::string text(buffer.get(), length);
    if (hdb::formatValue(x, format) != text)
        fail(describe(x, format) + " wrote " + quoted(text) + " but the string overload " +
             quoted(hdb::formatValue(x, format)));
    return text;
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "1.23456789012345E300": one digit, the others after the separator without trailing
// zeros, at most fifteen in all, and "E" with the exponent, which is at least 18.
std::string generalFormFault(std::string_view body, Number x, const DisplayFormat& format) {
    const std::size_t e = body.find('E');
    std::string_view mantissa = body.substr(0, e);
    const std::string_view exponent = body.substr(e + 1);
    if (!(std::fabs(x) >= kGeneralFormFrom))
        return "general form below 10^18";
    if (!isDigits(exponent) || exponent[0] == '0' || exponent.size() > 4 ||
        std::atoi(std::string(exponent).c_str()) < kMaxSignificantDigits)
        return "exponent of the general form";
    if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
        return "first digit of the general form";
    if (mantissa.size() == 1)
        return "";
    mantissa.remove_prefix(1);
    if (!mantissa.starts_with(format.separator))
        return "separator of the general form";
    mantissa.remove_prefix(format.separator.size());
    if (!isDigits(mantissa) || mantissa.back() == '0' ||
        mantissa.size() + 1 > std::size_t(kGeneralFormDigits))
        return "digits of the general form";
    return "";
}

// "17.777777778", "0.000000001", "0", "7.00": an integer part without leading zeros, at
// most `decimals` decimals (exactly that many when padded, else no trailing zero), no
// trailing separator, at most eighteen significant digits.
std::string fixedFormFault(std::string_view body, Number x, const DisplayFormat& format) {
    const std::size_t point = body.find(format.separator);
    const std::string_view integer = body.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? "" : body.substr(point + format.separator.size());
    if (!isDigits(integer) || (integer.size() > 1 && integer[0] == '0'))
        return "integer part";
    if (point != std::string_view::npos && !isDigits(fraction))
        return "fraction";
    if (format.padDecimals && format.decimals > 0 ? fraction.size() != std::size_t(format.decimals)
                                                  : fraction.size() > std::size_t(format.decimals))
        return "number of decimals";
    if (!format.padDecimals && !fraction.empty() && fraction.back() == '0')
        return "trailing zero";
    if (std::fabs(x) >= kGeneralFormFrom)
        return "fixed form from 10^18 on";
    std::string digits = std::string(integer) + std::string(fraction);
    digits.erase(0, digits.find_first_not_of('0'));
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.size() > std::size_t(kMaxSignificantDigits))
        return "more than eighteen significant digits";
    return "";
}

void checkShape(const std::string& text, Number x, const DisplayFormat& format) {
    std::string_view body = text;
    const bool negative = body.starts_with('-');
    if (negative)
        body.remove_prefix(1);
    std::string fault;
    if (body.find('E') != std::string_view::npos)
        fault = generalFormFault(body, x, format);
    else
        fault = fixedFormFault(body, x, format);
    if (fault.empty() && negative && body.find_first_of("123456789") == std::string_view::npos)
        fault = "minus sign on zero";
    if (fault.empty() && negative != (x < 0) && body.find_first_of("123456789") != body.npos)
        fault = "sign";
    if (!fault.empty())
        fail(describe(x, format) + " wrote " + quoted(text) + ": wrong " + fault);
}

// The text stands for x rounded to `decimals` decimals after x was rounded to eighteen
// significant digits (fifteen in the general form), read back with one rounding per digit.
void checkCloseness(const std::string& text, Number x, Number back, const DisplayFormat& format) {
    const Number ax = std::fabs(x);
    Number tolerance;
    if (text.find('E') != std::string::npos)
        tolerance = 1e-14L * ax;
    else
        tolerance = 0.5L * std::pow(10.0L, -format.decimals) * (1 + 1e-12L) + 1e-17L * ax;
    if (!(std::fabs(back - x) <= tolerance))
        fail(describe(x, format) + " wrote " + quoted(text) + ", which reads back as " +
             shown(back));
}

void checkFormat(Number x, const DisplayFormat& format) {
    const std::string text = formatted(x, format);
    checkShape(text, x, format);
    const hdb::ParseResult back = hdb::parseNumber(text, format.separator);
    if (!back)
        fail(describe(x, format) + " wrote " + quoted(text) + ", which the parser rejects (error " +
             std::to_string(int(back.error)) + ")");
    checkCloseness(text, x, back.value, format);
    const std::string again = formatted(back.value, format);
    if (again != text)
        fail(describe(x, format) + " wrote " + quoted(text) + ", which reads back as " +
             shown(back.value) + " and formats again as " + quoted(again));

    for (std::string_view separator : kOtherSeparators) {
        DisplayFormat other = format;
        other.separator = separator;
        std::string expected = text;
        if (const std::size_t point = expected.find('.'); point != std::string::npos)
            expected.replace(point, 1, separator);
        const std::string written = formatted(x, other);
        if (written != expected)
            fail(describe(x, other) + " wrote " + quoted(written) + " but with \".\" " +
                 quoted(text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Number> x = valueFrom(data, size);
    if (!x)
        return 0;
    checkFormat(*x, DisplayFormat{.decimals = 9, .padDecimals = false, .separator = "."});
    checkFormat(*x, DisplayFormat{.decimals = 2, .padDecimals = true, .separator = "."});
    return 0;
}
