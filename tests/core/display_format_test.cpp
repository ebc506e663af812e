// The display format against worked examples, including the carry, the cut-off below the
// last decimal, the general form and the two-decimal padded form.
#include "fields/display_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace hdb {
namespace {

struct Example {
    Number value;
    const char* text;
};

TEST(DisplayFormat, NineDecimals) {
    static_assert(std::numeric_limits<Number>::digits == 64);
    const Example cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {300, "300"},
        {1.0L / 12, "0.083333333"},
        {0.0000000005L, "0.000000001"},
        {0.0000000004L, "0"},
        {-0.0000000004L, "0"},
        {1.05L, "1.05"},
        {-160.0L / 9, "-17.777777778"},
        {5.0L / 3 * 1e16L, "16666666666666666.7"},
        {6e19L / 31536000, "1902587519025.87519"},
        {6e19L, "6E19"},
        {3.1536e25L, "3.1536E25"},
        {-6e19L, "-6E19"},
        {1e18L, "1E18"},
        {999999999999999999.0L, "999999999999999999"},
        {0.9999999999L, "1"},
        {9.9999999996L, "10"},
        {99.9999999994L, "99.999999999"},
        {0.00000000099L, "0.000000001"},
        {1.0L / 60, "0.016666667"},
        {1.00000002L, "1.00000002"},
        {86400.5L / 60, "1440.008333333"},
        {1234567.5L, "1234567.5"},
        {1e-10L, "0"},
        {2e-10L, "0"},
        {1e-300L, "0"},
        {123456789012345678901.0L, "1.23456789012346E20"},
        {9.999999999999995e20L, "1E21"},
        {std::numeric_limits<Number>::max(), "1.18973149535723E4932"},
        {std::numeric_limits<Number>::denorm_min(), "0"},
    };
    for (const Example& c : cases)
        EXPECT_EQ(formatValue(c.value, DisplayFormat{}), c.text) << double(c.value);
}

TEST(DisplayFormat, TwoDecimalsPaddedWithZeros) {
    const DisplayFormat twoDecimals{.decimals = 2, .padDecimals = true};
    const Example cases[] = {
        {7, "7.00"},       {99.93L, "99.93"}, {0, "0.00"},
        {-0.001L, "0.00"}, {-5, "-5.00"},     {0.5L, "0.50"},
        {0.005L, "0.01"},  {0.0049L, "0.00"}, {365.9310538194L, "365.93"},
        {3.86L, "3.86"},   {1e18L, "1E18"},
    };
    for (const Example& c : cases)
        EXPECT_EQ(formatValue(c.value, twoDecimals), c.text) << double(c.value);
}

TEST(DisplayFormat, WritesTheGivenSeparator) {
    EXPECT_EQ(formatValue(1.0L / 12, DisplayFormat{.separator = ","}), "0,083333333");
    EXPECT_EQ(formatValue(-2.5L, DisplayFormat{.separator = "٫"}), "-2٫5");
    EXPECT_EQ(formatValue(3.1536e25L, DisplayFormat{.separator = ","}), "3,1536E25");
}

} // namespace
} // namespace hdb
