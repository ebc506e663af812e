// How wide UTF-8 text shows in a terminal: Chinese characters and full-width forms take two
// columns, combining marks none. Tables and the caret under a fault line up by this.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hdb::console {

// Columns `text` takes: "米" 2, "mm" 2, "５尺" 4. A broken byte counts one column (it shows as
// one replacement character).
std::size_t displayWidth(std::string_view text);

// `text` followed by blanks up to `width` columns.
std::string padded(std::string_view text, std::size_t width);

} // namespace hdb::console
