// The escapes are plain ASCII, so a message stays readable on any terminal and showing a text
// twice changes nothing.
#include "fields/query/shown_text.h"

#include "fields/query/text_reading.h"

#include <array>
#include <cstdio>

namespace hdb::query {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Invisible format characters that reorder, join or hide text; a terminal acts on them rather
// than showing them.
constexpr std::array<Range, 11> kFormatControls{{{0x00AD, 0x00AD},
                                                 {0x061C, 0x061C},
                                                 {0x180E, 0x180E},
                                                 {0x200B, 0x200F},
                                                 {0x2028, 0x202E},
                                                 {0x2060, 0x2064},
                                                 {0x2066, 0x206F},
                                                 {0xFEFF, 0xFEFF},
                                                 {0xFFF9, 0xFFFB},
                                                 {0xE0001, 0xE0001},
                                                 {0xE0020, 0xE007F}}};

std::string escaped(char32_t c) {
    if (c == 0x1B)
        return "\\e";
    std::array<char, 12> text{};
    if (c < 0x20 || c == 0x7F)
        std::snprintf(text.data(), text.size(), "\\x%02x", unsigned(c));
    else
        std::snprintf(text.data(), text.size(), "U+%04X", unsigned(c));
    return text.data();
}

} // namespace

bool shownEscaped(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    for (const Range& range : kFormatControls)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

std::size_t appendShown(std::string& out, std::string_view text, std::size_t at) {
    const CodePoint point = codePointAt(text, at);
    if (point.value == 0xFFFD && point.length == 1)
        out += "\uFFFD"; // a broken byte is never passed on
    else if (shownEscaped(point.value))
        out += escaped(point.value);
    else
        out += text.substr(at, point.length);
    return point.length;
}

std::string shownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        at += appendShown(shown, text, at);
    return shown;
}

} // namespace hdb::query
