// Small UTF-8 helpers for reading a query: characters, not bytes, are what a user counts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hdb::query {

inline bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline char foldAsciiCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline std::string foldAsciiCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = foldAsciiCase(c);
    return folded;
}

// The code point that starts at text[at] and the bytes it takes; U+FFFD for a broken sequence,
// which then takes one byte, so every byte is read once.
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};
CodePoint multiByteCodePointAt(std::string_view text, std::size_t at);
// Inline for ASCII, which most of a query is: the lexer asks at nearly every byte.
inline CodePoint codePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead < 0x80 ? CodePoint{lead, 1} : multiByteCodePointAt(text, at);
}

// Characters in text[0, bytes): what a user counts as the place of a fault.
std::size_t characterCount(std::string_view text);

// At most `limit` characters of text from its start, and "…" when it ran on.
std::string quoted(std::string_view text, std::size_t limit);

} // namespace hdb::query
