// Column widths after Unicode's East Asian Width property (Wide and Fullwidth take two), kept
// to the ranges a query or a unit name can hold; enough for the scripts this program prints.
#include "console/text_width.h"

#include "fields/query/text_reading.h"

namespace hdb::console {
namespace {

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool isZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x200B || c == 0x200D || c == 0xFE0F;
}

} // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const query::CodePoint point = query::codePointAt(text, at);
        at += point.length;
        width += isZeroWidth(point.value) ? 0 : isWide(point.value) ? 2 : 1;
    }
    return width;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result(text);
    const std::size_t shown = displayWidth(text);
    if (shown < width)
        result.append(width - shown, ' ');
    return result;
}

} // namespace hdb::console
