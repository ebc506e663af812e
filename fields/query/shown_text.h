// Input as a message shows it: whatever a user typed or a terminal sent (an arrow key's escape
// sequence, a bidirectional override), a message writes no control character raw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hdb::query {

// Whether a message writes this character as an escape rather than raw: the C0 controls, DEL,
// the C1 controls, and the invisible format characters that reorder or hide text (U+200E,
// U+202A–U+202E, U+2066–U+2069, U+061C, U+FEFF and their like).
bool shownEscaped(char32_t c);

// Appends the character that starts at text[at] as a message shows it and returns the bytes it
// took: ESC as "\e", other C0 controls and DEL as "\x07", C1 and format controls as "U+202E", a
// broken byte as U+FFFD, anything else as it is.
std::size_t appendShown(std::string& out, std::string_view text, std::size_t at);

// The whole text as a message shows it: "5\x1b[A" -> "5\e[A", "a\tb" -> "a\x09b",
// "\u202Eabc" -> "U+202Eabc". Already shown text comes back unchanged.
std::string shownText(std::string_view text);

} // namespace hdb::query
