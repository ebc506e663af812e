// The queries typed at the prompt. Where libedit is built in and both standard input and output
// are a terminal, a line is edited with the arrow keys and earlier lines recalled from a history
// kept between runs; elsewhere (the Windows console edits its own lines, or output goes to a
// pipe) the prompt is written and a plain line read.
#pragma once

#include "fields/query/fault.h"

#include <memory>
#include <optional>
#include <string>

namespace hdb::console {

class PromptInput {
  public:
    virtual ~PromptInput() = default;
    // Shows the prompt after everything written so far, then returns the line typed without
    // its line end; nothing at the end of input (Ctrl+D).
    virtual std::optional<std::string> next() = 0;
};

// The best way of reading a prompt's lines that this system and these terminals offer.
std::unique_ptr<PromptInput> openPromptInput(std::string prompt, query::Language language);

// The prompt written to standard output, then a line read from standard input as it comes.
std::unique_ptr<PromptInput> plainPromptInput(std::string prompt);

} // namespace hdb::console
