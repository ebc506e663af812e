// Whether a locale's name ("de_DE.UTF-8", "fr_CA", "en_US") stands for a locale that writes
// numbers with a decimal comma, for the query's reading of "1,5" and "1,500".
#pragma once

#include <string_view>

namespace hdb::console {

// By the language and territory alone, as the program is linked statically and the system may
// not have the locale installed: "de_DE.UTF-8" and "pt_BR" yes; "de_CH", "es_MX", "en_GB",
// "zh_CN.UTF-8", "C" and "POSIX" no.
bool namesDecimalComma(std::string_view locale);

} // namespace hdb::console
