// The display format against worked examples, including the carry, the cut-off below the
// last decimal, the general form and the two-decimal padded form.
#include "fields/display_format.h"
#include "tests/support/test_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace hdb {
namespace {

using namespace hdb::testing;

// The value is worked out in Number, so a quotient such as 1.0_n / 12 reaches the formatter
// without first being rounded to a double.
struct Example {
    Number value;
    const char* text;
};

TEST(DisplayFormat, NineDecimals) {
    // Three limits meet here. Decimals stop at nine with trailing zeros dropped, and a result that
    // rounds to zero loses its minus sign. Plain notation holds at most 18 significant digits, so
    // 16666666666666666.7 has room for one decimal. From 1e18 on the exponent form takes over with
    // up to 15 digits, where 9.999999999999995e20 carries to 1E21.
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
    // The message shows the value only roughly: as a double, kLargestNumber prints as infinity and
    // kSmallestSubnormal as 0.
    for (const Example& c : cases)
        EXPECT_EQ(formatValue(c.value, DisplayFormat{}), c.text) << double(c.value);
}

TEST(DisplayFormat, TwoDecimalsPaddedWithZeros) {
    const DisplayFormat twoDecimals{.decimals = 2, .padDecimals = true};
    // Padding applies to plain notation only: 7 becomes 7.00, but 1e18 stays 1E18. The sign is
    // settled after rounding, so -0.001 reads 0.00 without a minus.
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
    // This separator takes two bytes in UTF-8, so the field has to hold a string and not a single
    // char.
    EXPECT_EQ(formatValue(-2.5_n, DisplayFormat{.separator = "٫"}), "-2٫5");
    // The exponent form must use the separator as well.
    EXPECT_EQ(formatValue(3.1536e25_n, DisplayFormat{.separator = ","}), "3,1536E25");
}

// Answers at true sizes: the display format while its text is within a thousandth of the
// value, else ten significant digits and an exponent, so that nothing but zero reads 0.
TEST(AnswerFormat, DisplayFormatUnlessItMisleads) {
    // For 1e-15 nine decimals would read 0, an error as large as the value itself, so the exponent
    // form is used. That form drops trailing zeros too: 1.23456789012345e-4000 rounds to
    // 1.234567890 and is written 1.23456789E-4000.
    const Example cases[] = {
        {0, "0"},
        {53, "53"},
        {0.3048_n, "0.3048"},
        {453.59237_n, "453.59237"},
        {6.2137119223733397_n, "6.213711922"},
        {-40, "-40"},
        {1e-15_n, "1E-15"},
        {1.602176634e-19_n, "1.602176634E-19"},
        {-2.5e-12_n, "-2.5E-12"},
        {1e-9_n, "0.000000001"},          // as near as nine decimals come: kept
        {0.000001_n, "0.000001"},         // off by less than a thousandth: kept
        {0.00000012345_n, "1.2345E-7"},   // "0.000000123" is off by 3.7 thousandths
        {0.000000999999999999_n, "0.000001"},
        {1.23456789012345e-4000_n, "1.23456789E-4000"},
        {kSmallestSubnormal, "3.645199532E-4951"},
        {6e19_n, "6E19"},
        {3.1536e25_n, "3.1536E25"},
        {999999999999999999.0_n, "999999999999999999"},
    };
    for (const Example& c : cases)
        EXPECT_EQ(formatAnswer(c.value), c.text) << double(c.value);
    // One call for each path: the first falls back to the exponent form, the second keeps the
    // display format, and both must pass the separator on.
    EXPECT_EQ(formatAnswer(1.602176634e-19_n, ","), "1,602176634E-19");
    EXPECT_EQ(formatAnswer(0.3048_n, ","), "0,3048");
}

// The notation is chosen after rounding. A whole part with more digits than asked for goes to the
// exponent form: 123456 to 4 digits is 1.235E5, and 99999.6 to 5 digits rounds to 100000, six
// digits, so 1E5. Among small values, 0.0000123456 is still written out and 0.00000123456 is not.
TEST(AnswerFormat, SignificantDigits) {
    struct Case {
        Number value;
        // Counts significant digits, not decimals, so leading zeros are free: 0.000123456 to 4
        // gives 0.0001235.
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0, 4, "0"},
        {1234.5_n, 4, "1235"},
        {-1234.5_n, 4, "-1235"},
        {123456, 4, "1.235E5"},
        {123456, 6, "123456"},
        {0.000123456_n, 4, "0.0001235"},
        {0.0000123456_n, 4, "0.00001235"},
        {0.00000123456_n, 4, "1.235E-6"},
        {1e-15_n, 4, "1E-15"},
        {9.99996_n, 4, "10"},       // the carry makes one digit
        {99999.6_n, 5, "1E5"},      // and may push it into the exponent form
        {0.3048_n, 1, "0.3"},
        {1.0_n / 3, 18, "0.333333333333333333"},
        {2.0_n / 3, 18, "0.666666666666666667"},
        {453.59237_n, 18, "453.59237"},
        {1e17_n, 18, "100000000000000000"},
        {1e18_n, 18, "1E18"},
        {1.0_n / 3 * 1e-4000_n, 10, "3.333333333E-4001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatSignificant(c.value, c.digits), c.text)
            << double(c.value) << " to " << c.digits;
    // Five digits keep the final .5, which four round away to 1235, so there is a separator to
    // check.
    EXPECT_EQ(formatSignificant(1234.5_n, 5, ","), "1234,5");
}

} // namespace
} // namespace hdb
