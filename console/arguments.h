// The command line: options first or anywhere, the rest joined into one query; "--" ends the
// options, so a query may start with a minus sign.
#pragma once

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
};

struct UsageError {
    std::string option;        // the option at fault, as written
    bool missingValue = false; // false: an option this program does not know
};

// "-t" and "--terse", "--json", "--list [QUANTITY]", "-h"/"--help", "-V"/"--version".
// A word that starts with "-" followed by a digit is a negative amount, not an option.
std::variant<Arguments, UsageError> parseArguments(const std::vector<std::string>& words);

} // namespace hdb::console
