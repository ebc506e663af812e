// The one number type of every conversion: the 80-bit extended floating-point format.
// Every parse, rule step and format works in it, each operation rounded to nearest, ties to even.
//
// Where the compiler's long double is that format (GCC and Clang on x86, MinGW-w64) the
// hardware computes it. Everywhere else (ARM64 and the other 128-bit-quad ports, MSVC's 53-bit
// long double, WebAssembly) ExtendedFloat computes the same values in software, bit for bit, so
// every build prints the same digits. HENGDUBAO_SOFTWARE_NUMBER forces the software type on
// x86 too, so the two can be built and compared on one machine.
#pragma once

#include <cfloat>

#if !defined(HENGDUBAO_SOFTWARE_NUMBER) && LDBL_MANT_DIG == 64 &&                              \
    (defined(__x86_64__) || defined(__i386__))
#define HENGDUBAO_HARDWARE_NUMBER 1
#else
#define HENGDUBAO_HARDWARE_NUMBER 0
#include "fields/extended_float.h"
#endif

namespace hdb {

#if HENGDUBAO_HARDWARE_NUMBER
using Number = long double;
#else
using Number = ExtendedFloat;
#endif

// The core's few library calls on a Number (fabs, floor, isfinite, frexp) are written
// unqualified after `using std::fabs;` and the like: std's overloads serve long double, and
// argument-dependent lookup finds ExtendedFloat's own.
inline constexpr bool kNumberIsSoftware = !HENGDUBAO_HARDWARE_NUMBER;

} // namespace hdb
