// An exact model of the 80-bit extended type for the reference implementation: values are
// GMP integers times powers of two, and every operation rounds its exact result itself.
#pragma once

#include "fields/number.h"

#include <gmpxx.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace hdb::reference {

// Bits of the significand, the leading one included.
inline constexpr long kSignificandBits = 64;
// The smallest subnormal is 2^kQuantumExponent (the smallest normal is 2^-16382).
inline constexpr long kQuantumExponent = -16445;
// A magnitude of 2^kOverflowExponent or more after rounding is infinity.
inline constexpr long kOverflowExponent = 16384;

// A value of the type: a sign, and either a finite magnitude significand * 2^exponent (the
// significand odd, or zero), an infinity, or not-a-number. Operations take the exact result
// of their operands (an integer product or sum, a quotient with its remainder) and round it
// once to the nearest value of the type, ties to even.
class Extended {
  public:
    enum class Kind { finite, infinite, notANumber };

    Extended() = default;
    // A whole number, exact below 2^64.
    Extended(std::uint64_t whole);

    static Extended infinity(bool negative);
    static Extended notANumber();
    // The value of the type nearest to sign * magnitude, ties to even; beyond the largest
    // finite value it is infinity, below half the smallest subnormal a signed zero.
    static Extended nearest(bool negative, const mpq_class& magnitude);
    // Exact in both directions.
    static Extended fromNumber(Number x);
    Number toNumber() const;

    Kind kind() const { return kind_; }
    bool isFinite() const { return kind_ == Kind::finite; }
    bool isZero() const { return isFinite() && significand_ == 0; }
    bool isNegative() const { return negative_; }
    // The exact magnitude of a finite value, as significand() * 2^exponent().
    mpq_class magnitude() const;
    const mpz_class& significand() const { return significand_; }
    long exponent() const { return exponent_; }

    Extended negated() const;

    // Bit-for-bit identity of the values: the sign of zero counts, all NaNs are one.
    friend bool operator==(const Extended& a, const Extended& b);

    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);

    // For failure messages: the value as a hexadecimal long double and in decimal.
    std::string describe() const;

  private:
    // The value nearest to (significand + sticky/2) * 2^exponent, where `sticky` says that
    // the exact value lies strictly above significand * 2^exponent, below the next integer.
    static Extended round(bool negative, mpz_class significand, long exponent, bool sticky);
    // The exact quotient of two positive integers times 2^exponent, rounded.
    static Extended roundQuotient(bool negative, const mpz_class& dividend,
                                  const mpz_class& divisor, long exponent);

    Kind kind_ = Kind::finite;
    bool negative_ = false;
    mpz_class significand_;
    long exponent_ = 0;
};

std::ostream& operator<<(std::ostream& out, const Extended& x);

// Between GMP integers and 64-bit ones through their bytes: GMP's own conversions take
// `unsigned long`, which has 32 bits on Windows.
mpz_class integerFrom(std::uint64_t n);
// n must be below 2^64.
std::uint64_t toUint64(const mpz_class& n);

// The exact 10^n: an integer for n >= 0, and a rational of any sign.
const mpz_class& integerPowerOfTen(long n);
mpq_class exactPowerOfTen(long n);

} // namespace hdb::reference
