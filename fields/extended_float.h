// A software number with exactly the x87 80-bit extended format's values and rounding, so the
// core can compute the same digits with compilers whose long double is another format.
#pragma once

#include <cassert>
#include <compare>
#include <concepts>
#include <cstdint>

namespace hdb {

// Sign, 15-bit biased exponent and 64-bit significand whose leading bit is stored, as in the
// x87 register format. +, -, * and / round the exact result once to nearest, ties to even,
// at 64 bits; results below 2^-16382 are subnormal, those of at most half of 2^-16445 go to
// zero (exactly half is a tie, which goes to the even zero), and results of 2^16384 or more
// after rounding are infinite, all as on the hardware with its default control word. A NaN
// is produced only by an invalid operation (inf - inf, 0 * inf, 0 / 0, inf / inf) and has the
// hardware's default pattern; NaN operands of +, -, * and / give that same NaN, where the
// hardware passes an operand's payload on: nothing in the core looks at a NaN's payload.
class ExtendedFloat {
  public:
    // The biased exponent of infinities and NaNs; finite values lie below it.
    static constexpr std::uint16_t kSpecialExponent = 0x7FFF;
    // The exponent bias: 1.0 has the biased exponent 16383.
    static constexpr int kBias = 16383;
    // The significand's leading bit, which the format stores.
    static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

    // Positive zero.
    constexpr ExtendedFloat() = default;
    // Every integer of up to 64 bits is exact: the significand holds 64 bits.
    template <std::integral T>
    ExtendedFloat(T n) : ExtendedFloat(fromInteger(isNegative(n), magnitudeOf(n))) {}

    // The value whose encoding has these fields. The encoding must be one the hardware
    // produces: a biased exponent of 1..0x7FFE with the significand's top bit set (normal),
    // 0 with it clear (zero, subnormal), or 0x7FFF with it set (infinity, NaN).
    // Constant-evaluated, so tables of values are ready before any dynamic initialiser runs.
    static constexpr ExtendedFloat fromBits(bool negative, std::uint16_t biasedExponent,
                                            std::uint64_t significand) {
        assert(biasedExponent <= kSpecialExponent);
        assert(((significand & kTopBit) != 0) == (biasedExponent != 0) &&
               "unnormals and pseudo-denormals are not values of the type");
        ExtendedFloat x;
        x.negative_ = negative;
        x.exponent_ = biasedExponent;
        x.significand_ = significand;
        return x;
    }
    static constexpr ExtendedFloat infinity(bool negative = false) {
        return fromBits(negative, kSpecialExponent, kTopBit);
    }
    // The x87 "indefinite": negative, significand 0xC000000000000000.
    static constexpr ExtendedFloat quietNaN() {
        return fromBits(true, kSpecialExponent, kTopBit | kTopBit >> 1);
    }

    constexpr bool signBit() const { return negative_; }
    constexpr std::uint16_t biasedExponent() const { return exponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    ExtendedFloat operator-() const;
    friend ExtendedFloat operator+(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator-(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator*(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator/(const ExtendedFloat& a, const ExtendedFloat& b);

    // As for long double: -0 == +0, and a NaN is unordered with everything, itself included.
    friend bool operator==(const ExtendedFloat& a, const ExtendedFloat& b) {
        return (a <=> b) == 0;
    }
    friend std::partial_ordering operator<=>(const ExtendedFloat& a, const ExtendedFloat& b);

    // Truncation toward zero, as C++'s conversions: 2.9 -> 2, -2.9 -> -2. The value must lie
    // in the target's range after truncation: outside it C++ leaves the result undefined, and
    // so does this, asserting where asserts are on. Without asserts both return
    // 0x8000000000000000, the x87's "integer indefinite", which is what the hardware's
    // conversion to int64_t gives too; GCC's conversion to uint64_t gives other values there.
    std::int64_t toInt64() const;
    std::uint64_t toUint64() const;
    template <std::integral T>
    requires(sizeof(T) == 8) explicit operator T() const {
        if constexpr (std::signed_integral<T>)
            return T(toInt64());
        else
            return T(toUint64());
    }
    // Rounded to nearest, ties to even, with double's subnormals and its overflow to infinity.
    // A NaN keeps its sign and the leading bits of its payload, and comes out quiet, as the
    // hardware's conversion gives it.
    double toDouble() const;
    explicit operator double() const { return toDouble(); }

    friend ExtendedFloat fabs(const ExtendedFloat& x);
    // The largest integer not above x: floor(-0.5) -> -1, floor(-0.0) -> -0; x itself when it
    // is an integer already or infinite; a NaN comes out quiet, as from the hardware.
    friend ExtendedFloat floor(const ExtendedFloat& x);
    friend bool isfinite(const ExtendedFloat& x) { return x.exponent_ != kSpecialExponent; }
    // x = fraction * 2^*exponent with 0.5 <= |fraction| < 1; for 0 and infinities the fraction
    // is x and *exponent is 0, for a NaN the quiet NaN of x, as an x87 operation gives it
    // (and glibc's frexpl; MinGW's returns a signalling NaN as it is). frexp(12) -> 0.75, 4.
    friend ExtendedFloat frexp(const ExtendedFloat& x, int* exponent);

  private:
    static ExtendedFloat fromInteger(bool negative, std::uint64_t magnitude);
    template <std::integral T> static constexpr bool isNegative(T n) {
        if constexpr (std::signed_integral<T>)
            return n < 0;
        else
            return false;
    }
    template <std::integral T> static constexpr std::uint64_t magnitudeOf(T n) {
        // Negated as unsigned, so the most negative value has no signed overflow.
        const auto bits = static_cast<std::uint64_t>(n);
        return isNegative(n) ? 0 - bits : bits;
    }

    bool negative_ = false;
    std::uint16_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

namespace detail {
// A 128-bit unsigned integer as two words.
struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend bool operator==(const Wide&, const Wide&) = default;
};
// a * b from four 32-bit partial products, for compilers without a 128-bit integer; exposed so
// that tests can hold it against the compiler's product where it has one.
Wide portableProduct(std::uint64_t a, std::uint64_t b);
// a * b: through unsigned __int128 where the compiler has it, else portableProduct.
Wide product(std::uint64_t a, std::uint64_t b);

struct QuotientRemainder {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    friend bool operator==(const QuotientRemainder&, const QuotientRemainder&) = default;
};
// n / d for n.high < d and d's top bit set, so that the quotient fits 64 bits: from two
// divisions by d's upper 32 bits, each estimate lowered by at most two, for compilers without
// a 128-bit integer; exposed so that tests can hold it against the compiler's quotient.
QuotientRemainder portableQuotient(Wide n, std::uint64_t d);
// n / d as above: through unsigned __int128 where the compiler has it (on x86-64 one divq),
// else portableQuotient.
QuotientRemainder quotient(Wide n, std::uint64_t d);
} // namespace detail

} // namespace hdb
