// Fuzz target for the software extended type: every operation, comparison, function and
// conversion on two operands, held bit for bit against the hardware's 80-bit long double.
#include "fields/extended_float.h"
#include "fields/x87_control.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the hardware side needs the x87 extended long double");

namespace {

using hdb::ExtendedFloat;
using hdb::fuzz::fail;
using hdb::fuzz::shown;

constexpr std::uint64_t kTop = std::uint64_t(1) << 63;
constexpr int kSpecial = ExtendedFloat::kSpecialExponent;
constexpr int kMaxFinite = kSpecial - 1;
constexpr int kBias = ExtendedFloat::kBias;

// The type models the hardware under its default control word; hold the unit there for the
// whole run, whatever the process started with.
const hdb::X87Control kDefaultRounding;

// An encoding: sign, biased exponent, significand with its stored leading bit.
struct Bits {
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;
};

bool sameBits(const Bits& a, const Bits& b) {
    return a.negative == b.negative && a.exponent == b.exponent && a.significand == b.significand;
}
bool isNaN(const Bits& b) {
    return b.exponent == kSpecial && b.significand != kTop;
}

// The hardware leaves the leading bit set exactly when the exponent is not 0; unnormals,
// pseudo-denormals, pseudo-infinities and pseudo-NaNs are made so, as no operation gives them.
Bits canonical(Bits b) {
    b.exponent = std::clamp(b.exponent, 0, kSpecial);
    if (b.exponent == 0)
        b.significand &= ~kTop;
    else
        b.significand |= kTop;
    return b;
}

// The x87 layout in memory: the significand's eight bytes, then sign and exponent in two.
Bits rawBits(const std::uint8_t* bytes) {
    Bits b;
    std::uint16_t top = 0;
    std::memcpy(&b.significand, bytes, 8);
    std::memcpy(&top, bytes + 8, 2);
    b.negative = (top & 0x8000) != 0;
    b.exponent = top & 0x7FFF;
    return b;
}
long double hard(const Bits& b) {
    unsigned char image[sizeof(long double)] = {};
    const auto top = std::uint16_t((b.negative ? 0x8000 : 0) | b.exponent);
    std::memcpy(image, &b.significand, 8);
    std::memcpy(image + 8, &top, 2);
    long double x;
    std::memcpy(&x, image, sizeof x);
    return x;
}
Bits bitsOf(long double x) {
    unsigned char image[sizeof(long double)];
    std::memcpy(image, &x, sizeof x);
    return rawBits(image);
}
ExtendedFloat soft(const Bits& b) {
    return ExtendedFloat::fromBits(b.negative, std::uint16_t(b.exponent), b.significand);
}
Bits bitsOf(const ExtendedFloat& x) {
    return {x.signBit(), x.biasedExponent(), x.significand()};
}

// "+3fff:8000000000000000 (1 (0x8p-3))": the encoding, then the value it holds.
std::string describe(const Bits& b) {
    char text[48];
    std::snprintf(text, sizeof text, "%c%04x:%016llx", b.negative ? '-' : '+', unsigned(b.exponent),
                  static_cast<unsigned long long>(b.significand));
    return std::string(text) + " (" + shown(hard(b)) + ")";
}

// The first input byte chooses, by its remainder mod 5, how the two ten-byte encodings after
// it become the operands, each shape aimed where the rounding has work to do:
//   0: both as they are;
//   1: b one binade and four units at most from a: cancellation, ties at a short distance;
//   2: b 60 to 68 places below a: the bits a sum rounds away;
//   3: b's exponent puts a * b or a / b within 70 places of the subnormals or of overflow;
//   4: odd significands of p and 65 - p or 66 - p bits: products of 64 to 66 bits, ties.
// Missing bytes are zeros.
enum Shape { kRaw, kNear, kBelow, kEdge, kProductTie, kShapes };

constexpr std::size_t kOperandBytes = 10;
constexpr std::size_t kInputBytes = 1 + 2 * kOperandBytes;

// An odd number of exactly `bits` bits from s, shifted up to the top of the significand.
std::uint64_t oddAtTop(std::uint64_t s, int bits) {
    return ((s | kTop) >> (64 - bits) | 1) << (64 - bits);
}

void shape(Shape kind, Bits& a, Bits& b) {
    const int e = b.exponent;
    switch (kind) {
    case kNear:
        b.exponent = a.exponent + e % 3 - 1;
        b.significand = a.significand + std::uint64_t(std::int8_t(b.significand) % 5);
        break;
    case kBelow:
        b.exponent = a.exponent - 60 - e % 9;
        break;
    case kEdge: {
        a.exponent = std::clamp(a.exponent, 1, kMaxFinite);
        const bool low = (e & 1) != 0, product = (e & 2) != 0;
        const int target = low ? 1 - (e >> 2) % 70 : kMaxFinite - 3 + (e >> 2) % 6;
        b.exponent = product ? target + kBias - a.exponent : a.exponent - target + kBias;
        b.exponent = std::clamp(b.exponent, 1, kMaxFinite);
        break;
    }
    case kProductTie: {
        const int p = 1 + int(b.significand % 64);
        const int q = std::clamp(65 - p + int(b.significand >> 6 & 1), 1, 64);
        a.significand = oddAtTop(a.significand, p);
        b.significand = oddAtTop(b.significand, q);
        break;
    }
    default:
        break;
    }
}

bool agree(const Bits& softResult, const Bits& hardResult) {
    return sameBits(softResult, hardResult) || (isNaN(softResult) && isNaN(hardResult));
}

void compare(const char* what, const Bits& a, const Bits& b, const Bits& softResult,
             const Bits& hardResult) {
    if (!agree(softResult, hardResult))
        fail(std::string(what) + " with a = " + describe(a) + ", b = " + describe(b) +
             ": software " + describe(softResult) + ", hardware " + describe(hardResult));
}

void compare(const char* what, const Bits& x, const Bits& softResult, const Bits& hardResult) {
    if (!agree(softResult, hardResult))
        fail(std::string(what) + " of " + describe(x) + ": software " + describe(softResult) +
             ", hardware " + describe(hardResult));
}

// The single-operand functions give back a NaN's payload, quieted, as the hardware does.
void compareExactly(const char* what, const Bits& x, const Bits& softResult,
                    const Bits& hardResult) {
    if (!sameBits(softResult, hardResult))
        fail(std::string(what) + " of " + describe(x) + ": software " + describe(softResult) +
             ", hardware " + describe(hardResult));
}

void compare(const char* what, const Bits& x, long long softResult, long long hardResult) {
    if (softResult == hardResult)
        return;
    char numbers[80];
    std::snprintf(numbers, sizeof numbers, ": software %lld (%016llx), hardware %lld (%016llx)",
                  softResult, static_cast<unsigned long long>(softResult), hardResult,
                  static_cast<unsigned long long>(hardResult));
    fail(std::string(what) + " of " + describe(x) + numbers);
}

// <, ==, >, <=, >=, != and unordered as one bit each.
template <typename T> int orderOf(const T& x, const T& y) {
    return (x < y) | (x == y) << 1 | (x > y) << 2 | (x <= y) << 3 | (x >= y) << 4 | (x != y) << 5 |
           ((x <=> y) == std::partial_ordering::unordered) << 6;
}

void compareOperations(const Bits& a, const Bits& b) {
    const ExtendedFloat x = soft(a), y = soft(b);
    const long double hx = hard(a), hy = hard(b);
    compare("a + b", a, b, bitsOf(x + y), bitsOf(hx + hy));
    compare("a - b", a, b, bitsOf(x - y), bitsOf(hx - hy));
    compare("a * b", a, b, bitsOf(x * y), bitsOf(hx * hy));
    compare("a / b", a, b, bitsOf(x / y), bitsOf(hx / hy));
    if (orderOf(x, y) != orderOf(hx, hy))
        fail("comparisons (<, ==, >, <=, >=, !=, unordered as bits 0-6) with a = " + describe(a) +
             ", b = " + describe(b) + ": software " + std::to_string(orderOf(x, y)) +
             ", hardware " + std::to_string(orderOf(hx, hy)));
}

void compareFunctions(const Bits& a) {
    const ExtendedFloat x = soft(a);
    const long double hx = hard(a);
    compareExactly("negation", a, bitsOf(-x), bitsOf(-hx));
    compareExactly("fabs", a, bitsOf(fabs(x)), bitsOf(std::fabs(hx)));
    compareExactly("floor", a, bitsOf(floor(x)), bitsOf(std::floor(hx)));
    int exponent = 0, hardExponent = 0;
    compareExactly("frexp", a, bitsOf(frexp(x, &exponent)), bitsOf(std::frexp(hx, &hardExponent)));
    compare("frexp's exponent", a, exponent, hardExponent);
    compare("isfinite", a, isfinite(x), std::isfinite(hx));

    const double d = x.toDouble(), hd = double(hx);
    long long dBits = 0, hdBits = 0;
    std::memcpy(&dBits, &d, 8);
    std::memcpy(&hdBits, &hd, 8);
    compare("conversion to double", a, dBits, hdBits);
    // Only values whose truncation the target holds: the others are undefined in C++.
    if (hx >= -0x1p63L && hx < 0x1p63L)
        compare("conversion to int64", a, x.toInt64(), std::int64_t(hx));
    if (hx > -1.0L && hx < 0x1p64L)
        compare("conversion to uint64", a, (long long)x.toUint64(), (long long)std::uint64_t(hx));
}

// The integer constructors, on the first operand's eight significand bytes as they came.
void compareFromIntegers(const Bits& raw) {
    const std::uint64_t n = raw.significand;
    const auto s = static_cast<std::int64_t>(n);
    char text[64];
    std::snprintf(text, sizeof text, " of %llu (%016llx)", static_cast<unsigned long long>(n),
                  static_cast<unsigned long long>(n));
    const Bits fromUnsigned = bitsOf(ExtendedFloat(n)), hardUnsigned = bitsOf((long double)n);
    if (!sameBits(fromUnsigned, hardUnsigned))
        fail(std::string("conversion from uint64") + text + ": software " + describe(fromUnsigned) +
             ", hardware " + describe(hardUnsigned));
    const Bits fromSigned = bitsOf(ExtendedFloat(s)), hardSigned = bitsOf((long double)s);
    if (!sameBits(fromSigned, hardSigned))
        fail(std::string("conversion from int64 (as signed)") + text + ": software " +
             describe(fromSigned) + ", hardware " + describe(hardSigned));
    // The low 32 bits, as the int and unsigned int the core converts too.
    const auto narrow = static_cast<unsigned>(n);
    const Bits fromNarrow = bitsOf(ExtendedFloat(narrow)), hardNarrow = bitsOf((long double)narrow);
    const Bits fromNarrowSigned = bitsOf(ExtendedFloat(static_cast<int>(narrow)));
    const Bits hardNarrowSigned = bitsOf((long double)static_cast<int>(narrow));
    if (!sameBits(fromNarrow, hardNarrow) || !sameBits(fromNarrowSigned, hardNarrowSigned))
        fail(std::string("conversion from int or unsigned int") + text + ": software " +
             describe(fromNarrow) + " and " + describe(fromNarrowSigned) + ", hardware " +
             describe(hardNarrow) + " and " + describe(hardNarrowSigned));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t input[kInputBytes] = {};
    std::memcpy(input, data, std::min(size, kInputBytes));
    Bits a = rawBits(input + 1), b = rawBits(input + 1 + kOperandBytes);
    compareFromIntegers(a);
    shape(Shape(input[0] % kShapes), a, b);
    a = canonical(a);
    b = canonical(b);
    compareOperations(a, b);
    compareFunctions(a);
    compareFunctions(b);
    return 0;
}
