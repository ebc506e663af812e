// The software extended type. Each operation forms its exact result as a 64-bit significand
// and a 64-bit word of the bits below it, then rounds once in roundAndPack.
#include "fields/extended_float.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <utility>

namespace hdb {
namespace detail {

Wide portableProduct(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow32 = 0xFFFF'FFFF;
    const std::uint64_t aLow = a & kLow32, aHigh = a >> 32;
    const std::uint64_t bLow = b & kLow32, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    // Bits 32..63 of the product gather three terms below 2^32 each, so their sum cannot
    // overflow; what it holds above 32 bits is the carry into the high word. The high word's
    // sum is the product's upper half, below 2^64, so it cannot overflow either.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kLow32) + (lowHigh & kLow32);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kLow32)};
}

Wide product(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    __extension__ using Uint128 = unsigned __int128;
    const Uint128 p = Uint128(a) * b;
    return {std::uint64_t(p >> 64), std::uint64_t(p)};
#else
    return portableProduct(a, b);
#endif
}

// The long division of Hacker's Delight (divlu) in base 2^32, with d already normalized. Each
// quotient digit is first estimated from the leading digits alone, q = (two leading digits of
// the remainder) / (d's leading digit); with d's top bit set that estimate is at most two
// above the true digit (Knuth's Theorem B). Since d has only two digits, the test against its
// second one is exact: q * d exceeds the partial remainder exactly when q * dLow > rest * 2^32
// + next, so lowering q while it holds leaves the true digit, and no correction follows the
// subtraction. Once rest reaches 2^32 the test cannot hold any more, and the loop stops.
QuotientRemainder portableQuotient(Wide n, std::uint64_t d) {
    assert((d & (std::uint64_t{1} << 63)) != 0 && n.high < d);
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t dHigh = d >> 32, dLow = d & (kBase - 1);
    const std::uint64_t nLowHigh = n.low >> 32, nLowLow = n.low & (kBase - 1);

    // One quotient digit of (remainder * 2^32 + next) / d, where remainder < d; the products
    // below stay under 2^64 because the digit is checked against kBase first.
    auto digit = [&](std::uint64_t remainder, std::uint64_t next) {
        std::uint64_t q = remainder / dHigh;
        std::uint64_t rest = remainder - q * dHigh;
        while (q >= kBase || q * dLow > rest * kBase + next) {
            --q;
            rest += dHigh;
            if (rest >= kBase)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digit(n.high, nLowHigh);
    // Taken modulo 2^64: the true value is below d.
    const std::uint64_t middle = n.high * kBase + nLowHigh - q1 * d;
    const std::uint64_t q0 = digit(middle, nLowLow);
    return {q1 * kBase + q0, middle * kBase + nLowLow - q0 * d};
}

QuotientRemainder quotient(Wide n, std::uint64_t d) {
#ifdef __SIZEOF_INT128__
    __extension__ using Uint128 = unsigned __int128;
    const Uint128 numerator = (Uint128(n.high) << 64) | n.low;
    // The quotient fits 64 bits, so libgcc and compiler-rt take their one-division path.
    const auto q = std::uint64_t(numerator / d);
    return {q, n.low - q * d};
#else
    return portableQuotient(n, d);
#endif
}

} // namespace detail

namespace {

using detail::Wide;

constexpr std::uint64_t kTopBit = ExtendedFloat::kTopBit;
constexpr int kBias = ExtendedFloat::kBias;
constexpr std::uint16_t kSpecial = ExtendedFloat::kSpecialExponent;

// A finite non-zero value as significand * 2^(exponent - 63) with the significand's top bit
// set, subnormals included: the exponent is not bounded by the format here.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

bool isNaN(const ExtendedFloat& x) {
    return x.biasedExponent() == kSpecial && x.significand() != kTopBit;
}
bool isInfinite(const ExtendedFloat& x) {
    return x.biasedExponent() == kSpecial && x.significand() == kTopBit;
}
bool isZero(const ExtendedFloat& x) {
    return x.biasedExponent() == 0 && x.significand() == 0;
}

// Precondition: x finite and not zero.
Unpacked unpack(const ExtendedFloat& x) {
    assert(isfinite(x) && !isZero(x) && "only finite non-zero values unpack");
    if (x.biasedExponent() != 0)
        return {x.signBit(), x.biasedExponent() - kBias, x.significand()};
    // A subnormal has the exponent of the smallest normal and leading zeros to shift out.
    const int zeros = std::countl_zero(x.significand());
    return {x.signBit(), 1 - kBias - zeros, x.significand() << zeros};
}

// w / 2^n with every bit shifted out ORed into the lowest bit ("jamming"). The lowest bit of
// `low` lies far below the rounding bit (bit 63 of `low`), so keeping only whether anything
// non-zero was lost there is all that rounding needs. Precondition: n >= 1.
Wide shiftRightJam(Wide w, int n) {
    assert(n >= 1);
    if (n >= 128)
        return {0, (w.high | w.low) != 0};
    if (n >= 64) {
        const std::uint64_t lost = (n == 64 ? 0 : w.high << (128 - n)) | w.low;
        return {0, (n == 64 ? w.high : w.high >> (n - 64)) | (lost != 0)};
    }
    const bool lost = (w.low << (64 - n)) != 0;
    return {w.high >> n, (w.high << (64 - n)) | (w.low >> n) | lost};
}

// Round to nearest, ties to even, on the kept word and the word below it: up when the bits
// below exceed half a unit, or equal it exactly and the kept word is odd, so that the tie
// goes to the neighbour whose last bit is 0. A jammed low bit makes `below` exceed kTopBit
// whenever the exact rest lies above the half, and only then.
bool roundsUp(std::uint64_t kept, std::uint64_t below) {
    return below > kTopBit || (below == kTopBit && (kept & 1) != 0);
}

// A NaN as the hardware's functions give it back: the same, with its quiet bit set.
ExtendedFloat quieted(const ExtendedFloat& x) {
    return ExtendedFloat::fromBits(x.signBit(), x.biasedExponent(), x.significand() | kTopBit >> 1);
}

ExtendedFloat zero(bool negative) {
    return ExtendedFloat::fromBits(negative, 0, 0);
}

// The value nearest to (w.high + w.low / 2^64) * 2^(exponent - 63), for w.high with its top
// bit set and a jammed w.low. Below the normal range the word pair is first shifted to the
// subnormals' fixed last bit 2^-16445, so the one rounding happens at the bit the format keeps
// there; the subnormal significand may round up to 2^63, which is the smallest normal.
ExtendedFloat roundAndPack(bool negative, int exponent, Wide w) {
    assert((w.high & kTopBit) != 0 && "the significand must be normalized");
    int biased = exponent + kBias;
    if (biased <= 0) {
        w = shiftRightJam(w, 1 - biased);
        biased = 0;
    }
    std::uint64_t kept = w.high;
    if (roundsUp(kept, w.low)) {
        ++kept;
        if (kept == 0) { // 2^64 - 1 rounded up: the carry makes a new leading bit
            kept = kTopBit;
            ++biased;
        }
    }
    if (biased == 0 && (kept & kTopBit) != 0)
        biased = 1;
    // Judged after rounding: the halfway point above the largest finite value is infinite.
    if (biased >= kSpecial)
        return ExtendedFloat::infinity(negative);
    return ExtendedFloat::fromBits(negative, std::uint16_t(biased), kept);
}

bool magnitudeBelow(const Unpacked& a, const Unpacked& b) {
    return a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand);
}

// a + b for finite non-zero operands of any signs.
ExtendedFloat addFinite(Unpacked a, Unpacked b) {
    if (magnitudeBelow(a, b))
        std::swap(a, b);
    const int distance = a.exponent - b.exponent;
    const Wide smaller =
        distance == 0 ? Wide{b.significand, 0} : shiftRightJam({b.significand, 0}, distance);
    if (a.negative == b.negative) {
        Wide sum{a.significand + smaller.high, smaller.low};
        if (sum.high >= a.significand)
            return roundAndPack(a.negative, a.exponent, sum);
        // The carry is the new leading bit: shift it in, jamming the bit that falls off.
        sum = shiftRightJam(sum, 1);
        sum.high |= kTopBit;
        return roundAndPack(a.negative, a.exponent + 1, sum);
    }
    // |a| >= |b|, so the difference is not negative. A jammed bit exists only when distance
    // > 64, and then at most one leading bit cancels. Subtracting the jammed operand instead of
    // the exact one moves the difference by less than one unit of the low word, to an odd
    // number of units, while every rounding point after a one-bit normalization is a multiple
    // of 2^62 units: no rounding point lies between the two, so the rounding is the same, and
    // the odd last bit still says that the result is inexact.
    const Wide difference{a.significand - smaller.high - (smaller.low != 0), 0 - smaller.low};
    if (difference == Wide{})
        return zero(false); // exact cancellation is +0 when rounding to nearest
    const int zeros = difference.high != 0 ? std::countl_zero(difference.high)
                                           : 64 + std::countl_zero(difference.low);
    Wide normalized = difference;
    if (zeros >= 64) {
        normalized = {difference.low << (zeros - 64), 0};
    } else if (zeros > 0) {
        normalized = {(difference.high << zeros) | (difference.low >> (64 - zeros)),
                      difference.low << zeros};
    }
    return roundAndPack(a.negative, a.exponent - zeros, normalized);
}

// a + b; a - b is a + (-b).
ExtendedFloat add(const ExtendedFloat& a, const ExtendedFloat& b) {
    if (isNaN(a) || isNaN(b))
        return ExtendedFloat::quietNaN();
    if (isInfinite(a) || isInfinite(b)) {
        if (isInfinite(a) && isInfinite(b) && a.signBit() != b.signBit())
            return ExtendedFloat::quietNaN();
        return isInfinite(a) ? a : b;
    }
    if (isZero(b))
        return isZero(a) ? zero(a.signBit() && b.signBit()) : a;
    if (isZero(a))
        return b;
    return addFinite(unpack(a), unpack(b));
}

// The quotient of two normalized significands, a / b, or 2a / b when `doubled` (for a < b),
// so that it lies in [1, 2): 64 quotient bits, then the rounding bit and a jammed bit for a
// non-zero remainder. The 64 bits are floor(a * 2^63 / b) (a * 2^64 when doubled), one
// 128-by-64-bit division whose quotient fits, since the numerator's high word stays below b.
// The remainder r < b then says the rest: the rest is at least half a unit when 2r >= b, and
// exactly half when 2r == b; compared as r >= b - r, so that 2r cannot overflow.
Wide divideSignificands(std::uint64_t a, std::uint64_t b, bool doubled) {
    assert((b & kTopBit) != 0 && (doubled ? a < b : a >= b));
    const Wide numerator = doubled ? Wide{a, 0} : Wide{a >> 1, a << 63};
    const auto [quotient, remainder] = detail::quotient(numerator, b);
    const bool half = remainder >= b - remainder;
    const bool rest = half ? remainder != b - remainder : remainder != 0;
    return {quotient, (half ? kTopBit : 0) | rest};
}

} // namespace

ExtendedFloat ExtendedFloat::fromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0)
        return {};
    const int zeros = std::countl_zero(magnitude);
    return fromBits(negative, std::uint16_t(kBias + 63 - zeros), magnitude << zeros);
}

