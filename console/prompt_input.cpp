// The plain prompt: the console's own write and read, nothing more. The only prompt where no
// line editor is built in; beside libedit, the one for output that is not a terminal.
#include "console/prompt_input.h"

#include "console/console_io.h"

namespace hdb::console {
namespace {

class PlainPrompt final : public PromptInput {
  public:
    explicit PlainPrompt(std::string prompt) : prompt(std::move(prompt)) {}

    std::optional<std::string> next() override {
        writeOutput(prompt);
        flushOutput();
        return readLine();
    }

  private:
    std::string prompt;
};

} // namespace

std::unique_ptr<PromptInput> plainPromptInput(std::string prompt) {
    return std::make_unique<PlainPrompt>(std::move(prompt));
}

#ifndef HENGDUBAO_LINE_EDITING
std::unique_ptr<PromptInput> openPromptInput(std::string prompt, query::Language) {
    return plainPromptInput(std::move(prompt));
}
#endif

} // namespace hdb::console
