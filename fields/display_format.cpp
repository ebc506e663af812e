// Display format. The value is first brought to eighteen significant digits N (an integer in
// the number type) with its decimal exponent D; everything after that is exact integer work.
#include "fields/display_format.h"

#include "fields/number_parser.h"
#include "fields/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace hdb {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kGeneralFormDigits = 15;
constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000ULL; // 10^18

// 10^0 .. 10^18, the powers that cut digits off an eighteen-digit N.
constexpr std::uint64_t kIntegerPowers[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            kEighteenDigits};

// value / 10^M, a division by a constant, which the compiler turns into a multiplication and
// a shift. Cutting digits must never divide by a variable: a 64-bit division by a variable
// costs several times more on some processors than on others, so a machine where it is cheap
// shows no difference while another loses a good part of the format's speed.
template <std::size_t M> std::uint64_t divideByPower(std::uint64_t value) {
    return value / kIntegerPowers[M];
}

template <std::size_t... M> constexpr auto makePowerDividers(std::index_sequence<M...>) {
    return std::array<std::uint64_t (*)(std::uint64_t), sizeof...(M)>{&divideByPower<M>...};
}

// kDivideByPowerOfTen[m](value) is value / 10^m, for 0 <= m <= 18.
constexpr auto kDivideByPowerOfTen =
    makePowerDividers(std::make_index_sequence<std::size(kIntegerPowers)>());

// Kept significant digits: `value` has exactly `count` digits and no trailing zero, and the
// number they stand for is 0.value * 10^exponent. count == 0 means the value came to zero.
struct Digits {
    std::uint64_t value = 0;
    int count = 0;
    int exponent = 0;
};

// The binary exponent e of ax > 0 with ax = f * 2^e, 0.5 <= f < 1. On the hardware it is
// estimated through the double nearest ax, whose exponent bits are cheap to read; rounding may
// make it one too high, which the caller's checks against the powers of ten correct. Outside
// the double's range, and for the software type, which keeps its exponent apart, frexp answers.
int binaryExponent(Number ax) {
    using std::frexp;
    int exponent = 0;
    if constexpr (kNumberIsSoftware) {
        frexp(ax, &exponent);
        return exponent;
    }
    const double nearest = double(ax);
    if (nearest < 1e-300 || nearest > 1e300) {
        frexp(ax, &exponent);
        return exponent;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nearest, sizeof bits);
    return int(bits >> 52 & 0x7ff) - 1022;
}

// The decimal exponent D of ax > 0: 10^(D-1) <= ax < 10^D, judged against the nearest values
// of the powers of ten. Where ax equals such a rounded power, D may be one off; the scaling
// step below corrects that without changing any digit.
int decimalExponent(Number ax) {
    // floor((e - 1) * log10(2)) + 1, which is D or one less; 78913 / 2^18 is log10(2) to
    // within 2^-20, close enough over the whole exponent range for the checks below.
    int d = ((binaryExponent(ax) - 1) * 78913 >> 18) + 1;
    if (d > kMaxPowerOfTen + 1)
        d = kMaxPowerOfTen + 1;
    while (d <= kMaxPowerOfTen && ax >= powerOfTen(d))
        ++d;
    while (d - 1 > kMinPowerOfTen && ax < powerOfTen(d - 1))
        --d;
    return d;
}

// Rounds 0 <= n < 2^63 to an integer, ties to even: adding 2^63 leaves no fraction bits in the
// 64-bit significand, so the addition itself rounds. Cheaper than nearbyint's library call.
std::uint64_t roundToInteger(Number n) {
    const Number kTwoTo63 = Number(std::uint64_t{1} << 63);
    assert(n >= 0 && n < kTwoTo63 && "only eighteen-digit values are rounded here");
    const Number rounded = (n + kTwoTo63) - kTwoTo63;
    return std::uint64_t(std::int64_t(rounded));
}

