// A query's answers as the console prints them, in each output format.
#pragma once

#include "console/arguments.h"
#include "fields/query/query.h"

#include <string>
#include <string_view>
#include <vector>

namespace hdb::console {

// One reading of a query: the answers of one quantity, one for a target, every unit of the
// quantity without one.
struct ReadingAnswers {
    std::vector<const query::Answer*> answers;
    const query::Answer& first() const { return *answers.front(); }
};

// The answers of `query::answer` split into readings, the likeliest first.
std::vector<ReadingAnswers> readingsOf(const std::vector<query::Answer>& answers);

// What a query prints on standard output, its line end included. `oneLine` keeps plain output
// to one line, as a batch must ("5尺 = 1.666666667 米 = 1666.666666667 毫米 = …" with no target);
// else every unit shows on a line of its own, values lined up at their decimal point, and
// every reading of an ambiguous query follows the likeliest. An error prints an empty line
// (a JSON error object in JSON); a blank query prints a blank line where `oneLine`, else
// nothing.
//   plain:  5尺3寸 = 1.766666667 米
//   terse:  1.766666667
//   json:   {"query":"5尺3寸 to 米","kind":"conversion","amount":"1.766666667","unit":"米",…}
std::string formatAnswers(std::string_view query, const std::vector<query::Answer>& answers,
                          Format format, bool oneLine, query::Language language);

} // namespace hdb::console
