// What the fuzz targets share: a broken property prints what went wrong and aborts, so
// libFuzzer keeps the input; texts and numbers are shown so that the message stands alone.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace hdb::fuzz {

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "\n==== broken property: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// "1,5" in double quotes, with quotes, backslashes, control bytes and bytes above ASCII
// escaped as \xNN, so that a message shows exactly which bytes a text holds.
inline std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(c));
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// 21 significant digits (enough to tell any two 80-bit values apart) and the exact bits.
inline std::string shown(long double x) {
    char text[96];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", x, x);
    return text;
}

} // namespace hdb::fuzz
