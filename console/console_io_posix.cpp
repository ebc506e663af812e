// The terminal and pipes on Linux and other POSIX systems: bytes pass through as UTF-8, and
// standard output goes through one large buffer written with write(2), so a batch of answers
// costs a few system calls rather than one per line.
#include "console/console_io.h"

#include "console/decimal_comma.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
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

// getline(3) reads a line at once into a buffer kept for the next, where a loop of getc would
// append byte by byte.
std::optional<std::string> readLine() {
    static char* buffer = nullptr;
    static std::size_t capacity = 0;
    const ssize_t read = ::getline(&buffer, &capacity, stdin);
    if (read <= 0)
        return std::nullopt;
    std::string_view line(buffer, std::size_t(read));
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return std::string(line);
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
// The value of the first of these variables that is set and not empty, or null.
const char* firstLocaleSetting(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return nullptr;
}

bool prefersEnglish() {
    const char* value = firstLocaleSetting({"LC_ALL", "LC_MESSAGES", "LANG"});
    return !value || namesEnglish(value);
}

// Numbers follow LC_NUMERIC rather than LC_MESSAGES; with none set, the C locale's point.
bool prefersDecimalComma() {
    const char* value = firstLocaleSetting({"LC_ALL", "LC_NUMERIC", "LANG"});
    return value && namesDecimalComma(value);
}

} // namespace hdb::console
