// Answering queries: the one on the command line, a batch from a pipe or file, or one query
// after another at a prompt.
#pragma once

#include "console/arguments.h"
#include "fields/query/fault.h"
#include "fields/query/query.h"

#include <string_view>

namespace hdb::console {

// Each reads its queries with `options` (true sizes or the boxes' digits, significant digits,
// a decimal comma where the locale writes one) and returns the exit status: 0 when every query
// was answered, 1 when any failed.
int answerOne(std::string_view query, Format format, const query::QueryOptions& options,
              query::Language language);
// Standard input, one query a line, exactly one output line each; faults on standard error
// with their line's number.
int answerBatch(Format format, const query::QueryOptions& options, query::Language language);
// A prompt on the terminal before each query, until the end of input (Ctrl+D).
int answerAtPrompt(Format format, const query::QueryOptions& options, query::Language language);

} // namespace hdb::console
