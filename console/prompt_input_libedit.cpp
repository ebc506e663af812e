// The prompt on a terminal through libedit: the arrow keys move in the line and through the
// history, and the history is kept in a file between runs. libedit's native interface
// (histedit.h) rather than its readline imitation: the editor and the history are objects this
// file owns, not a library's global state, and the history drops a line that repeats the one
// before it by a switch of its own (H_SETUNIQUE).
#include "console/prompt_input.h"

#include "console/console_io.h"
#include "console/history_file.h"
#include "console/messages.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <histedit.h>
#include <langinfo.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace hdb::console {
namespace {

// libedit reads, measures and shows characters by the C library's LC_CTYPE. The program reads
// and writes UTF-8 whatever the locale, so a locale of another character set (LANG=C) gives
// way to C.UTF-8; otherwise a Chinese character would show as octal escapes.
void readCharactersAsUtf8() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool fileExists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

class EditedPrompt final : public PromptInput {
  public:
    EditedPrompt(EditLine* editor, std::string prompt, query::Language language)
        : editor(editor), past(history_init()), prompt(std::move(prompt)), language(language) {
        HistEvent event;
        history(past, &event, H_SETSIZE, kHistoryLines);
        history(past, &event, H_SETUNIQUE, 1);
        el_set(editor, EL_CLIENTDATA, this);
        el_set(editor, EL_PROMPT, &EditedPrompt::promptOf);
        el_set(editor, EL_EDITOR, "emacs");
        el_set(editor, EL_SIGNAL, 1); // the terminal restored on Ctrl+C, redrawn on a resize
        el_set(editor, EL_HIST, history, past);
        el_source(editor, nullptr); // ~/.editrc: the user's bindings, as in any libedit program
        loadHistory();
    }

    ~EditedPrompt() override {
        el_end(editor);
        history_end(past);
    }

    EditedPrompt(const EditedPrompt&) = delete;
    EditedPrompt& operator=(const EditedPrompt&) = delete;

    std::optional<std::string> next() override {
        flushOutput(); // the answers before the prompt that follows them
        int length = 0;
        const char* line = el_gets(editor, &length);
        if (!line || length <= 0)
            return std::nullopt;
        std::string text(line, std::size_t(length));
        if (text.ends_with('\n'))
            text.pop_back();
        remember(text);
        return text;
    }

  private:
    static char* promptOf(EditLine* editor) {
        void* self = nullptr;
        el_get(editor, EL_CLIENTDATA, &self);
        return static_cast<EditedPrompt*>(self)->prompt.data();
    }

    // A file that is there but cannot be read is left alone, not replaced by this session's
    // lines; a missing one is simply the first run's.
    void loadHistory() {
        file = historyPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
        if (!file || !fileExists(*file))
            return;
        HistEvent event;
        if (history(past, &event, H_LOAD, file->c_str()) < 0)
            giveUpFile();
    }

    void remember(const std::string& line) {
        if (!worthRemembering(line))
            return;
        HistEvent event;
        history(past, &event, H_ENTER, line.c_str());
        saveHistory();
    }

    // After every line, so that a session ended by Ctrl+C or a closed terminal keeps what was
    // typed; into a new file then renamed over the old one, so that a write cut short or
    // another session saving at the same moment never leaves half a file.
    void saveHistory() {
        if (!file)
            return;
        std::string temporary = *file + ".XXXXXX";
        const int descriptor = makeHistoryFolder(*file) ? ::mkstemp(temporary.data()) : -1;
        FILE* out = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
        if (!out) {
            if (descriptor >= 0) {
                ::close(descriptor);
                ::unlink(temporary.c_str());
            }
            return giveUpFile();
        }
        HistEvent event;
        const bool written = history(past, &event, H_SAVE_FP, out) >= 0;
        const bool closed = std::fclose(out) == 0;
        if (!written || !closed || std::rename(temporary.c_str(), file->c_str()) != 0) {
            ::unlink(temporary.c_str());
            giveUpFile();
        }
    }

    // One quiet line, once; the prompt goes on with the history of this session alone.
    void giveUpFile() {
        writeError(historyUnavailableText(*file, language));
        file.reset();
    }

    EditLine* editor;
    History* past;
    std::string prompt;
    query::Language language;
    std::optional<std::string> file; // none: the history is not kept beyond this session
};

} // namespace

std::unique_ptr<PromptInput> openPromptInput(std::string prompt, query::Language language) {
    if (!inputIsTerminal() || !outputIsTerminal())
        return plainPromptInput(std::move(prompt));
    readCharactersAsUtf8();
    EditLine* editor = el_init(kProgram.data(), stdin, stdout, stderr);
    if (!editor)
        return plainPromptInput(std::move(prompt));
    return std::make_unique<EditedPrompt>(editor, std::move(prompt), language);
}

} // namespace hdb::console
