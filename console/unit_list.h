// --list: the units the query language knows, quantity by quantity, from the page tables and
// the vocabulary table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hdb::console {

// Every quantity's units, or only those of the quantity named in Chinese or English ("长度",
// "length", any case); nothing when no quantity has that name. Each unit shows its name, its
// other names and symbols, and its pinyin, in columns lined up by display width:
//   长度 (length)
//     米          m, meter, metre, …   mi
std::optional<std::string> unitList(std::optional<std::string_view> quantity);

} // namespace hdb::console
