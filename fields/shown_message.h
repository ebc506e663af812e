// An error message as the error box shows it, on the desktop and in the browser alike.
#pragma once

#include <string>
#include <string_view>

namespace hdb {

// The message with a full stop at its end ("'..' is not a valid floating point value" gains
// one; "Done." keeps its own), and, when longer than 240 characters, cut to its start and its
// end around "…": the quoted text of a conversion error can be a pasted megabyte. Characters
// are counted in UTF-16 units, as the toolkits count them, and never cut in half.
std::string shownMessage(std::string_view message);

} // namespace hdb
