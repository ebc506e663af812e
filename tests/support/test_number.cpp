#include "tests/support/test_number.h"

#include "fields/number_bits.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>

namespace hdb::testing {
namespace {

constexpr int kBias = 16383;
constexpr std::uint16_t kSpecialExponent = 0x7FFF;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// `scaled` rounded to an integer, to nearest with ties to even. It lies below 2^64, so the
// integer part fits; its fraction is exact in long double, being a tail of its own bits.
std::uint64_t roundToInteger(long double scaled, bool* carriedOut) {
    std::uint64_t whole = static_cast<std::uint64_t>(scaled);
    const long double fraction = scaled - static_cast<long double>(whole);
    *carriedOut = false;
    if (fraction > 0.5L || (fraction == 0.5L && (whole & 1) != 0)) {
        ++whole;
        *carriedOut = whole == 0;
    }
    return whole;
}

} // namespace

Number fromLongDouble(long double x) {
    const bool negative = std::signbit(x);
    if (std::isnan(x))
        return numberFromBits({true, kSpecialExponent, kTopBit | kTopBit >> 1});
    if (std::isinf(x))
        return numberFromBits({negative, kSpecialExponent, kTopBit});
    if (x == 0)
        return numberFromBits({negative, 0, 0});
    int exponent = 0;
    // |x| = fraction * 2^exponent, 0.5 <= fraction < 1; the biased exponent of the result is
    // exponent - 1 + kBias, and below 1 the value is subnormal, whose last bit is 2^-16445.
    const long double fraction = std::frexp(std::fabs(x), &exponent);
    int biased = exponent - 1 + kBias;
    const int bitsKept = biased >= 1 ? 64 : 64 - (1 - biased);
    if (bitsKept < 0)
        return numberFromBits({negative, 0, 0});
    bool carriedOut = false;
    std::uint64_t significand = roundToInteger(std::ldexp(fraction, bitsKept), &carriedOut);
    if (biased < 1) {
        // A subnormal that rounds up to 2^63 has become the smallest normal value.
        biased = (significand & kTopBit) != 0 ? 1 : 0;
    } else if (carriedOut) {
        significand = kTopBit;
        ++biased;
    }
    if (biased >= kSpecialExponent)
        return numberFromBits({negative, kSpecialExponent, kTopBit});
    return numberFromBits({negative, std::uint16_t(biased), significand});
}

// For x >= 0 the encodings (exponent, significand) of consecutive values are consecutive
// integers, once a normal significand's stored leading bit is set aside: counting up from
// 0x7FFF...F of the subnormals reaches 2^63 with exponent 1, the smallest normal value.
Number nextAbove(Number x) {
    NumberBits bits = bitsOf(x);
    if (++bits.significand == 0) {
        bits.significand = kTopBit;
        ++bits.biasedExponent;
    } else if (bits.biasedExponent == 0 && bits.significand == kTopBit) {
        bits.biasedExponent = 1;
    }
    return numberFromBits(bits);
}

Number nextBelow(Number x) {
    NumberBits bits = bitsOf(x);
    if (bits.significand == 0)
        return x;
    if (bits.significand == kTopBit && bits.biasedExponent > 0) {
        --bits.biasedExponent;
        bits.significand = bits.biasedExponent > 0 ? ~std::uint64_t{0} : kTopBit - 1;
    } else {
        --bits.significand;
    }
    return numberFromBits(bits);
}

long double toLongDouble(Number x) {
    const NumberBits bits = bitsOf(x);
    const long double sign = bits.negative ? -1.0L : 1.0L;
    if (bits.biasedExponent == kSpecialExponent) {
        if (bits.significand != kTopBit)
            return std::numeric_limits<long double>::quiet_NaN();
        return sign * std::numeric_limits<long double>::infinity();
    }
    const int exponent = (bits.biasedExponent == 0 ? 1 : bits.biasedExponent) - kBias - 63;
    return sign * std::ldexp(static_cast<long double>(bits.significand), exponent);
}

} // namespace hdb::testing

#if !HENGDUBAO_HARDWARE_NUMBER
std::ostream& hdb::operator<<(std::ostream& out, const ExtendedFloat& x) {
    const NumberBits bits = bitsOf(x);
    const auto flags = out.flags();
    out << std::setprecision(21) << testing::toLongDouble(x) << " [" << (bits.negative ? "-" : "+")
        << std::hex << std::uppercase << bits.biasedExponent << ":" << bits.significand << "]";
    out.flags(flags);
    return out;
}
#endif
