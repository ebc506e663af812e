// hengdubao-convert: the query language at the command line, on the same core as the window
// and the web page, so a query gives the same digits everywhere.
#include "console/arguments.h"
#include "console/console_io.h"
#include "console/messages.h"
#include "console/session.h"
#include "console/unit_list.h"

#include <cstdlib>

namespace {

constexpr int kAllAnswered = 0;
constexpr int kBadUsage = 2;

// Ends the process with everything written: the catalogue and the rest are left to the
// system, as freeing them one by one would take a fifth of a one-query run.
[[noreturn]] void finish(int status) {
    hdb::console::flushOutput();
    std::_Exit(status);
}

} // namespace

int main(int argc, char** argv) {
    using namespace hdb::console;
    const hdb::query::Language language =
        prefersEnglish() ? hdb::query::Language::english : hdb::query::Language::chinese;
    const auto parsed = parseArguments(utf8Arguments(argc, argv));
    if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
        writeError(usageErrorText(*error, language));
        return kBadUsage;
    }
    const Arguments& arguments = std::get<Arguments>(parsed);
    switch (arguments.action) {
    case Action::help:
        writeOutput(helpText(language));
        break;
    case Action::version:
        writeOutput(versionText());
        break;
    case Action::list: {
        const std::optional<std::string> list = unitList(arguments.listed);
        if (!list) {
            writeError(unknownQuantityText(*arguments.listed, language));
            return kBadUsage;
        }
        writeOutput(*list);
        break;
    }
    case Action::answer: {
        hdb::query::QueryOptions options = arguments.options;
        options.decimalComma = prefersDecimalComma();
        options.fullValues = arguments.format == Format::json; // "value" beside "amount"
        if (arguments.query)
            finish(answerOne(*arguments.query, arguments.format, options, language));
        if (inputIsTerminal())
            finish(answerAtPrompt(arguments.format, options, language));
        finish(answerBatch(arguments.format, options, language));
    }
    }
    finish(kAllAnswered);
}
