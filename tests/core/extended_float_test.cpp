// The software extended type: hand-worked rounding cases, then bit-for-bit agreement with the
// hardware's 80-bit long double on a table of edge values and on a million seeded random pairs.
#include "fields/extended_float.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace hdb {
namespace {

// The comparisons with long double need the x87 format (x86-64 Linux, MinGW-w64).
constexpr bool kHardwareIsExtended = std::numeric_limits<long double>::digits == 64;

constexpr std::uint64_t kTop = std::uint64_t(1) << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t(0);
constexpr std::uint16_t kOne = ExtendedFloat::kBias; // the biased exponent of [1, 2)
constexpr std::uint16_t kMaxFinite = ExtendedFloat::kSpecialExponent - 1;

// An encoding: sign, biased exponent, significand with its stored leading bit.
struct Bits {
    bool negative = false;
    std::uint16_t exponent = 0;
    std::uint64_t significand = 0;
    friend bool operator==(const Bits&, const Bits&) = default;
};

Bits positive(std::uint16_t exponent, std::uint64_t significand) {
    return {false, exponent, significand};
}
Bits negated(Bits b) {
    b.negative = !b.negative;
    return b;
}
bool isNaN(const Bits& b) {
    return b.exponent == ExtendedFloat::kSpecialExponent && b.significand != kTop;
}

ExtendedFloat soft(const Bits& b) {
    return ExtendedFloat::fromBits(b.negative, b.exponent, b.significand);
}
Bits bitsOf(const ExtendedFloat& x) {
    return {x.signBit(), x.biasedExponent(), x.significand()};
}

// The x87 layout in memory: the significand's eight bytes, then sign and exponent in two.
long double hard(const Bits& b) {
    long double x = 0;
    const std::uint16_t top = std::uint16_t((b.negative ? 0x8000 : 0) | b.exponent);
    std::memcpy(&x, &b.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &top, 2);
    return x;
}
Bits bitsOf(long double x) {
    Bits b;
    std::uint16_t top = 0;
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&top, reinterpret_cast<const char*>(&x) + 8, 2);
    b.negative = (top & 0x8000) != 0;
    b.exponent = top & 0x7FFF;
    return b;
}

std::string describe(const Bits& b) {
    char text[48];
    std::snprintf(text, sizeof text, "%c%04x:%016llx", b.negative ? '-' : '+', b.exponent,
                  static_cast<unsigned long long>(b.significand));
    return text;
}

std::ostream& operator<<(std::ostream& out, const Bits& b) {
    return out << describe(b);
}

// Values whose neighbourhoods the operations treat specially.
const Bits kZero = positive(0, 0);
const Bits kOneValue = positive(kOne, kTop);
const Bits kInfinity = positive(ExtendedFloat::kSpecialExponent, kTop);
const Bits kNaN = bitsOf(ExtendedFloat::quietNaN());
const Bits kSmallestSubnormal = positive(0, 1);
const Bits kLargestSubnormal = positive(0, kAllOnes >> 1);
const Bits kSmallestNormal = positive(1, kTop);
const Bits kLargest = positive(kMaxFinite, kAllOnes);

