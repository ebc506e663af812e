// Rule steps: decimal constants, left-to-right evaluation with every step rounded, overflow.
#include "fields/conversion_error.h"
#include "tests/support/test_number.h"
#include "fields/rule.h"

#include <gtest/gtest.h>

#include <limits>

namespace hdb {
namespace {

using namespace hdb::testing;

TEST(Rule, ConstantsAreTheNearestValuesOfTheirLiterals) {
    EXPECT_EQ(mul("3.281").constant, 3.281_n);
    EXPECT_NE(mul("3.281").constant, fromLongDouble(3.281)); // the double literal is another value
    EXPECT_EQ(div("0.000000385641").constant, 0.000000385641_n);
    EXPECT_EQ(add("32").constant, 32);
    EXPECT_THROW(mul("3,281"), std::invalid_argument);
}

TEST(Rule, AppliesStepsLeftToRightEachRounded) {
    // Expected values worked out in exact rational arithmetic, each step rounded to the
    // nearest 64-bit significand, written with the 21 digits that single out an 80-bit value.
    struct Case {
        Rule rule;
        Number input;
        Number expected;
    };
    const Case cases[] = {
        {{}, 7.5_n, 7.5_n}, // plain copy
        {{mul("60")}, 5, 300},
        {{div("3600")}, 1, 0.000277777777777777777775_n},
        {{sub("32"), div("9"), mul("5")}, 0, -17.777777777777777778_n}, // Fahrenheit to Celsius
        {{div("5"), mul("9"), add("32")}, 100, 212},                   // Celsius to Fahrenheit
        {{mul("10"), div("3")}, 3, 10},                                // zhang: 3 gives exactly 10
        {{mul("1000"), div("12.5663706")}, 1, 79.5774716368781929732_n},
        // the order matters: dividing first rounds where multiplying first does not
        {{mul("10"), div("3")}, 1, 3.33333333333333333326_n},
        {{div("3"), mul("10")}, 1, 3.33333333333333333348_n},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.apply(c.input), c.expected) << double(c.expected);
}

TEST(Rule, StepBeyondTheRangeRaisesOverflow) {
    try {
        Rule{mul("31536000")}.apply(1e4926_n);
        FAIL() << "no overflow raised";
    } catch (const OverflowError& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
    EXPECT_EQ(Rule{div("1e4000")}.apply(1e-4000_n), 0); // underflow is no error
    EXPECT_THROW((Rule{mul("1"), mul("2"), mul("3"), mul("4"), mul("5")}), std::length_error);
}

} // namespace
} // namespace hdb
