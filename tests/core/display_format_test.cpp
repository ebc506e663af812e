// The display format against worked examples, including the carry, the cut-off below the
// last decimal, the general form and the two-decimal padded form.
#include "fields/display_format.h"
#include "tests/support/test_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace hdb {
namespace {

using namespace hdb::testing;

struct Example {
    Number value;
    const char* text;
};

TEST(DisplayFormat, NineDecimals) {
    const Example cases[] = {
        {0, "0"},
        {-0.0_n, "0"},
        {300, "300"},
        {1.0_n / 12, "0.083333333"},
        {0.0000000005_n, "0.000000001"},
        {0.0000000004_n, "0"},
        {-0.0000000004_n, "0"},
        {1.05_n, "1.05"},
        {-160.0_n / 9, "-17.777777778"},
        {5.0_n / 3 * 1e16_n, "16666666666666666.7"},
        {6e19_n / 31536000, "1902587519025.87519"},
        {6e19_n, "6E19"},
        {3.1536e25_n, "3.1536E25"},
        {-6e19_n, "-6E19"},
        {1e18_n, "1E18"},
        {999999999999999999.0_n, "999999999999999999"},
        {0.9999999999_n, "1"},
        {9.9999999996_n, "10"},
        {99.9999999994_n, "99.999999999"},
        {0.00000000099_n, "0.000000001"},
        {1.0_n / 60, "0.016666667"},
        {1.00000002_n, "1.00000002"},
        {86400.5_n / 60, "1440.008333333"},
        {1234567.5_n, "1234567.5"},
        {1e-10_n, "0"},
        {2e-10_n, "0"},
        {1e-300_n, "0"},
        {123456789012345678901.0_n, "1.23456789012346E20"},
        {9.999999999999995e20_n, "1E21"},
        {kLargestNumber, "1.18973149535723E4932"},
        {kSmallestSubnormal, "0"},
    };
    for (const Example& c : cases)
        EXPECT_EQ(formatValue(c.value, DisplayFormat{}), c.text) << double(c.value);
}

TEST(DisplayFormat, TwoDecimalsPaddedWithZeros) {
    const DisplayFormat twoDecimals{.decimals = 2, .padDecimals = true};
    const Example cases[] = {
        {7, "7.00"},       {99.93_n, "99.93"}, {0, "0.00"},
        {-0.001_n, "0.00"}, {-5, "-5.00"},     {0.5_n, "0.50"},
        {0.005_n, "0.01"},  {0.0049_n, "0.00"}, {365.9310538194_n, "365.93"},
        {3.86_n, "3.86"},   {1e18_n, "1E18"},
    };
    for (const Example& c : cases)
        EXPECT_EQ(formatValue(c.value, twoDecimals), c.text) << double(c.value);
}

TEST(DisplayFormat, WritesTheGivenSeparator) {
    EXPECT_EQ(formatValue(1.0_n / 12, DisplayFormat{.separator = ","}), "0,083333333");
    EXPECT_EQ(formatValue(-2.5_n, DisplayFormat{.separator = "٫"}), "-2٫5");
    EXPECT_EQ(formatValue(3.1536e25_n, DisplayFormat{.separator = ","}), "3,1536E25");
}

} // namespace
} // namespace hdb
