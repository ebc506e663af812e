// Reading the command line. Options may stand anywhere before "--"; a word that reads as a
// negative number ("-40 F to C") is part of the query.
#include "console/arguments.h"

#include <algorithm>

namespace hdb::console {
namespace {

// Turns the words of a command line into an Arguments or a UsageError in one pass from left to
// right. Each word is query text, an option or an option's value, and the test for query text
// comes before any option is compared. The first bad option ends the parse; where several options
// set the same member, the last one wins. Query words are gathered aside and joined at the end.
bool looksLikeNumber(const std::string& word) {
    return word.size() > 1 && word[0] == '-' &&
           ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

// "1" to "18": the significant digits an answer may be asked for; 0 for anything else.
int digitsFrom(const std::string& value) {
    // At most two digits get past this test, so stoi can neither throw nor overflow: "05" reads as
    // 5.
    if (value.empty() || value.size() > 2 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int digits = std::stoi(value);
    return digits <= query::QueryOptions::kMostDigits ? digits : 0;
}

} // namespace

std::variant<Arguments, UsageError> parseArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    std::vector<std::string> queryWords;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" and an empty word are query text; after "--" so is everything, a second "--"
        // included.
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-" ||
            looksLikeNumber(word)) {
            queryWords.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "-t" || word == "--terse") {
            arguments.format = Format::terse;
        } else if (word == "--json") {
            arguments.format = Format::json;
        } else if (word == "--classic") {
            arguments.options.classic = true;
        } else if (word == "--digits" || word.starts_with("--digits=")) {
            const bool joined = word != "--digits";
            if (!joined && i + 1 == words.size())
                return UsageError{word, true};
            // The next word is consumed whatever it looks like, so "--digits --json" reports a bad
            // value.
            const std::string value = joined ? word.substr(9) : words[++i];
            arguments.options.digits = digitsFrom(value);
            if (arguments.options.digits == 0)
                return UsageError{.option = joined ? word : word + " " + value, .badValue = true};
        } else if (word == "-h" || word == "--help") {
            arguments.action = Action::help;
        } else if (word == "-V" || word == "--version") {
            arguments.action = Action::version;
        } else if (word == "--list" || word == "-l") {
            arguments.action = Action::list;
            // The quantity is optional: in "--list -t" the second word stays an option for the
            // next round.
            if (i + 1 < words.size() && !words[i + 1].starts_with("-"))
                arguments.listed = words[++i];
        } else if (word.starts_with("--list=")) {
            arguments.action = Action::list;
            arguments.listed = word.substr(7);
            if (arguments.listed->empty())
                return UsageError{word, true};
        } else {
            return UsageError{word};
        }
    }
    if (!queryWords.empty()) {
        std::string query;
        for (const std::string& word : queryWords)
            query += (query.empty() ? "" : " ") + word;
        arguments.query = std::move(query);
    }
    return arguments;
}

} // namespace hdb::console
