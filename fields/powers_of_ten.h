// Powers of ten in the number type: exact up to 10^27, the nearest value beyond.
// Parser and display format scale by one multiplication or division with these.
#pragma once

#include "fields/number.h"

#include <cassert>
#include <limits>

namespace hdb {

// The largest power of ten that the number type holds exactly (5^27 < 2^64).
inline constexpr int kMaxExactPowerOfTen = 27;
// The largest finite power of ten of the number type (about 1.19e4932 is its maximum).
inline constexpr int kMaxPowerOfTen = 4932;
// The smallest power of ten that the display format ever compares against.
inline constexpr int kMinPowerOfTen = -10;

namespace detail {
#if HENGDUBAO_HARDWARE_NUMBER
inline constexpr Number kInfinity = std::numeric_limits<Number>::infinity();
#else
inline const Number kInfinity = Number::infinity();
#endif
// 10^kMinPowerOfTen .. 10^kMaxPowerOfTen; kPowersOfTen[n - kMinPowerOfTen] is 10^n.
extern const Number kPowersOfTen[kMaxPowerOfTen - kMinPowerOfTen + 1];
} // namespace detail

// The value of the number type nearest to 10^n, for kMinPowerOfTen <= n; +infinity above
// kMaxPowerOfTen. powerOfTen(3) -> 1000 (exact), powerOfTen(5000) -> inf.
inline Number powerOfTen(int n) {
    assert(n >= kMinPowerOfTen && "powers below 10^-10 are never needed");
    if (n > kMaxPowerOfTen)
        return detail::kInfinity;
    return detail::kPowersOfTen[n - kMinPowerOfTen];
}

} // namespace hdb
