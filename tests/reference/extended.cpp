// The exact model of the extended type. Rounding is done on integers: the bits below the last
// kept one, and whether anything non-zero lies beyond them, decide the direction.
#include "tests/reference/extended.h"

#include "fields/number_bits.h"
#include "tests/support/test_number.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace hdb::reference {
namespace {

// Quotients are taken to this many bits: the 64 kept ones, the rounding bit, and one more so
// that a non-zero remainder can only stand below the rounding bit.
constexpr long kQuotientBits = kSignificandBits + 2;
constexpr long kBias = 16383;
constexpr std::uint16_t kSpecialExponent = 0x7FFF;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// GMP reports one digit for zero, so zero gets its own case; a positive n then lies in
// [2^(length-1), 2^length).
long bitLength(const mpz_class& n) {
    return n == 0 ? 0 : long(mpz_sizeinbase(n.get_mpz_t(), 2));
}

} // namespace

mpz_class integerFrom(std::uint64_t n) {
    mpz_class z;
    // One word of eight bytes in the machine's own byte order, with no unused bits; the order
    // argument has no effect on a single word.
    mpz_import(z.get_mpz_t(), 1, -1, sizeof n, 0, 0, &n);
    return z;
}

std::uint64_t toUint64(const mpz_class& n) {
    assert(n >= 0 && bitLength(n) <= 64);
    // mpz_export writes no word at all for zero, so this initial value is the result in that case.
    std::uint64_t value = 0;
    mpz_export(&value, nullptr, -1, sizeof value, 0, 0, n.get_mpz_t());
    return value;
}

// The reference points into the cache, and a later call with a larger n may reallocate it. Copy
// the value before asking for another power, as exactPowerOfTen does.
const mpz_class& integerPowerOfTen(long n) {
    assert(n >= 0);
    static std::vector<mpz_class> cache; // 0 where not computed yet
    if (std::size_t(n) >= cache.size())
        cache.resize(std::size_t(n) + 1);
    mpz_class& power = cache[std::size_t(n)];
    if (power == 0)
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return power;
}

mpq_class exactPowerOfTen(long n) {
    // A numerator of 1 shares no factor with the denominator, so the fraction is already in the
    // lowest terms that GMP's rational arithmetic requires.
    return n >= 0 ? mpq_class(integerPowerOfTen(n)) : mpq_class(1, integerPowerOfTen(-n));
}

Extended::Extended(std::uint64_t whole) {
    *this = round(false, integerFrom(whole), 0, false);
}

Extended Extended::infinity(bool negative) {
    Extended x;
    x.kind_ = Kind::infinite;
    x.negative_ = negative;
    return x;
}

Extended Extended::notANumber() {
    Extended x;
    x.kind_ = Kind::notANumber;
    return x;
}

// Every finite result passes through here. Example of ties with exponent 0: 2^64 + 1 drops one
// bit, a 1 with nothing beyond it, and the kept 2^63 is even, so the result is 2^64. For 2^64 + 3
// the kept 2^63 + 1 is odd and goes up, giving 2^64 + 4.
Extended Extended::round(bool negative, mpz_class significand, long exponent, bool sticky) {
    assert(significand >= 0);
    Extended x;
    x.negative_ = negative;
    if (significand == 0) {
        assert(!sticky && "a sticky remainder needs kept bits above it");
        return x;
    }
    // The last kept bit has weight 2^quantum: 63 bits below the leading one, but never below
    // the smallest subnormal.
    const long leading = bitLength(significand) - 1 + exponent;
    const long quantum = std::max(leading - (kSignificandBits - 1), kQuantumExponent);
    const long dropped = quantum - exponent;
    if (dropped > 0) {
        const auto roundingBit = mp_bitcnt_t(dropped - 1);
        const bool up = mpz_tstbit(significand.get_mpz_t(), roundingBit) != 0;
        // The lowest set bit lies below the rounding bit exactly when something non-zero was
        // dropped beneath it. The significand is not zero here, so the scan finds a bit.
        const bool beyond = sticky || mpz_scan1(significand.get_mpz_t(), 0) < roundingBit;
        mpz_fdiv_q_2exp(significand.get_mpz_t(), significand.get_mpz_t(), mp_bitcnt_t(dropped));
        // The parity tested is that of the last kept bit, so the shift must come first. A carry
        // out of 64 ones gives 2^64, which needs no special case: its zeros are stripped below.
        if (up && (beyond || mpz_odd_p(significand.get_mpz_t())))
            ++significand;
        exponent = quantum;
    } else {
        assert(!sticky && "a sticky remainder needs a rounding bit above it");
    }
    // Tiny values can lose every bit: 2^-16446 is a tie with the even 0 and ends here as a signed
    // zero, while 3 * 2^-16447 rounds up to the smallest subnormal.
    if (significand == 0)
        return x;
    // Overflow is judged after rounding, so the halfway point above the largest finite
    // value (whose significand is odd) goes to infinity.
    if (bitLength(significand) + exponent > kOverflowExponent)
        return infinity(negative);
    // An odd significand makes the representation unique, which equality relies on: 12 * 2^0 is
    // stored as 3 * 2^2.
    const auto zeros = mpz_scan1(significand.get_mpz_t(), 0);
    mpz_fdiv_q_2exp(significand.get_mpz_t(), significand.get_mpz_t(), zeros);
    x.significand_ = std::move(significand);
    x.exponent_ = exponent + long(zeros);
    return x;
}

