// Checks of the reference itself, before it judges the core: its rounding against the FPU's
// correctly rounded arithmetic, and its parser and display format against the worked examples.
#include "tests/reference/extended.h"
#include "tests/reference/reference_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace hdb::reference {
namespace {

using Limits = std::numeric_limits<long double>;

std::vector<long double> awkwardOperands() {
    static_assert(Limits::digits == 64, "the model is of the 80-bit extended type");
    const long double max = Limits::max();
    const long double tiny = Limits::denorm_min();
    return {0.0L,
            -0.0L,
            1.0L,
            -1.0L,
            3.0L,
            10.0L,
            0.1L,
            max,
            -max,
            max / 2,
            tiny,
            -tiny,
            3 * tiny,
            Limits::min(),
            Limits::min() - tiny,
            std::ldexp(1.0L, -16383),
            std::ldexp(1.0L, 16383),
            1 + Limits::epsilon(),
            std::ldexp(1.0L, -65),
            std::ldexp(3.0L, -66),
            Limits::infinity(),
            -Limits::infinity()};
}

// A finite value with a random significand; its binary exponent anywhere in the range
// (subnormals included) or, for sums that cancel and products in range, near zero.
long double randomValue(std::mt19937_64& random, bool anyExponent) {
    const long double significand =
        std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -64);
    const int exponent = anyExponent ? int(random() % 32829) - 16445 : int(random() % 140) - 70;
    return (random() & 1 ? -1 : 1) * std::ldexp(significand, exponent);
}

void expectSameAsHardware(long double a, long double b) {
    const Extended x = Extended::fromLongDouble(a);
    const Extended y = Extended::fromLongDouble(b);
    EXPECT_EQ(x * y, Extended::fromLongDouble(a * b)) << a << " * " << b;
    EXPECT_EQ(x / y, Extended::fromLongDouble(a / b)) << a << " / " << b;
    EXPECT_EQ(x + y, Extended::fromLongDouble(a + b)) << a << " + " << b;
    EXPECT_EQ(x - y, Extended::fromLongDouble(a - b)) << a << " - " << b;
}

// Every operation of the model rounds to the same bits as the hardware: ties to even,
// subnormals, overflow to infinity, the sign of zero, infinities and NaN.
TEST(ReferenceModel, RoundsExactlyLikeTheHardware) {
    const std::vector<long double> awkward = awkwardOperands();
    for (const long double a : awkward) {
        EXPECT_EQ(Extended::fromLongDouble(a).toLongDouble(), a);
        for (const long double b : awkward)
            expectSameAsHardware(a, b);
    }
    std::mt19937_64 random(20240521);
    for (int i = 0; i < 3000; ++i) {
        const bool anyExponent = i % 3 == 0;
        expectSameAsHardware(randomValue(random, anyExponent), randomValue(random, anyExponent));
    }
}

TEST(ReferenceModel, RoundsHalfwayCasesToEven) {
    const mpq_class one = 1;
    const mpq_class ulpOfOne = mpq_class(1, mpz_class(1) << 63);
    // 1 + half an ulp goes down to 1 (even), 1 + three halves goes up to 1 + 2 ulps.
    EXPECT_EQ(Extended::nearest(false, one + ulpOfOne / 2).toLongDouble(), 1.0L);
    EXPECT_EQ(Extended::nearest(false, one + 3 * ulpOfOne / 2).toLongDouble(),
              1 + 2 * Limits::epsilon());
    // Half the smallest subnormal comes to zero, keeping its sign; the halfway point above
    // the largest finite value (whose significand is odd) overflows, just below it does not.
    const mpq_class halfTiny = Extended::fromLongDouble(Limits::denorm_min()).magnitude() / 2;
    EXPECT_EQ(Extended::nearest(true, halfTiny), Extended::fromLongDouble(-0.0L));
    const mpq_class max = Extended::fromLongDouble(Limits::max()).magnitude();
    const mpq_class ulpOfMax =
        max - Extended::fromLongDouble(std::nextafter(Limits::max(), 0.0L)).magnitude();
    EXPECT_FALSE(Extended::nearest(false, max + ulpOfMax / 2).isFinite());
    EXPECT_EQ(Extended::nearest(false, max + ulpOfMax / 2 - ulpOfMax / 1024).toLongDouble(),
              Limits::max());
}

TEST(ReferenceModel, FindsTheDecimalExponentExactly) {
    struct Case {
        long double value;
        long exponent;
    };
    const Case cases[] = {
        {1, 1},
        {9.999L, 1},
        {0.999L, 0},
        {-0.05L, -1},
        {999999999999999999.0L, 18},
        {1e18L, 19},
        {1e27L, 28},
        {Limits::max(), 4933},
        {Limits::denorm_min(), -4950},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimalExponent(Extended::fromLongDouble(c.value)), c.exponent) << c.value;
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
    EXPECT_EQ(format(Extended::fromLongDouble(Limits::max()), nine), "1.18973149535723E4932");
    EXPECT_EQ(format(Extended::fromLongDouble(-2.5L), {.separator = "\u066B"}), "-2\u066B5");
}

} // namespace
} // namespace hdb::reference
