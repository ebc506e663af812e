// The terminal and pipes on Linux and other POSIX systems: bytes pass through as UTF-8, and
// standard output goes through one large buffer written with write(2), so a batch of answers
// costs a few system calls rather than one per line.
#include "console/console_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace hdb::console {
namespace {

constexpr std::size_t kOutputBuffer = 1 << 16;

std::string& outputBuffer() {
    static std::string buffer = [] {
        std::string b;
        b.reserve(kOutputBuffer);
        return b;
    }();
    return buffer;
}

void writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // a closed pipe: nobody reads what is left
        bytes.remove_prefix(std::size_t(written));
    }
}

// A locale's name says English where it is C, POSIX or en_*.
bool namesEnglish(const char* locale) {
    const std::string_view name(locale);
    return name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("en_") ||
           name == "en";
}

} // namespace

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

bool inputIsTerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

bool outputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

std::optional<std::string> readLine() {
    std::string line;
    int c;
    while ((c = getc_unlocked(stdin)) != EOF && c != '\n')
        line += char(c);
    if (c == EOF && line.empty())
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

void writeOutput(std::string_view utf8) {
    std::string& buffer = outputBuffer();
    buffer.append(utf8);
    if (buffer.size() >= kOutputBuffer)
        flushOutput();
}

void flushOutput() {
    writeAll(STDOUT_FILENO, outputBuffer());
    outputBuffer().clear();
}

void writeError(std::string_view utf8) {
    writeAll(STDERR_FILENO, utf8);
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, as for any
// program's messages. With none set the C library runs in the C locale, which is English.
bool prefersEnglish() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return namesEnglish(value);
    }
    return true;
}

} // namespace hdb::console
