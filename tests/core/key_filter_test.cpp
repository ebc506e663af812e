// The key filter: digits, full stop and backspace pass; every other character is dropped.
#include "fields/key_filter.h"

#include <gtest/gtest.h>

namespace hdb {
namespace {

TEST(KeyFilter, AdmitsDigitsFullStopAndBackspaceOnly) {
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_TRUE(keyFilterAdmits(c)) << char(c);
    EXPECT_TRUE(keyFilterAdmits(U'.'));
    EXPECT_TRUE(keyFilterAdmits(kBackspace));
    const char32_t dropped[] = {U'a',
                                U'E',
                                U'e',
                                U' ',
                                U'+',
                                U'-',
                                U',',
                                U'\r',
                                U'\x1b',
                                U'\t',
                                3 /* Ctrl+C */,
                                22 /* Ctrl+V */,
                                24 /* Ctrl+X */,
                                26 /* Ctrl+Z */,
                                0,
                                127,
                                U'１',
                                U'五',
                                U'。',
                                U'．'};
    for (char32_t c : dropped)
        EXPECT_FALSE(keyFilterAdmits(c)) << unsigned(c);
}

TEST(KeyFilter, AlsoAdmitsTheLocalesSeparator) {
    EXPECT_TRUE(keyFilterAdmits(U',', U','));
    EXPECT_TRUE(keyFilterAdmits(U'.', U','));
    EXPECT_FALSE(keyFilterAdmits(U',', U'.'));
    EXPECT_FALSE(keyFilterAdmits(U' ', U' ')); // a blank is never a separator we accept
}

// A minus sign only where it becomes the first character: typed at position 0, or over a
// selection that starts there. Anywhere else it could never read.
TEST(KeyFilter, AdmitsAMinusSignOnlyAtTheStart) {
    EXPECT_TRUE(keyFilterAdmits(U'-', U'.', true));
    EXPECT_TRUE(keyFilterAdmits(U'-', U',', true));
    EXPECT_FALSE(keyFilterAdmits(U'-', U'.', false));
    EXPECT_FALSE(keyFilterAdmits(U'+', U'.', true));
    EXPECT_FALSE(keyFilterAdmits(U'−', U'.', true)); // U+2212, not ASCII
}

} // namespace
} // namespace hdb
