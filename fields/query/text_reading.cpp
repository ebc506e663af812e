/*
 * Decodes UTF-8 one character at a time, then counts and cuts text by that decoding. The inline
 * codePointAt answers for ASCII itself and hands every other lead byte to the decoder here. Both
 * loops advance by the length they get back, which is at least one, so they also end on broken
 * input.
 */
#include "fields/query/text_reading.h"

namespace hdb::query {

// The lead byte gives the length and the top bits, each later byte six more: C3 A9 gives 0x03 << 6
// | 0x29 = 0xE9. text[at] must exist.
CodePoint multiByteCodePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {0xFFFD, 1};
    }
    // Tested before the loop, which would otherwise read past the end of a text cut off
    // mid-character.
    if (at + length > text.size())
        return {0xFFFD, 1};
    for (std::size_t i = 1; i < length; ++i) {
        // A length of one here lets the byte that failed be read next as a lead of its own.
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0xFFFD, 1};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    return {value, length};
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += codePointAt(text, at).length)
        ++count;
    return count;
}

std::string quoted(std::string_view text, std::size_t limit) {
    std::size_t at = 0;
    std::string result;
    for (std::size_t count = 0; at < text.size() && count < limit; ++count) {
        const CodePoint point = codePointAt(text, at);
        // A broken byte is shown as the replacement character, never passed on.
        result += point.value == 0xFFFD && point.length == 1 ? std::string_view("\uFFFD")
                                                             : text.substr(at, point.length);
        at += point.length;
    }
    // Bytes are left only when the limit stopped the loop, so a text of exactly `limit` characters
    // gets no "…".
    if (at < text.size())
        result += "…";
    return result;
}

} // namespace hdb::query