Extended Extended::roundQuotient(bool negative, const mpz_class& dividend, const mpz_class& divisor,
                                 long exponent) {
    assert(dividend > 0 && divisor > 0);
    // The quotient gets at least kQuotientBits bits, so round always drops two or more and may
    // accept a sticky remainder. For 1/3 the shift is 66 + 2 - 1 = 67, and 2^67 / 3 has 66 bits.
    const long shift = std::max(0L, kQuotientBits + bitLength(divisor) - bitLength(dividend));
    mpz_class quotient = dividend;
    quotient <<= mp_bitcnt_t(shift);
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), quotient.get_mpz_t(),
                divisor.get_mpz_t());
    return round(negative, std::move(quotient), exponent - shift, remainder != 0);
}

Extended Extended::nearest(bool negative, const mpq_class& magnitude) {
    assert(magnitude >= 0);
    if (magnitude == 0)
        return round(negative, 0, 0, false);
    return roundQuotient(negative, magnitude.get_num(), magnitude.get_den(), 0);
}

Extended Extended::fromNumber(Number value) {
    const NumberBits bits = bitsOf(value);
    // Infinity is the one pattern with only the top bit set; any other significand under this
    // exponent becomes the single NaN, without its sign.
    if (bits.biasedExponent == kSpecialExponent)
        return bits.significand == kTopBit ? infinity(bits.negative) : notANumber();
    // Subnormals share the smallest normal exponent; their significand lacks the leading bit.
    const long exponent = long(bits.biasedExponent == 0 ? 1 : bits.biasedExponent) - kBias -
                          (kSignificandBits - 1);
    // Nothing is dropped, since the exponent is at least 1 - 16383 - 63 = -16445; the call only
    // strips zeros. The number 1 arrives as 2^63 * 2^-63 and leaves as 1 * 2^0.
    return round(bits.negative, integerFrom(bits.significand), exponent, false);
}

Number Extended::toNumber() const {
    if (kind_ == Kind::notANumber)
        return numberFromBits({true, kSpecialExponent, kTopBit | kTopBit >> 1});
    if (kind_ == Kind::infinite)
        return numberFromBits({negative_, kSpecialExponent, kTopBit});
    if (significand_ == 0)
        return numberFromBits({negative_, 0, 0});
    // Shift the significand up to 64 bits, unless that would take the exponent below the
    // subnormals' fixed one.
    const long shift = std::min(kSignificandBits - bitLength(significand_),
                                exponent_ - kQuantumExponent);
    // For 1 the shift is 63 and this gives 16383. The smallest subnormal has shift 0 and its top
    // bit stays clear, so the field is written as 0 instead.
    const long biased = exponent_ - shift + kBias + (kSignificandBits - 1);
    const std::uint64_t significand = toUint64(significand_) << shift;
    return numberFromBits(
        {negative_, std::uint16_t((significand & kTopBit) != 0 ? biased : 0), significand});
}

mpq_class Extended::magnitude() const {
    assert(isFinite());
    mpq_class q(significand_);
    if (exponent_ >= 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), mp_bitcnt_t(exponent_));
    else
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), mp_bitcnt_t(-exponent_));
    return q;
}

