// The number parser against its table of accepted and rejected texts.
#include "fields/conversion_error.h"
#include "tests/support/test_number.h"
#include "fields/number_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace hdb {
namespace {

using namespace hdb::testing;

struct Accepted {
    const char* text;
    Number value;
};

TEST(NumberParser, AcceptsTheDocumentedForms) {
    const Accepted cases[] = {
        {"5", 5},
        {"5.", 5},
        {".5", 0.5_n},
        {".", 0},
        {"007", 7},
        {" 12 ", 12},
        {"-3", -3},
        {"+3", 3},
        {"1e3", 1000},
        {"1E", 1},
        {"1e+", 1},
        {"1e-3", 0.001_n},
        {"2.5E-1", 0.25_n},
        {"6E19", 6e19_n},
        {"-.", 0},
        {"0.016666667", 0.016666667_n},
        {"86400.5", 86400.5_n},
        {"1000000000000000000", 1e18_n},
        {"3.1536E25", 3.1536e25_n},
        {"1e499", 1e499_n},
        {"1E4931", 1e4931_n},
        {"0e4999", 0},
        {"0.000000001", 1e-9_n},
    };
    for (const Accepted& c : cases) {
        const ParseResult result = parseNumber(c.text, ".");
        ASSERT_TRUE(result) << '"' << c.text << '"';
        EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
    }
}

TEST(NumberParser, RejectsEverythingElse) {
    struct Rejected {
        const char* text;
        ParseError error;
    };
    const Rejected cases[] = {
        {"", ParseError::noDigits},
        {"-", ParseError::noDigits},
        {"e5", ParseError::noDigits},
        {"   ", ParseError::noDigits},
        {"..", ParseError::trailingCharacters},
        {"1.2.3", ParseError::trailingCharacters},
        {"1,5", ParseError::trailingCharacters},
        {"1 2", ParseError::trailingCharacters},
        {"5..", ParseError::trailingCharacters},
        {"abc", ParseError::noDigits},
        {"1e5000", ParseError::trailingCharacters},
        {"1e05000", ParseError::trailingCharacters},
        {"--1", ParseError::noDigits},
        {"1\t", ParseError::trailingCharacters},
        {"１", ParseError::noDigits},
        {"1e4999", ParseError::outOfRange},
        {"2e4932", ParseError::outOfRange},
    };
    for (const Rejected& c : cases) {
        const ParseResult result = parseNumber(c.text, ".");
        EXPECT_FALSE(result) << '"' << c.text << '"';
        EXPECT_EQ(result.error, c.error) << '"' << c.text << '"';
    }
}

// Digits accumulate as value * 10 + digit with every step rounded, then one scaling: the
// value is the nearest to the decimal only while the digits fit 64 bits.
TEST(NumberParser, RoundsLikeTheAlgorithmSays) {
    EXPECT_EQ(parseNumber("0.1", ".").value, 1.0_n / 10);
    EXPECT_EQ(parseNumber("12345678901234567890", ".").value, 12345678901234567890.0_n);
    // A long run of digits that overflows the type is out of range, not infinity.
    EXPECT_EQ(parseNumber(std::string(5000, '9'), ".").error, ParseError::outOfRange);
    // A long fraction divides by a power beyond the type and comes to zero.
    EXPECT_EQ(parseNumber("0." + std::string(6000, '0') + "1", ".").value, 0);
}

TEST(NumberParser, UsesTheGivenSeparator) {
    EXPECT_EQ(parseNumber("1,5", ",").value, 1.5_n);
    EXPECT_FALSE(parseNumber("1.5", ","));
    EXPECT_EQ(parseNumber("2٫5", "٫").value, 2.5_n); // Arabic decimal separator, two bytes
}

TEST(NumberParser, ThrowingFormQuotesTheTextExactly) {
    try {
        parseNumberOrThrow(" 5.. ", ".");
        FAIL() << "no error raised";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "' 5.. ' is not a valid floating point value");
    }
    EXPECT_EQ(parseNumberOrThrow("86400.5", "."), 86400.5_n);
}

} // namespace
} // namespace hdb
