// The one number type of every conversion: the 80-bit extended floating-point format.
// Every parse, rule step and format works in it, each operation rounded to nearest, ties to even.
#pragma once

#include <limits>

namespace hdb {

using Number = long double;

static_assert(std::numeric_limits<Number>::digits == 64,
              "hengdubao needs the 80-bit extended long double (64-bit significand) that GCC and "
              "Clang provide on x86-64 and MinGW-w64 provides on Windows; MSVC's long double is a "
              "53-bit double and gives wrong last digits");

} // namespace hdb
