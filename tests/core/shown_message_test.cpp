// The error box's text: a full stop at the end, a long message cut in the middle.
#include "fields/shown_message.h"

#include <gtest/gtest.h>

#include <string>

namespace hdb {
namespace {

TEST(ShownMessage, EndsInAFullStopAndALongOneIsCutInTheMiddle) {
    EXPECT_EQ(shownMessage("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(shownMessage("done."), "done.");
    const std::string ascii = "'" + std::string(300, '7') + "' is not a valid floating point value";
    const std::string cut = shownMessage(ascii);
    EXPECT_EQ(cut,
              (ascii + ".").substr(0, 119) + "…" + (ascii + ".").substr(ascii.size() + 1 - 119));
    // Chinese characters count one unit each, characters beyond the BMP two, as in UTF-16.
    std::string wide;
    for (int i = 0; i < 300; ++i)
        wide += "亩";
    EXPECT_EQ(shownMessage(wide + "😀x"),
              wide.substr(0, 119 * 3) + "…" + wide.substr(wide.size() - 115 * 3) + "😀x.");
    EXPECT_EQ(shownMessage(std::string(239, 'a')), std::string(239, 'a') + ".");
}

} // namespace
} // namespace hdb
