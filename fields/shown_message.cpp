// The error box's text, shared by the desktop's message box and the web page's dialog.
#include "fields/shown_message.h"

namespace hdb {
namespace {

// The number of UTF-16 units of the UTF-8 sequence that starts with this byte: two for the
// four-byte sequences (beyond the Basic Multilingual Plane), none for continuation bytes.
int utf16Units(unsigned char lead) {
    if ((lead & 0xC0) == 0x80)
        return 0;
    return lead >= 0xF0 ? 2 : 1;
}

} // namespace

std::string shownMessage(std::string_view message) {
    constexpr int kMaxShown = 240;
    constexpr int kHalf = (kMaxShown - 1) / 2;
    std::string full(message);
    if (full.empty() || full.back() != '.')
        full += '.';
    int units = 0;
    for (const char c : full)
        units += utf16Units(static_cast<unsigned char>(c));
    if (units <= kMaxShown)
        return full;
    // The byte where the first kHalf units end, and the byte where the last kHalf begin.
    std::size_t headEnd = 0;
    for (int counted = 0; headEnd < full.size(); ++headEnd) {
        const int u = utf16Units(static_cast<unsigned char>(full[headEnd]));
        if (u > 0 && counted + u > kHalf)
            break;
        counted += u;
    }
    std::size_t tailStart = full.size();
    for (int counted = 0; tailStart > 0;) {
        std::size_t lead = tailStart - 1;
        while (lead > 0 && utf16Units(static_cast<unsigned char>(full[lead])) == 0)
            --lead;
        const int u = utf16Units(static_cast<unsigned char>(full[lead]));
        if (counted + u > kHalf)
            break;
        counted += u;
        tailStart = lead;
    }
    return full.substr(0, headEnd) + "…" + full.substr(tailStart);
}

} // namespace hdb
