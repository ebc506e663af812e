// How a message shows what a user typed: every control character escaped, the rest as it is.
#include "fields/query/shown_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace hdb::query {
namespace {

struct ShownCase {
    const char* text;
    const char* shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.text));
}

class ShownText : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, EscapesControlsAndKeepsTheRest) {
    const std::string shown = shownText(GetParam().text);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(shownText(shown), shown) << "shown twice";
}

INSTANTIATE_TEST_SUITE_P(
    Characters, ShownText,
    testing::Values(
        ShownCase{"5尺3寸 to 米", "5尺3寸 to 米"}, ShownCase{"", ""},
        // C0 controls and DEL; ESC by its own name
        ShownCase{"\x1b[A", "\\e[A"}, ShownCase{"a\tb", "a\\x09b"}, ShownCase{"\r\n", "\\x0d\\x0a"},
        ShownCase{"\x01", "\\x01"}, ShownCase{"\x1f", "\\x1f"}, ShownCase{"\x7f", "\\x7f"},
        // C1 controls
        ShownCase{"\u0080", "U+0080"}, ShownCase{"\u0085", "U+0085"}, ShownCase{"\u009b", "U+009B"},
        ShownCase{"\u009f", "U+009F"},
        // the bidirectional and other invisible format characters
        ShownCase{"\u200e", "U+200E"}, ShownCase{"\u200f", "U+200F"}, ShownCase{"\u202a", "U+202A"},
        ShownCase{"\u202eabc", "U+202Eabc"}, ShownCase{"\u2066", "U+2066"},
        ShownCase{"\u2069", "U+2069"}, ShownCase{"\u061c", "U+061C"}, ShownCase{"\u200b", "U+200B"},
        ShownCase{"\u2028", "U+2028"}, ShownCase{"\ufeff", "U+FEFF"},
        ShownCase{"\U000E0041", "U+E0041"},
        // visible neighbours stay as they are
        ShownCase{"\u00a0", "\u00a0"}, ShownCase{"\u00a1", "\u00a1"}, ShownCase{"\u202f", "\u202f"},
        ShownCase{"\u2070", "\u2070"}, ShownCase{"　", "　"}, ShownCase{"\\e", "\\e"},
        // a broken byte as the replacement character
        ShownCase{"\xff"
                  "5",
                  "\uFFFD5"},
        ShownCase{"\xe4\xb8", "\uFFFD\uFFFD"}));

} // namespace
} // namespace hdb::query
