// The loops over queries. Output is buffered and flushed only where someone waits for it: at
// a prompt, or after each line when standard output is a terminal.
#include "console/session.h"

#include "console/answer_format.h"
#include "console/console_io.h"
#include "console/messages.h"
#include "fields/query/query.h"

namespace hdb::console {
namespace {

enum class Source { commandLine, batch, prompt };

// Answers one query and writes it; false when it failed. `line` numbers a batch's lines from
// 1. A blank query fails only on the command line: a batch's blank line stays a blank line,
// and a blank line at the prompt asks again.
bool answerAndWrite(std::string_view text, Format format, Source source, int line,
                    query::Language language, const query::QueryOptions& options) {
    const std::vector<query::Answer> answers = query::answer(text, options);
    writeOutput(formatAnswers(text, answers, format, source == Source::batch, language));
    if (answers.empty() ? source != Source::commandLine
                        : answers.front().kind != query::AnswerKind::error)
        return true;
    flushOutput(); // the fault shows after the lines before it
    // Made only here: an answer is a dozen strings, too many to build for every query.
    const query::Answer blank{.position = 1}; // "缺少数字" at its first character
    writeError(errorReport(text, answers.empty() ? blank : answers.front(), line, language));
    return false;
}

} // namespace

int answerOne(std::string_view query, Format format, query::Language language,
              const query::QueryOptions& options) {
    const bool answered = answerAndWrite(query, format, Source::commandLine, 0, language, options);
    flushOutput();
    return answered ? 0 : 1;
}

int answerBatch(Format format, query::Language language, const query::QueryOptions& options) {
    const bool flushEachLine = outputIsTerminal();
    bool allAnswered = true;
    int line = 0;
    while (const std::optional<std::string> text = readLine()) {
        allAnswered &= answerAndWrite(*text, format, Source::batch, ++line, language, options);
        if (flushEachLine)
            flushOutput();
    }
    flushOutput();
    return allAnswered ? 0 : 1;
}

int answerAtPrompt(Format format, query::Language language, const query::QueryOptions& options) {
    bool allAnswered = true;
    for (;;) {
        writeOutput(promptText(language));
        flushOutput();
        const std::optional<std::string> text = readLine();
        if (!text)
            break;
        allAnswered &= answerAndWrite(*text, format, Source::prompt, 0, language, options);
    }
    writeOutput("\n");
    flushOutput();
    return allAnswered ? 0 : 1;
}

} // namespace hdb::console
