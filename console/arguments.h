// The command line: options first or anywhere, the rest joined into one query; "--" ends the
// options, so a query may start with a minus sign.
#pragma once

#include "fields/query/query.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hdb::console {

enum class Format {
    plain, // "5尺3寸 = 1.766666667 米", or every unit of the quantity
    terse, // "1.766666667"
    json,  // one object per query
};

enum class Action { answer, list, help, version };

struct Arguments {
    Action action = Action::answer;
    Format format = Format::plain;
    std::optional<std::string> query;  // the words joined with blanks; none: read standard input
    std::optional<std::string> listed; // --list QUANTITY
    query::QueryOptions options;       // --classic, --digits N
};

struct UsageError {
    std::string option;        // the option at fault, as written
    bool missingValue = false; // false: an option this program does not know
    bool badValue = false;     // a value the option does not take: "--digits 0"
};

// "-t" and "--terse", "--json", "--classic", "--digits N" (1 to 18), "--list [QUANTITY]",
// "-h"/"--help", "-V"/"--version".
// A word that starts with "-" followed by a digit is a negative amount, not an option.
std::variant<Arguments, UsageError> parseArguments(const std::vector<std::string>& words);

} // namespace hdb::console