// ax times 10^(18-D), rounded to the integer N; D grows by one when N reaches 10^18.
// Precondition: ax >= 10^kMinPowerOfTen, so every scale below 10^28 is an exact power.
Digits scaleToEighteenDigits(Number ax) {
    Digits digits;
    digits.exponent = decimalExponent(ax);
    const int scale = kSignificantDigits - digits.exponent;
    const Number scaled = scale >= 0 ? ax * powerOfTen(scale) : ax / powerOfTen(-scale);
    std::uint64_t n = roundToInteger(scaled);
    if (n >= kEighteenDigits) {
        n = roundToInteger(Number(n) / 10);
        ++digits.exponent;
    }
    assert(n >= kEighteenDigits / 10 && n < kEighteenDigits && "N must hold eighteen digits");
    digits.value = n;
    digits.count = kSignificantDigits;
    return digits;
}

// Keeps `keep` leading digits, half-up on the next one, and drops trailing zeros. A carry out of
// the first digit leaves the single digit 1 and raises the exponent.
Digits keepLeadingDigits(Digits digits, int keep) {
    assert(digits.count == kSignificantDigits && keep <= kSignificantDigits);
    if (keep < 0)
        return {};
    std::uint64_t kept = digits.value;
    int count = keep;
    if (keep < kSignificantDigits) {
        // One division gives the kept digits and the next one.
        const std::uint64_t keptAndNext =
            kDivideByPowerOfTen[kSignificantDigits - 1 - keep](digits.value);
        kept = keptAndNext / 10;
        if (keptAndNext % 10 >= 5 && ++kept == kIntegerPowers[keep]) {
            kept = 1;
            count = 1;
            ++digits.exponent;
        }
    }
    while (count > 0 && kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    if (count == 0)
        return {};
    digits.value = kept;
    digits.count = count;
    return digits;
}

// "00" to "99": two digits per division when writing.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

// Writes the `count` digits of value into out.
char* writeDigits(std::uint64_t value, int count, char* out) {
    int i = count;
    for (; i >= 2; i -= 2) {
        std::memcpy(out + i - 2, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (i == 1)
        out[0] = char('0' + value % 10);
    return out + count;
}

char* writeRepeated(char c, int count, char* out) {
    for (int i = 0; i < count; ++i)
        *out++ = c;
    return out;
}

char* writeSeparator(std::string_view separator, char* out) {
    for (char c : separator)
        *out++ = c;
    return out;
}

char* writeExponent(int exponent, char* out) {
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    char reversed[8];
    int length = 0;
    do {
        reversed[length++] = char('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (length > 0)
        *out++ = reversed[--length];
    return out;
}

// 6E19, -3.1536E25: the first digit, the others after the separator, "E", D - 1.
char* writeGeneralForm(const Digits& digits, std::string_view separator, char* out) {
    char text[kSignificantDigits] = {};
    writeDigits(digits.value, digits.count, text);
    *out++ = text[0];
    if (digits.count > 1) {
        out = writeSeparator(separator, out);
        out = std::copy(text + 1, text + digits.count, out);
    }
    *out++ = 'E';
    return writeExponent(digits.exponent - 1, out);
}

// The integer part (the first D digits, padded with zeros, or "0"), then the separator and
// the remaining digits behind -D zeros; padded to `decimals` decimals when asked.
char* writeFixedForm(const Digits& digits, const DisplayFormat& format, char* out) {
    const int d = digits.exponent;
    int fractionWritten = 0;
    if (d <= 0) {
        *out++ = '0';
        if (digits.count > 0) {
            out = writeSeparator(format.separator, out);
            out = writeRepeated('0', -d, out);
            out = writeDigits(digits.value, digits.count, out);
            fractionWritten = -d + digits.count;
        }
    } else if (digits.count <= d) {
        out = writeDigits(digits.value, digits.count, out);
        out = writeRepeated('0', d - digits.count, out);
    } else {
        char text[kSignificantDigits];
        writeDigits(digits.value, digits.count, text);
        out = std::copy(text, text + d, out);
        out = writeSeparator(format.separator, out);
        out = std::copy(text + d, text + digits.count, out);
        fractionWritten = digits.count - d;
    }
    if (format.padDecimals && format.decimals > 0) {
        if (fractionWritten == 0)
            out = writeSeparator(format.separator, out);
        out = writeRepeated('0', format.decimals - fractionWritten, out);
    }
    return out;
}

// Eighteen significant digits of any finite ax > 0, however small. Below the powers of ten the
// display format compares against, ax is first brought up by about as many decimal places as
// its binary exponent says (in two steps for the smallest values, whose scale lies beyond the
// largest power), and the exponent taken back down afterwards.
Digits eighteenDigitsOf(Number ax) {
    if (ax >= powerOfTen(kMinPowerOfTen))
        return scaleToEighteenDigits(ax);
    using std::frexp;
    int binary = 0;
    frexp(ax, &binary); // 2^(binary-1) <= ax < 2^binary
    const int raise = ((1 - binary) * 78913 >> 18) + 1;
    const int half = raise / 2;
    Digits digits = scaleToEighteenDigits(ax * powerOfTen(half) * powerOfTen(raise - half));
    digits.exponent -= raise;
    return digits;
}

// x's sign, then its kept digits in the fixed or the exponent form.
std::string signedText(Number x, const Digits& kept, bool exponentForm,
                       std::string_view separator) {
    char buffer[kMaxFormattedLength];
    char* const end = exponentForm
                          ? writeGeneralForm(kept, separator, buffer)
                          : writeFixedForm(kept, DisplayFormat{.separator = separator}, buffer);
    std::string text;
    if (x < 0)
        text += '-';
    return text.append(buffer, end);
}

} // namespace

std::string formatSignificant(Number x, int digits, std::string_view separator) {
    using std::fabs;
    assert(digits >= 1 && digits <= kMostSignificantDigits);
    const Number ax = fabs(x);
    if (ax == 0)
        return "0";
    const Digits kept = keepLeadingDigits(eighteenDigitsOf(ax), digits);
    const int exponent = kept.exponent - 1; // of the first digit
    return signedText(x, kept, exponent < -5 || exponent >= digits, separator);
}

std::string formatAnswer(Number x, std::string_view separator) {
    using std::fabs;
    constexpr int kExponentFormDigits = 10;
    // Nine decimals are off by at most half the ninth decimal (or half the eighteenth digit),
    // which misleads only below a millionth; the general form keeps fifteen digits.
    const std::string shown = formatValue(x, DisplayFormat{.separator = separator});
    const Number ax = fabs(x);
    if (ax >= powerOfTen(-6))
        return shown;
    const ParseResult back = parseNumber(shown, separator);
    if (back && fabs(back.value - x) * 1000 <= ax)
        return shown;
    return signedText(x, keepLeadingDigits(eighteenDigitsOf(ax), kExponentFormDigits), true,
                      separator);
}

std::size_t formatValue(Number x, const DisplayFormat& format, char* out) {
    using std::fabs, std::isfinite;
    assert(isfinite(x) && "only finite values reach a field");
    assert(format.decimals >= 0 && format.decimals <= 9 && format.separator.size() <= 4);
    const Number ax = fabs(x);
    Digits kept;
    bool general = false;
    if (ax >= powerOfTen(-format.decimals - 1)) {
        const Digits eighteen = scaleToEighteenDigits(ax);
        general = eighteen.exponent > kSignificantDigits;
        kept = general ? keepLeadingDigits(eighteen, kGeneralFormDigits)
                       : keepLeadingDigits(eighteen, std::min(kSignificantDigits,
                                                              eighteen.exponent + format.decimals));
    }
    char* const start = out;
    if (kept.count > 0 && x < 0)
        *out++ = '-';
    if (general)
        out = writeGeneralForm(kept, format.separator, out);
    else
        out = writeFixedForm(kept, format, out);
    return std::size_t(out - start);
}

std::string formatValue(Number x, const DisplayFormat& format) {
    char buffer[kMaxFormattedLength];
    return std::string(buffer, formatValue(x, format, buffer));
}

} // namespace hdb