ExtendedFloat ExtendedFloat::operator-() const {
    ExtendedFloat x = *this;
    x.negative_ = !negative_;
    return x;
}

ExtendedFloat operator+(const ExtendedFloat& a, const ExtendedFloat& b) {
    return add(a, b);
}

ExtendedFloat operator-(const ExtendedFloat& a, const ExtendedFloat& b) {
    return add(a, -b);
}

ExtendedFloat operator*(const ExtendedFloat& a, const ExtendedFloat& b) {
    const bool negative = a.signBit() != b.signBit();
    if (isNaN(a) || isNaN(b))
        return ExtendedFloat::quietNaN();
    if (isInfinite(a) || isInfinite(b)) {
        if (isZero(a) || isZero(b))
            return ExtendedFloat::quietNaN();
        return ExtendedFloat::infinity(negative);
    }
    if (isZero(a) || isZero(b))
        return zero(negative);
    const Unpacked x = unpack(a), y = unpack(b);
    // Two significands in [2^63, 2^64) give a product in [2^126, 2^128): exact in 128 bits,
    // with its leading bit at 127 or 126.
    const Wide p = detail::product(x.significand, y.significand);
    if ((p.high & kTopBit) != 0)
        return roundAndPack(negative, x.exponent + y.exponent + 1, p);
    return roundAndPack(negative, x.exponent + y.exponent,
                        {(p.high << 1) | (p.low >> 63), p.low << 1});
}

