// Reading the command line. Options may stand anywhere before "--"; a word that reads as a
// negative number ("-40 F to C") is part of the query.
#include "console/arguments.h"

namespace hdb::console {
namespace {

bool looksLikeNumber(const std::string& word) {
    return word.size() > 1 && word[0] == '-' &&
           ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

} // namespace

std::variant<Arguments, UsageError> parseArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    std::vector<std::string> queryWords;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-" ||
            looksLikeNumber(word)) {
            queryWords.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "-t" || word == "--terse") {
            arguments.format = Format::terse;
        } else if (word == "--json") {
            arguments.format = Format::json;
        } else if (word == "-h" || word == "--help") {
            arguments.action = Action::help;
        } else if (word == "-V" || word == "--version") {
            arguments.action = Action::version;
        } else if (word == "--list" || word == "-l") {
            arguments.action = Action::list;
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
