// Test values of the number type written as literals: 1.05_n, 1e-4000_n, -0.0_n. The literal is
// read as a long double and taken over exactly where that is the 80-bit format (x86); where it
// is wider (the 128-bit quad of ARM64), the value of the number type nearest to it is taken,
// so a table of cases means the same 80-bit values on every platform. Arithmetic on the results
// (1.0_n / 12) is the number type's own, not the compiler's long double.
#pragma once

#include "fields/number_bits.h"

#include <ostream>

namespace hdb::testing {

// Nearest to x, ties to even; exact when long double is the 80-bit format.
Number fromLongDouble(long double x);
// Exact: long double has every 80-bit value on the platforms we build for.
long double toLongDouble(Number x);

inline constexpr Number kLargestNumber = numberFromBits({false, 0x7FFE, ~std::uint64_t{0}});
inline constexpr Number kSmallestSubnormal = numberFromBits({false, 0, 1});

// The neighbour of a finite x >= 0 above it, or below it (0 stays 0): one step of the last
// bit, carrying into the exponent, with subnormals and normals in one sequence.
Number nextAbove(Number x);
Number nextBelow(Number x);

inline Number operator""_n(long double x) {
    return fromLongDouble(x);
}
inline Number operator""_n(unsigned long long n) {
    return Number(n);
}

} // namespace hdb::testing

#if !HENGDUBAO_HARDWARE_NUMBER
namespace hdb {
// GoogleTest prints a failing value in full precision.
std::ostream& operator<<(std::ostream& out, const ExtendedFloat& x);
} // namespace hdb
#endif
