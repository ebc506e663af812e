// Everything the program says to its user other than answers, in Chinese or in English.
#pragma once

#include "console/arguments.h"
#include "fields/query/fault.h"
#include "fields/query/query.h"

#include <string>
#include <string_view>

namespace hdb::console {

inline constexpr std::string_view kProgram = "hengdubao-convert";

std::string helpText(query::Language language);
std::string versionText();
std::string usageErrorText(const UsageError& error, query::Language language);
std::string unknownQuantityText(std::string_view quantity, query::Language language);
std::string promptText(query::Language language);
// The one line said when the prompt's history file can be neither read nor written.
std::string historyUnavailableText(std::string_view file, query::Language language);

// A failed query for standard error: the program's name, the line's number where the query
// came from a batch (0: from the command line), the fault in the user's language, then the
// query and a caret under the faulty character, lined up by display width:
//   hengdubao-convert: 第2行：第3个字：不认识“xyz”
//     5尺xyz
//        ^
std::string errorReport(std::string_view query, const query::Answer& error, int line,
                        query::Language language);

} // namespace hdb::console