ExtendedFloat operator/(const ExtendedFloat& a, const ExtendedFloat& b) {
    const bool negative = a.signBit() != b.signBit();
    if (isNaN(a) || isNaN(b) || (isInfinite(a) && isInfinite(b)) || (isZero(a) && isZero(b)))
        return ExtendedFloat::quietNaN();
    if (isInfinite(a) || isZero(b))
        return ExtendedFloat::infinity(negative);
    if (isInfinite(b) || isZero(a))
        return zero(negative);
    const Unpacked x = unpack(a), y = unpack(b);
    const bool doubled = x.significand < y.significand;
    return roundAndPack(negative, x.exponent - y.exponent - doubled,
                        divideSignificands(x.significand, y.significand, doubled));
}

std::partial_ordering operator<=>(const ExtendedFloat& a, const ExtendedFloat& b) {
    if (isNaN(a) || isNaN(b))
        return std::partial_ordering::unordered;
    if (isZero(a) && isZero(b))
        return std::partial_ordering::equivalent;
    if (a.signBit() != b.signBit())
        return a.signBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Within one sign the encodings order as the magnitudes do: the exponent field first
    // (subnormals and zero have 0, infinity the largest), then the significand.
    // Compared field by field: the libc++ of Debian's emscripten has no <=> for std::pair.
    const std::strong_ordering ordering = a.exponent_ != b.exponent_
                                              ? a.exponent_ <=> b.exponent_
                                              : a.significand_ <=> b.significand_;
    return a.signBit() ? 0 <=> ordering : ordering;
}

