// Checks of the reference itself, before it judges the core: its rounding against the number
// type's correctly rounded arithmetic (the FPU's, or the software type's, which is held against
// the FPU in its own test), and its parser and display format against the worked examples.
#include "tests/reference/extended.h"
#include "tests/reference/reference_core.h"

#include "fields/number_bits.h"
#include "tests/support/test_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace hdb::reference {
namespace {

using namespace hdb::testing;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// 2^exponent, normal or subnormal.
Number powerOfTwo(int exponent) {
    if (exponent >= -16382)
        return numberFromBits({false, std::uint16_t(exponent + 16383), kTopBit});
    return numberFromBits({false, 0, std::uint64_t{1} << (exponent + 16445)});
}

std::vector<Number> awkwardOperands() {
    const Number max = kLargestNumber;
    const Number tiny = kSmallestSubnormal;
    const Number smallestNormal = powerOfTwo(-16382);
    const Number infinity = numberFromBits({false, 0x7FFF, kTopBit});
    return {0.0_n,
            -0.0_n,
            1.0_n,
            -1.0_n,
            3.0_n,
            10.0_n,
            0.1_n,
            max,
            -max,
            max / 2,
            tiny,
            -tiny,
            3 * tiny,
            smallestNormal,
            smallestNormal - tiny,
            powerOfTwo(-16383),
            powerOfTwo(16383),
            nextAbove(1),
            powerOfTwo(-65),
            3 * powerOfTwo(-66),
            infinity,
            -infinity};
}

// A finite value with a random significand; its binary exponent anywhere in the range
// (subnormals included) or, for sums that cancel and products in range, near zero.
Number randomValue(std::mt19937_64& random, bool anyExponent) {
    const int exponent = anyExponent ? int(random() % 32765) - 16382 : int(random() % 140) - 70;
    const Number x = numberFromBits({(random() & 1) != 0, std::uint16_t(exponent + 16383),
                                     random() | kTopBit});
    // Now and then a subnormal, whose significand has no leading bit.
    if (anyExponent && random() % 16 == 0)
        return numberFromBits({(random() & 1) != 0, 0, random() & (kTopBit - 1)});
    return x;
}

void expectSameAsTheNumberType(Number a, Number b) {
    const Extended x = Extended::fromNumber(a);
    const Extended y = Extended::fromNumber(b);
    EXPECT_EQ(x * y, Extended::fromNumber(a * b)) << x << " * " << y;
    EXPECT_EQ(x / y, Extended::fromNumber(a / b)) << x << " / " << y;
    EXPECT_EQ(x + y, Extended::fromNumber(a + b)) << x << " + " << y;
    EXPECT_EQ(x - y, Extended::fromNumber(a - b)) << x << " - " << y;
}

// Every operation of the model rounds to the same bits as the number type: ties to even,
// subnormals, overflow to infinity, the sign of zero, infinities and NaN.
TEST(ReferenceModel, RoundsExactlyLikeTheNumberType) {
    const std::vector<Number> awkward = awkwardOperands();
    for (const Number a : awkward) {
        const Number back = Extended::fromNumber(a).toNumber();
        EXPECT_TRUE(back == a || (back != back && a != a)) << Extended::fromNumber(a);
        EXPECT_EQ(bitsOf(back).negative, bitsOf(a).negative);
        for (const Number b : awkward)
            expectSameAsTheNumberType(a, b);
    }
    std::mt19937_64 random(20240521);
    for (int i = 0; i < 3000; ++i) {
        const bool anyExponent = i % 3 == 0;
        expectSameAsTheNumberType(randomValue(random, anyExponent),
                                  randomValue(random, anyExponent));
    }
}

TEST(ReferenceModel, RoundsHalfwayCasesToEven) {
    const mpq_class one = 1;
    const mpq_class ulpOfOne = mpq_class(1, mpz_class(1) << 63);
    // 1 + half an ulp goes down to 1 (even), 1 + three halves goes up to 1 + 2 ulps.
    EXPECT_EQ(Extended::nearest(false, one + ulpOfOne / 2).toNumber(), 1);
    EXPECT_EQ(Extended::nearest(false, one + 3 * ulpOfOne / 2).toNumber(), nextAbove(nextAbove(1)));
    // Half the smallest subnormal comes to zero, keeping its sign; the halfway point above
    // the largest finite value (whose significand is odd) overflows, just below it does not.
    const mpq_class halfTiny = Extended::fromNumber(kSmallestSubnormal).magnitude() / 2;
    EXPECT_EQ(Extended::nearest(true, halfTiny), Extended::fromNumber(-0.0_n));
    const mpq_class max = Extended::fromNumber(kLargestNumber).magnitude();
    const mpq_class ulpOfMax = max - Extended::fromNumber(nextBelow(kLargestNumber)).magnitude();
    EXPECT_FALSE(Extended::nearest(false, max + ulpOfMax / 2).isFinite());
    EXPECT_EQ(Extended::nearest(false, max + ulpOfMax / 2 - ulpOfMax / 1024).toNumber(),
              kLargestNumber);
}

TEST(ReferenceModel, FindsTheDecimalExponentExactly) {
    struct Case {
        Number value;
        long exponent;
    };
    const Case cases[] = {
        {1, 1},
        {9.999_n, 1},
        {0.999_n, 0},
        {-0.05_n, -1},
        {999999999999999999.0_n, 18},
        {1e18_n, 19},
        {1e27_n, 28},
        {kLargestNumber, 4933},
        {kSmallestSubnormal, -4950},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimalExponent(Extended::fromNumber(c.value)), c.exponent) << c.value;
    EXPECT_TRUE(nearestPowerOfTen(4932).isFinite());
    EXPECT_FALSE(nearestPowerOfTen(4933).isFinite());
    EXPECT_EQ(nearestPowerOfTen(27).magnitude(), exactPowerOfTen(27));
    EXPECT_NE(nearestPowerOfTen(28).magnitude(), exactPowerOfTen(28));
}

TEST(ReferenceImplementation, ParsesTheDocumentedForms) {
    struct Case {
        const char* text;
        const char* value; // exact, or nullptr for a rejected text
    };
    const Case cases[] = {
        {"5", "5"},         {"5.", "5"},         {".5", "1/2"},       {".", "0"},
        {"007", "7"},       {" 12 ", "12"},      {"-3", "-3"},        {"+3", "3"},
        {"1e3", "1000"},    {"1E", "1"},         {"", nullptr},       {"..", nullptr},
        {"1.2.3", nullptr}, {"-", nullptr},      {"e5", nullptr},     {"1,5", nullptr},
        {"1 2", nullptr},   {"1e5000", nullptr}, {"2e4932", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<Extended> parsed = parse(c.text, ".");
        ASSERT_EQ(parsed.has_value(), c.value != nullptr) << '"' << c.text << '"';
        if (parsed) {
            const mpq_class value(c.value);
            EXPECT_EQ(*parsed, Extended::nearest(value < 0, abs(value))) << c.text;
        }
    }
    EXPECT_TRUE(parse("-.", ".")->isNegative()); // -0
}

// The worked examples of the display format, from the text through the rule that makes them.
TEST(ReferenceImplementation, FormatsTheWorkedExamples) {
    using enum Operation;
    const FormatOptions nine;
    const FormatOptions two{.decimals = 2, .padDecimals = true};
    struct Case {
        const char* text;
        std::vector<RuleStep> rule;
        FormatOptions options;
        const char* expected;
    };
    const Case cases[] = {
        {"5", {{multiply, "60"}}, nine, "300"},
        {"1", {{divide, "12"}}, nine, "0.083333333"},
        {"0.0000000005", {}, nine, "0.000000001"},
        {"0.0000000004", {}, nine, "0"},
        {"-0.0000000004", {}, nine, "0"},
        {"1.05", {}, nine, "1.05"},
        {"-160", {{divide, "9"}}, nine, "-17.777777778"},
        {"5", {{multiply, "10000000000000000"}, {divide, "3"}}, nine, "16666666666666666.7"},
        {"6E19", {{divide, "31536000"}}, nine, "1902587519025.87519"},
        {"6E19", {}, nine, "6E19"},
        {"3.1536E25", {}, nine, "3.1536E25"},
        {"0.9999999999", {}, nine, "1"},
        {"1", {{divide, "60"}}, nine, "0.016666667"},
        {"7", {}, two, "7.00"},
        {"99.93", {}, two, "99.93"},
        {"-0.001", {}, two, "0.00"},
        {"-5", {}, two, "-5.00"},
        {"0.005", {}, two, "0.01"},
        {"1e18", {}, two, "1E18"},
    };
    for (const Case& c : cases) {
        const std::optional<Extended> value = applyRule(*parse(c.text, "."), c.rule);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(format(*value, c.options), c.expected) << c.text;
    }
    EXPECT_EQ(format(Extended::fromNumber(kLargestNumber), nine), "1.18973149535723E4932");
    EXPECT_EQ(format(Extended::fromNumber(-2.5_n), {.separator = "\u066B"}), "-2\u066B5");
}

} // namespace
} // namespace hdb::reference