TEST(ExtendedFloat, RoundsTiesToEvenAndCarriesIntoTheExponent) {
    // Worked by hand: ulp(1) is 2^-63, so 2^-64 is exactly half of it.
    const Bits half = positive(kOne - 64, kTop);
    const Bits onePlusUlp = positive(kOne, kTop | 1);
    struct Case {
        const char* what;
        ExtendedFloat result;
        Bits expected;
    };
    const Case cases[] = {
        {"1 + 2^-64, tie, 1 is even", soft(kOneValue) + soft(half), kOneValue},
        {"(1 + 2^-63) + 2^-64, tie, odd goes up", soft(onePlusUlp) + soft(half),
         positive(kOne, kTop | 2)},
        {"(2 - 2^-63) + 2^-64 carries to 2", soft(positive(kOne, kAllOnes)) + soft(half),
         positive(kOne + 1, kTop)},
        // Below 1 the ulp is 2^-64: 1 - 2^-65 lies halfway between 1 - 2^-64 (odd) and 1.
        {"1 - 2^-65, tie, goes up to the even 1", soft(kOneValue) - soft(positive(kOne - 65, kTop)),
         kOneValue},
        {"1 - 2^-64 is exact", soft(kOneValue) - soft(half), positive(kOne - 1, kAllOnes)},
        // (1 + 2^-63) * 1.5 = 1.5 + 2^-63 + 2^-64: the significand 3 * 2^62 + 1 and a tie.
        {"product tie, odd goes up", soft(onePlusUlp) * soft(positive(kOne, 3 * (kTop >> 1))),
         positive(kOne, 3 * (kTop >> 1) + 2)},
        {"exact cancellation is +0", soft(onePlusUlp) - soft(onePlusUlp), kZero},
        {"-0 + -0 stays -0", soft(negated(kZero)) + soft(negated(kZero)), negated(kZero)},
        {"halving the smallest normal is exact", soft(kSmallestNormal) / ExtendedFloat(2),
         positive(0, kTop >> 1)},
        {"two subnormals add up to the smallest normal",
         soft(kLargestSubnormal) + soft(kSmallestSubnormal), kSmallestNormal},
        // (2^63 - 1)(1 + 2^-63) = 2^63 - 2^-63 units of 2^-16445: rounds up into the normals
        {"a subnormal product rounds up to the smallest normal",
         soft(kLargestSubnormal) * soft(onePlusUlp), kSmallestNormal},
        {"half the smallest subnormal is a tie with 0", soft(kSmallestSubnormal) / 2, kZero},
        {"three quarters of it rounds up to it", soft(kSmallestSubnormal) * 3 / 4,
         kSmallestSubnormal},
        {"the largest value plus half an ulp overflows",
         soft(kLargest) + soft(positive(kMaxFinite - 64, kTop)), kInfinity},
        {"the largest value plus less stays",
         soft(kLargest) + soft(positive(kMaxFinite - 65, kTop)), kLargest},
        {"1 / 0 is infinite", ExtendedFloat(1) / ExtendedFloat(0), kInfinity},
        {"-1 / +0 is -infinite", ExtendedFloat(-1) / ExtendedFloat(0), negated(kInfinity)},
        {"1 / 3", ExtendedFloat(1) / 3, positive(kOne - 2, 0xAAAA'AAAA'AAAA'AAABULL)},
        {"2 / 3", ExtendedFloat(2) / 3, positive(kOne - 1, 0xAAAA'AAAA'AAAA'AAABULL)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitsOf(c.result), c.expected) << c.what;
}

TEST(ExtendedFloat, InvalidOperationsGiveNaNAndNaNIsUnordered) {
    const ExtendedFloat inf = soft(kInfinity), zero = soft(kZero), nan = soft(kNaN);
    for (const ExtendedFloat& x : {inf - inf, -inf + inf, zero * inf, inf * -zero, zero / zero,
                                   inf / inf, nan + 1, nan * 0, 1 / nan}) {
        EXPECT_TRUE(isNaN(bitsOf(x))) << bitsOf(x);
        EXPECT_FALSE(x == x);
        EXPECT_FALSE(x < 1 || x > 1 || x <= 1 || x >= 1);
    }
    EXPECT_EQ(bitsOf(inf + inf), kInfinity);
    EXPECT_EQ(bitsOf(ExtendedFloat(5) / inf), kZero);
    EXPECT_TRUE(soft(kZero) == soft(negated(kZero)));
    EXPECT_TRUE(soft(negated(kInfinity)) < soft(negated(kLargest)));
    EXPECT_TRUE(soft(kSmallestSubnormal) > soft(negated(kLargest)));
}

TEST(ExtendedFloat, ConvertsLikeTheLanguage) {
    // Integers of 64 bits are exact, and truncation goes toward zero.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (std::int64_t n : {std::int64_t(0), std::int64_t(-1), kMin, kMin + 1,
                           std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(ExtendedFloat(n).toInt64(), n);
    EXPECT_EQ(ExtendedFloat(kAllOnes).toUint64(), kAllOnes);
    EXPECT_EQ((ExtendedFloat(29) / 10).toInt64(), 2);
    EXPECT_EQ((ExtendedFloat(-29) / 10).toInt64(), -2);
    EXPECT_EQ((ExtendedFloat(-9) / 10).toUint64(), 0u);
    EXPECT_EQ(static_cast<long long>(ExtendedFloat(7) / 2), 3);
    // double keeps 53 bits: 1 + 2^-53 is a tie that stays at 1, 1 + 3 * 2^-53 goes up.
    EXPECT_EQ(soft(positive(kOne, kTop | 1 << 10)).toDouble(), 1.0);
    EXPECT_EQ(soft(positive(kOne, kTop | 3 << 10)).toDouble(), 1.0 + 0x1p-51);
    EXPECT_EQ(soft(positive(kOne - 1074, kTop)).toDouble(), 0x1p-1074); // double's smallest
    EXPECT_EQ(soft(positive(kOne - 1075, kTop)).toDouble(), 0.0);       // a tie with 0
    EXPECT_EQ(soft(positive(kOne + 1024, kTop)).toDouble(), HUGE_VAL);
    EXPECT_EQ(soft(positive(kOne + 1023, kAllOnes)).toDouble(), HUGE_VAL); // rounds past max
}

TEST(ExtendedFloat, FloorFrexpAndFabsOnTheEdges) {
    struct Case {
        ExtendedFloat x, floor;
    };
    const ExtendedFloat half = ExtendedFloat(1) / 2;
    const Case cases[] = {
        {half, 0},
        {-half, -1},
        {ExtendedFloat(-5) / 2, -3},
        {ExtendedFloat(-4), -4},
        {-soft(positive(kOne + 63, kAllOnes)), -soft(positive(kOne + 63, kAllOnes))},
        // -(2^63 - 1/2) goes down to -2^63, a new exponent
        {-soft(positive(kOne + 62, kAllOnes)), -soft(positive(kOne + 63, kTop))},
        {soft(kLargest), soft(kLargest)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitsOf(floor(c.x)), bitsOf(c.floor)) << bitsOf(c.x);
    EXPECT_EQ(bitsOf(floor(soft(negated(kZero)))), negated(kZero));
    EXPECT_EQ(bitsOf(floor(soft(kSmallestSubnormal))), kZero);

    int exponent = 0;
    EXPECT_EQ(bitsOf(frexp(ExtendedFloat(12), &exponent)), positive(kOne - 1, 3 * (kTop >> 1)));
    EXPECT_EQ(exponent, 4);
    EXPECT_EQ(bitsOf(frexp(soft(kSmallestSubnormal), &exponent)), positive(kOne - 1, kTop));
    EXPECT_EQ(exponent, -16444);
    EXPECT_EQ(bitsOf(fabs(soft(negated(kLargest)))), kLargest);
    EXPECT_FALSE(isfinite(soft(kNaN)) || isfinite(soft(kInfinity)));
}

TEST(ExtendedFloat, PortableProductMatchesTheCompilers) {
    using detail::Wide;
    EXPECT_EQ(detail::portableProduct(kAllOnes, kAllOnes), (Wide{kAllOnes - 1, 1}));
    EXPECT_EQ(detail::portableProduct(kTop, 2), (Wide{1, 0}));
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
        ASSERT_EQ(detail::portableProduct(a, b), detail::product(a, b)) << a << " * " << b;
    }
}

// Both quotients are checked by their definition, n == q * d + r with r < d, which needs no
// 128-bit division to compute: divisors near 2^63 and 2^64, and numerators whose high word is
// d - 1, are where the estimate of each 32-bit digit is most often too large.
TEST(ExtendedFloat, PortableQuotientDividesExactly) {
    using detail::Wide;
    auto check = [](Wide n, std::uint64_t d) {
        for (const auto [q, r] : {detail::portableQuotient(n, d), detail::quotient(n, d)}) {
            const Wide qd = detail::product(q, d);
            const std::uint64_t low = qd.low + r;
            const Wide back{qd.high + (low < r), low};
            ASSERT_TRUE(back == n && r < d) << n.high << ":" << n.low << " / " << d;
        }
        ASSERT_EQ(detail::portableQuotient(n, d), detail::quotient(n, d));
    };
    check({kAllOnes - 1, kAllOnes}, kAllOnes);
    check({kTop - 1, kAllOnes}, kTop);
    check({0, 0}, kTop);
    check({0, kAllOnes}, kTop | 1);
    check({kTop, 0}, kTop | 1);
    check({0x7FFF'FFFF'FFFF'FFFF, 0}, 0x8000'0000'FFFF'FFFF);
    std::mt19937_64 random(11);
    const std::uint64_t lowHalves[] = {0, 0xFFFF'FFFF, 1};
    for (int i = 0; i < 300000; ++i) {
        std::uint64_t d = random() | kTop;
        if (i % 4 == 0)
            d = (d & ~std::uint64_t{0xFFFF'FFFF}) | lowHalves[random() % 3];
        if (i % 8 == 1)
            d = kTop | (random() >> (random() % 64));
        const std::uint64_t high = i % 3 == 0 ? d - 1 - (random() % 4 == 0) : random() % d;
        check({high, random() >> (random() % 2 == 0 ? 0 : random() % 64)}, d);
    }
}

// Collects disagreements with the hardware; reports the first few in full, then a count.
class Mismatches {
  public:
    ~Mismatches() {
        if (count_ > kReported)
            ADD_FAILURE() << count_ << " disagreements in all";
    }
    void compare(const char* what, const Bits& a, const Bits& b, const Bits& soft,
                 const Bits& hard) {
        if (soft == hard || (isNaN(soft) && isNaN(hard)))
            return;
        if (++count_ <= kReported)
            ADD_FAILURE() << describe(a) << ' ' << what << ' ' << describe(b) << ": software "
                          << describe(soft) << ", hardware " << describe(hard);
    }
    // For the single-operand functions, whose NaNs the hardware passes on bit for bit.
    void compareExactly(const char* what, const Bits& a, const Bits& soft, const Bits& hard) {
        if (soft != hard && ++count_ <= kReported)
            ADD_FAILURE() << what << ' ' << describe(a) << ": software " << describe(soft)
                          << ", hardware " << describe(hard);
    }
    void compare(const char* what, const Bits& a, long long soft, long long hard) {
        if (soft != hard && ++count_ <= kReported)
            ADD_FAILURE() << what << ' ' << describe(a) << ": software " << soft << ", hardware "
                          << hard;
    }

  private:
    static constexpr int kReported = 10;
    long count_ = 0;
};

// Holds every operation, comparison and conversion on a and b against the hardware.
void compareOperations(const Bits& a, const Bits& b, Mismatches& mismatches) {
    const ExtendedFloat x = soft(a), y = soft(b);
    const long double hx = hard(a), hy = hard(b);
    mismatches.compare("+", a, b, bitsOf(x + y), bitsOf(hx + hy));
    mismatches.compare("-", a, b, bitsOf(x - y), bitsOf(hx - hy));
    mismatches.compare("*", a, b, bitsOf(x * y), bitsOf(hx * hy));
    mismatches.compare("/", a, b, bitsOf(x / y), bitsOf(hx / hy));
    const int order = (x < y) | (x == y) << 1 | (x > y) << 2 | (x <= y) << 3 | (x >= y) << 4;
    const int hardOrder =
        (hx < hy) | (hx == hy) << 1 | (hx > hy) << 2 | (hx <= hy) << 3 | (hx >= hy) << 4;
    mismatches.compare("<=> with the other", a, order, hardOrder);
}

// The single-operand functions and conversions of a, NaNs and their payloads included.
void compareConversions(const Bits& a, Mismatches& mismatches) {
    const ExtendedFloat x = soft(a);
    const long double hx = hard(a);
    mismatches.compareExactly("unary minus", a, bitsOf(-x), bitsOf(-hx));
    mismatches.compareExactly("fabs", a, bitsOf(fabs(x)), bitsOf(std::fabs(hx)));
    mismatches.compare("isfinite", a, isfinite(x), std::isfinite(hx));
    mismatches.compareExactly("floor", a, bitsOf(floor(x)), bitsOf(std::floor(hx)));
    int exponent = 0, hardExponent = 0;
    const long double hardFraction = std::frexp(hx, &hardExponent);
    // A NaN comes back quiet, as from any x87 operation on it (glibc's frexpl); MinGW's frexpl
    // returns a signalling NaN as it is, so the hardware's own addition says what is right.
    mismatches.compareExactly("frexp", a, bitsOf(frexp(x, &exponent)),
                              bitsOf(isNaN(a) ? hx + hx : hardFraction));
    mismatches.compare("frexp exponent", a, exponent, hardExponent);
    const double d = x.toDouble(), hd = double(hx);
    long long dBits = 0, hdBits = 0;
    std::memcpy(&dBits, &d, 8);
    std::memcpy(&hdBits, &hd, 8);
    mismatches.compare("to double", a, dBits, hdBits);
    if (std::isfinite(hx) && std::fabs(hx) < 0x1p63L)
        mismatches.compare("to int64", a, x.toInt64(), std::int64_t(hx));
    if (hx > -1 && hx < 0x1p64L)
        mismatches.compare("to uint64", a, (long long)x.toUint64(), (long long)std::uint64_t(hx));
}

// Values named by the edge cases, every sign of each.
std::vector<Bits> edgeValues() {
    std::vector<Bits> values = {
        kZero,
        kOneValue,
        kInfinity,
        kNaN,
        positive(ExtendedFloat::kSpecialExponent, kTop | 1),                    // signalling
        positive(ExtendedFloat::kSpecialExponent, kTop | kTop >> 1 | 0xABCDEF), // a payload
        kSmallestSubnormal,
        kLargestSubnormal,
        kSmallestNormal,
        kLargest,
        positive(0, 0x5555'5555'5555'5555ULL),
        positive(kOne, kTop | 1),
        positive(kOne, kAllOnes),
        positive(kOne + 1, kTop),
        positive(kOne + 63, kTop),           // 2^63
        positive(kOne - 1, kAllOnes),        // just below 1
        positive(kOne - 64, kTop),           // half of ulp(1)
        positive(kOne - 64, kTop | 1),       // just above it
        positive(kOne - 65, kAllOnes),       // just below it
        positive(kOne + 1, 3 * (kTop >> 1)), // 3
        positive(kOne + 3, 5 * (kTop >> 2)), // 10
        positive(kMaxFinite - 64, kTop),     // half of ulp(largest)
        positive(kOne - 16383 + 63, kTop)    // 2^-16320, whose square underflows
    };
    if constexpr (kHardwareIsExtended) {
        values.push_back(bitsOf(1e4932L));
        values.push_back(bitsOf(1e-4950L)); // 10^-4951 is below half the smallest subnormal
        values.push_back(bitsOf(1e-4940L));
        values.push_back(bitsOf(0.1L));
    }
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(negated(values[i]));
    return values;
}

TEST(ExtendedFloat, AgreesWithTheHardwareOnEdgeValues) {
    if constexpr (!kHardwareIsExtended)
        GTEST_SKIP() << "long double is not the x87 format here";
    Mismatches mismatches;
    const std::vector<Bits> values = edgeValues();
    for (const Bits& a : values) {
        compareConversions(a, mismatches);
        for (const Bits& b : values)
            compareOperations(a, b, mismatches);
    }
}

// Seeded operand pairs drawn towards the regions where the rounding has work to do: ties and
// near-ties at the 64th bit, carries, cancellation, subnormal and overflowing results, and
// values that truncate to integers.
class PairSource {
  public:
    explicit PairSource(std::uint64_t seed) : random_(seed) {}

    std::pair<Bits, Bits> next() {
        Bits a = operand(), b = operand();
        switch (below(6)) {
        case 0: // independent
            break;
        case 1: // about as large as a: cancellation, ties at a distance of 0 or 1
            b = a;
            b.exponent = clampExponent(a.exponent + below(3) - 1);
            b.significand = kTop | (a.significand + below(9) - 4);
            break;
        case 2: // 60 to 68 binary places below a: the sum's rounding bits
            b = normal(clampExponent(a.exponent - 60 - below(9)));
            break;
        case 3: // odd significands of p and 64 - p or 65 - p bits: products with 64 to 66 bits
            shapeForProductTie(a, b);
            break;
        case 4: // a product or quotient near the bottom or the top of the range
            aimAtEdge(a, b);
            break;
        default: // whole numbers and fractions that convert to the integer types
            a = normal(std::uint16_t(kOne - 2 + below(68)));
            b = normal(std::uint16_t(kOne - 2 + below(68)));
            break;
        }
        a.negative = below(2) != 0;
        b.negative = below(2) != 0;
        return {a, b};
    }

  private:
    int below(int n) { return int(random_() % std::uint64_t(n)); }

    static std::uint16_t clampExponent(int exponent) {
        return std::uint16_t(std::clamp(exponent, 1, int(kMaxFinite)));
    }

    std::uint64_t significand() {
        switch (below(6)) {
        case 0:
            return kTop;
        case 1:
            return kAllOnes - std::uint64_t(below(4));
        case 2:
            return kTop + std::uint64_t(below(4));
        case 3: // a few bits at the top, many trailing zeros
            return kTop | (random_() >> 1 & kAllOnes << below(64));
        default:
            return kTop | random_();
        }
    }

    Bits normal(std::uint16_t exponent) { return positive(exponent, significand()); }

    Bits operand() {
        const int kind = below(32);
        if (kind == 0)
            return edges_[std::size_t(below(int(std::size(edges_))))];
        if (kind == 1) // subnormal
            return positive(0, significand() >> (1 + below(63)));
        static constexpr int kMiddle = kOne - 70;
        const int exponent = kind < 12 ? 1 + below(kMaxFinite) : kMiddle + below(140);
        return positive(std::uint16_t(exponent), significand());
    }

    // a's significand: an odd number of p bits at the top; b's: q bits with p + q = 65 or 66,
    // so the exact product has 64, 65 or 66 bits and often a tie or one bit beyond it.
    void shapeForProductTie(Bits& a, Bits& b) {
        const int p = 1 + below(64);
        a = positive(clampExponent(a.exponent), oddAtTop(p));
        b = positive(clampExponent(b.exponent), oddAtTop(std::clamp(65 - p + below(2), 1, 64)));
    }

    // An odd number of exactly `bits` bits, shifted up to the top of the significand.
    std::uint64_t oddAtTop(int bits) {
        const std::uint64_t odd = (random_() | kTop) >> (64 - bits) | 1;
        return odd << (64 - bits);
    }

    // Exponents whose product lands within 70 places of the subnormal range or of overflow,
    // and likewise the quotient, alternately.
    void aimAtEdge(Bits& a, Bits& b) {
        a = normal(clampExponent(1 + below(kMaxFinite)));
        const bool low = below(2) != 0, product = below(2) != 0;
        const int target = low ? 1 - below(70) : kMaxFinite - 3 + below(6); // the result's
        const int e = product ? target + ExtendedFloat::kBias - a.exponent
                              : a.exponent - target + ExtendedFloat::kBias;
        b = normal(clampExponent(e));
    }

    std::mt19937_64 random_;
    const Bits edges_[6] = {kZero, kInfinity, kNaN, kSmallestSubnormal, kLargest, kOneValue};
};

TEST(ExtendedFloat, AgreesWithTheHardwareOnRandomPairs) {
    if constexpr (!kHardwareIsExtended)
        GTEST_SKIP() << "long double is not the x87 format here";
    constexpr long kPairs = 1'000'000;
    constexpr std::uint64_t kSeed = 20261212;
    const auto start = std::chrono::steady_clock::now();
    Mismatches mismatches;
    PairSource source(kSeed);
    std::mt19937_64 integers(kSeed);
    for (long i = 0; i < kPairs; ++i) {
        const auto [a, b] = source.next();
        compareOperations(a, b, mismatches);
        compareConversions(a, mismatches);
        // Integers of every length, through both constructors.
        const std::uint64_t n = integers() >> (integers() % 64);
        mismatches.compare("from uint64", a, a, bitsOf(ExtendedFloat(n)), bitsOf((long double)n));
        const auto s = static_cast<std::int64_t>(n ^ (integers() & kTop));
        mismatches.compare("from int64", a, a, bitsOf(ExtendedFloat(s)), bitsOf((long double)s));
        // and the narrower integers that the core converts too
        const auto narrowUnsigned = static_cast<unsigned>(s);
        const auto narrowSigned = static_cast<int>(s);
        mismatches.compare("from unsigned", a, a, bitsOf(ExtendedFloat(narrowUnsigned)),
                           bitsOf((long double)narrowUnsigned));
        mismatches.compare("from int", a, a, bitsOf(ExtendedFloat(narrowSigned)),
                           bitsOf((long double)narrowSigned));
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("random_pairs", std::to_string(kPairs));
    std::cout << "compared " << kPairs << " random pairs (seed " << kSeed << ") in " << seconds
              << " s\n";
}

} // namespace
} // namespace hdb