Extended Extended::negated() const {
    Extended x = *this;
    if (kind_ != Kind::notANumber)
        x.negative_ = !negative_;
    return x;
}

// Comparing fields suffices because round leaves finite significands odd and gives zeros exponent
// 0.
bool operator==(const Extended& a, const Extended& b) {
    if (a.kind_ != b.kind_)
        return false;
    if (a.kind_ == Extended::Kind::notANumber)
        return true;
    if (a.negative_ != b.negative_)
        return false;
    return a.kind_ == Extended::Kind::infinite ||
           (a.significand_ == b.significand_ && a.exponent_ == b.exponent_);
}

Extended operator*(const Extended& a, const Extended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (!a.isFinite() || !b.isFinite()) {
        // At least one operand is not finite here, so a zero can only be facing an infinity or a
        // NaN.
        if (a.kind_ == Extended::Kind::notANumber || b.kind_ == Extended::Kind::notANumber ||
            a.isZero() || b.isZero())
            return Extended::notANumber();
        return Extended::infinity(negative);
    }
    return Extended::round(negative, a.significand_ * b.significand_, a.exponent_ + b.exponent_,
                           false);
}

Extended operator/(const Extended& a, const Extended& b) {
    const bool negative = a.negative_ != b.negative_;
    // The undefined cases go first, so each later test can look at one operand without asking
    // about the other.
    if (a.kind_ == Extended::Kind::notANumber || b.kind_ == Extended::Kind::notANumber ||
        (!a.isFinite() && !b.isFinite()) || (a.isZero() && b.isZero()))
        return Extended::notANumber();
    if (!a.isFinite() || b.isZero())
        return Extended::infinity(negative);
    if (!b.isFinite() || a.isZero())
        return Extended::round(negative, 0, 0, false);
    // Both operands are finite and non-zero by now, as roundQuotient requires.
    return Extended::roundQuotient(negative, a.significand_, b.significand_,
                                   a.exponent_ - b.exponent_);
}

Extended operator+(const Extended& a, const Extended& b) {
    if (a.kind_ == Extended::Kind::notANumber || b.kind_ == Extended::Kind::notANumber)
        return Extended::notANumber();
    // Infinities of opposite sign have no sum; equal ones keep their sign.
    if (!a.isFinite() && !b.isFinite())
        return a.negative_ == b.negative_ ? a : Extended::notANumber();
    if (!a.isFinite())
        return a;
    if (!b.isFinite())
        return b;
    // Both terms on the grid of the smaller exponent, so the sum is an exact integer.
    const long exponent = std::min(a.exponent_, b.exponent_);
    // For 3 * 2^0 plus 1 * 2^-2 the common exponent is -2, the terms are 12 and 1, and the sum is
    // 13 * 2^-2. Operands from opposite ends of the range make integers of over 32000 bits.
    mpz_class termA = a.significand_;
    mpz_class termB = b.significand_;
    termA <<= mp_bitcnt_t(a.exponent_ - exponent);
    termB <<= mp_bitcnt_t(b.exponent_ - exponent);
    const mpz_class sum = (a.negative_ ? -termA : termA) + (b.negative_ ? -termB : termB);
    // An exact zero sum is +0 when rounding to nearest, unless both terms are -0.
    if (sum == 0)
        return Extended::round(a.negative_ && b.negative_, 0, 0, false);
    return Extended::round(sum < 0, abs(sum), exponent, false);
}

Extended operator-(const Extended& a, const Extended& b) {
    // The rules for NaN, infinities and zero signs thus come from addition: x - x is +0 for finite
    // x, and -0 - (+0) is -0.
    return a + b.negated();
}

std::string Extended::describe() const {
    const NumberBits bits = bitsOf(toNumber());
    const long double x = testing::toLongDouble(toNumber());
    char text[128];
    // The number 1 prints as +3FFF:8000000000000000 (1). Twenty-one significant digits are enough
    // to tell any two 64-bit significands apart.
    std::snprintf(text, sizeof text, "%c%04X:%016llX (%.21Lg)", bits.negative ? '-' : '+',
                  unsigned(bits.biasedExponent), static_cast<unsigned long long>(bits.significand),
                  x);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Extended& x) {
    return out << x.describe();
}

} // namespace hdb::reference