std::int64_t ExtendedFloat::toInt64() const {
    constexpr auto kIndefinite = std::numeric_limits<std::int64_t>::min();
    if (isNaN(*this) || isInfinite(*this)) {
        assert(false && "only finite values convert to integers");
        return kIndefinite;
    }
    if (isZero(*this) || exponent_ < kBias)
        return 0; // |x| < 1
    const int exponent = exponent_ - kBias;
    if (exponent >= 63) {
        // Only -2^63 lies in range here; its magnitude is not an int64_t.
        assert(negative_ && exponent == 63 && significand_ == kTopBit && "beyond int64_t");
        return kIndefinite;
    }
    // Shifting out the bits below the binary point truncates toward zero.
    const auto magnitude = std::int64_t(significand_ >> (63 - exponent));
    return negative_ ? -magnitude : magnitude;
}

std::uint64_t ExtendedFloat::toUint64() const {
    constexpr std::uint64_t kIndefinite = kTopBit;
    if (isNaN(*this) || isInfinite(*this)) {
        assert(false && "only finite values convert to integers");
        return kIndefinite;
    }
    if (isZero(*this) || exponent_ < kBias)
        return 0; // |x| < 1, negative ones included
    const int exponent = exponent_ - kBias;
    if (negative_ || exponent > 63) {
        assert(false && "beyond uint64_t");
        return kIndefinite;
    }
    return significand_ >> (63 - exponent);
}

