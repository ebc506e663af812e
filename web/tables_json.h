// The page tables as JSON, for the web page to build itself from: every tab, group, field,
// caption, label and note with its position, and the date-span calculator's layout. The page
// writes no unit, caption or rule of its own.
#pragma once

#include <string>

namespace hdb::web {

std::string tablesJson();

} // namespace hdb::web
