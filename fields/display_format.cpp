// Display format. The value is first brought to eighteen significant digits N (an integer in
// the number type) with its decimal exponent D; everything after that is exact integer work.
#include "display_format.h"

#include "powers_of_ten.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace hdb {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kGeneralFormDigits = 15;
constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000ULL; // 10^18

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

// Kept significant digits: `value` has exactly `count` digits and no trailing zero, and the
// number they stand for is 0.value * 10^exponent. count == 0 means the value came to zero.
struct Digits {
    std::uint64_t value = 0;
    int count = 0;
    int exponent = 0;
};

// The decimal exponent D of ax > 0: 10^(D-1) <= ax < 10^D, judged against the nearest values
// of the powers of ten. Where ax equals such a rounded power, D may be one off; the scaling
// step below corrects that without changing any digit.
int decimalExponent(Number ax) {
    int binaryExponent = 0;
    std::frexp(ax, &binaryExponent); // ax = f * 2^e, 0.5 <= f < 1
    // floor((e - 1) * log10(2)) + 1, which is D or one less.
    int d = int(std::floor((binaryExponent - 1) * 0.30102999566398119521L)) + 1;
    if (d > kMaxPowerOfTen + 1)
        d = kMaxPowerOfTen + 1;
    while (d <= kMaxPowerOfTen && ax >= powerOfTen(d))
        ++d;
    while (d - 1 > kMinPowerOfTen && ax < powerOfTen(d - 1))
        --d;
    return d;
}

// Step 3: ax times 10^(18-D), rounded to an integer; D grows by one when N reaches 10^18.
// Precondition: ax >= 10^kMinPowerOfTen, so every scale below 10^28 is an exact power.
Digits scaleToEighteenDigits(Number ax) {
    Digits digits;
    digits.exponent = decimalExponent(ax);
    const int scale = kSignificantDigits - digits.exponent;
    Number n = scale >= 0 ? ax * powerOfTen(scale) : ax / powerOfTen(-scale);
    n = std::nearbyint(n);
    if (n >= Number(kEighteenDigits)) {
        n = std::nearbyint(n / 10);
        ++digits.exponent;
    }
    assert(n >= Number(kEighteenDigits / 10) && n < Number(kEighteenDigits) &&
           "N must hold exactly eighteen digits");
    digits.value = static_cast<std::uint64_t>(n);
    digits.count = kSignificantDigits;
    return digits;
}

// Steps 4 and 5: keeps `keep` leading digits, half-up on the next one, and drops trailing
// zeros. A carry out of the first digit leaves the single digit 1 and raises the exponent.
Digits keepLeadingDigits(Digits digits, int keep) {
    assert(digits.count == kSignificantDigits && keep <= kSignificantDigits);
    if (keep < 0)
        return {};
    std::uint64_t kept = digits.value / kIntegerPowers[kSignificantDigits - keep];
    int count = keep;
    if (keep < kSignificantDigits) {
        const std::uint64_t next =
            digits.value / kIntegerPowers[kSignificantDigits - 1 - keep] % 10;
        if (next >= 5 && ++kept == kIntegerPowers[keep]) {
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

// Writes the `count` digits of value into out.
char* writeDigits(std::uint64_t value, int count, char* out) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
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
    const std::uint64_t lead = digits.value / kIntegerPowers[digits.count - 1];
    *out++ = char('0' + lead);
    if (digits.count > 1) {
        out = writeSeparator(separator, out);
        out = writeDigits(digits.value % kIntegerPowers[digits.count - 1], digits.count - 1, out);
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
        const std::uint64_t fractionScale = kIntegerPowers[digits.count - d];
        out = writeDigits(digits.value / fractionScale, d, out);
        out = writeSeparator(format.separator, out);
        out = writeDigits(digits.value % fractionScale, digits.count - d, out);
        fractionWritten = digits.count - d;
    }
    if (format.padDecimals && format.decimals > 0) {
        if (fractionWritten == 0)
            out = writeSeparator(format.separator, out);
        out = writeRepeated('0', format.decimals - fractionWritten, out);
    }
    return out;
}

} // namespace

std::size_t formatValue(Number x, const DisplayFormat& format, char* out) {
    assert(std::isfinite(x) && "only finite values reach a field");
    assert(format.decimals >= 0 && format.decimals <= 9 && format.separator.size() <= 4);
    const Number ax = std::fabs(x);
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
