// The key filter shared by every conversion field: which typed characters may enter a field.
#pragma once

namespace hdb {

inline constexpr char32_t kBackspace = 8;

// True for the ASCII digits, the full stop, backspace (8) and the locale's decimal separator,
// and for "-" when it becomes the first character of the text: `insertsAtStart` says that the
// caret, or the selection the character replaces, starts at position 0. False for everything
// else (letters, blanks, "+", a "-" anywhere else, Enter, Escape, the control characters of
// Ctrl+C/V/X/Z, full-width digits). Several full stops may be typed: the parser judges them.
bool keyFilterAdmits(char32_t typed, char32_t decimalSeparator = U'.', bool insertsAtStart = false);

} // namespace hdb