namespace {

// The double's encoding, copied rather than std::bit_cast, which the libc++ of Debian's
// emscripten lacks.
double doubleFromEncoding(std::uint64_t encoding) {
    double result;
    std::memcpy(&result, &encoding, sizeof result);
    return result;
}

} // namespace

double ExtendedFloat::toDouble() const {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (isNaN(*this)) {
        // The payload's leading 52 bits below the integer bit, with the quiet bit set.
        constexpr std::uint64_t kExponentField = std::uint64_t{0x7FF} << 52;
        constexpr std::uint64_t kQuiet = std::uint64_t{1} << 51;
        const std::uint64_t payload = (significand_ >> 11) & ((std::uint64_t{1} << 52) - 1);
        return doubleFromEncoding((negative_ ? kTopBit : 0) | kExponentField | kQuiet | payload);
    }
    if (isInfinite(*this))
        return negative_ ? -kInfinity : kInfinity;
    if (isZero(*this))
        return negative_ ? -0.0 : 0.0;
    const Unpacked x = unpack(*this);
    constexpr int kDoubleBias = 1023, kDroppedBits = 64 - 53;
    int biased = x.exponent + kDoubleBias;
    if (biased >= 2047)
        return negative_ ? -kInfinity : kInfinity;
    // Keep 53 bits, fewer below the normal range where double's last bit is fixed at 2^-1074.
    int shift = kDroppedBits;
    if (biased <= 0) {
        shift += 1 - biased;
        biased = 0;
    }
    const Wide w = shiftRightJam({x.significand, 0}, shift);
    const std::uint64_t kept = w.high + roundsUp(w.high, w.low);
    // A normal significand carries its leading bit into the exponent field, so adding it to
    // (biased - 1) << 52 gives the encoding, and a carry out of the 53 bits raises the
    // exponent by itself, up to infinity's pattern. A subnormal has field 0 and no leading bit,
    // and one that rounds up to 2^52 becomes the smallest normal the same way.
    const std::uint64_t field = biased == 0 ? 0 : std::uint64_t(biased - 1) << 52;
    const std::uint64_t sign = negative_ ? kTopBit : 0;
    return doubleFromEncoding(sign | (field + kept));
}

ExtendedFloat fabs(const ExtendedFloat& x) {
    ExtendedFloat y = x;
    y.negative_ = false;
    return y;
}

ExtendedFloat floor(const ExtendedFloat& x) {
    if (isNaN(x))
        return quieted(x);
    if (!isfinite(x) || isZero(x) || x.exponent_ >= kBias + 63)
        return x;            // from 2^63 on every value is an integer
    if (x.exponent_ < kBias) // |x| < 1
        return x.negative_ ? ExtendedFloat(-1) : zero(false);
    const int fractionBits = 63 - (x.exponent_ - kBias);
    std::uint64_t whole = x.significand_ >> fractionBits;
    // A negative value with a fraction lies above the next lower integer: one more in
    // magnitude. `whole` is below 2^63, so adding one cannot overflow.
    const bool fraction = (x.significand_ << (64 - fractionBits)) != 0;
    if (x.negative_ && fraction)
        ++whole;
    const ExtendedFloat magnitude(whole);
    return x.negative_ ? -magnitude : magnitude;
}

ExtendedFloat frexp(const ExtendedFloat& x, int* exponent) {
    *exponent = 0;
    if (isNaN(x))
        return quieted(x);
    if (!isfinite(x) || isZero(x))
        return x;
    const Unpacked u = unpack(x);
    *exponent = u.exponent + 1;
    // The normalized significand with the exponent of [0.5, 1): subnormals come out normal.
    return ExtendedFloat::fromBits(u.negative, kBias - 1, u.significand);
}

} // namespace hdb
