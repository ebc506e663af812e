// The console's contact with Windows: arguments from the wide command line, a real console read
// and written in UTF-16 through its wide-character calls whatever its code page (936, 65001 or
// any other), and redirected input and output as UTF-8 bytes.
#include "console/console_io.h"

#include "console/decimal_comma.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace hdb::console {
namespace {

// A batch's output goes out in pieces of about this size.
constexpr std::size_t outputBufferBytes = 64 * 1024;
// One ReadFile or ReadConsoleW asks for this much at most (a console's buffer must stay under
// 64 KB).
constexpr DWORD readChunk = 16 * 1024;
// One WriteConsoleW writes this many UTF-16 units at most.
constexpr std::size_t consoleWriteChars = 8192;

bool isConsoleHandle(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

std::string toUtf8(const wchar_t* text, int length) {
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring toUtf16(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

// How many bytes at the end of `utf8` start a sequence that the next piece completes: they are
// held back, or a character cut between two writes would show as two replacement signs.
std::size_t unfinishedTail(std::string_view utf8) {
    const std::size_t end = utf8.size();
    for (std::size_t back = 1; back <= 3 && back <= end; ++back) {
        const auto byte = static_cast<unsigned char>(utf8[end - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// Standard output or error: bytes to a file or pipe, UTF-16 to a console.
class Sink {
  public:
    explicit Sink(DWORD which) : handle(GetStdHandle(which)), console(isConsoleHandle(handle)) {}
    ~Sink() { flush(); } // what is still buffered when the program ends

    void write(std::string_view utf8) {
        pending.append(utf8);
        if (pending.size() >= outputBufferBytes)
            flush();
    }

    void flush() {
        const std::size_t ready = pending.size() - (console ? unfinishedTail(pending) : 0);
        if (ready == 0)
            return;
        const std::string_view out(pending.data(), ready);
        if (console)
            writeConsole(toUtf16(out));
        else
            writeFile(out);
        pending.erase(0, ready);
    }

    bool isConsole() const { return console; }

  private:
    // In pieces that never end between the two halves of a surrogate pair.
    void writeConsole(const std::wstring& wide) {
        std::size_t done = 0;
        while (done < wide.size()) {
            DWORD written = 0;
            std::size_t count = std::min<std::size_t>(wide.size() - done, consoleWriteChars);
            if (done + count < wide.size() && IS_HIGH_SURROGATE(wide[done + count - 1]))
                --count;
            if (!WriteConsoleW(handle, wide.data() + done, static_cast<DWORD>(count), &written,
                               nullptr) ||
                written == 0)
                return;
            done += written;
        }
    }

    void writeFile(std::string_view bytes) {
        while (!bytes.empty()) {
            DWORD written = 0;
            const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
            if (!WriteFile(handle, bytes.data(), count, &written, nullptr) || written == 0)
                return; // a closed pipe: nobody reads any more
            bytes.remove_prefix(written);
        }
    }

    HANDLE handle;
    bool console;
    std::string pending;
};

Sink& output() {
    static Sink sink(STD_OUTPUT_HANDLE);
    return sink;
}

Sink& error() {
    static Sink sink(STD_ERROR_HANDLE);
    return sink;
}

// Standard input split into lines. A console gives UTF-16, kept as such until a line is whole
// so that a surrogate pair cut between two reads is joined again; a file or pipe gives UTF-8,
// whose byte order mark, when it starts the input, is no part of the first query.
class Source {
  public:
    Source() : handle(GetStdHandle(STD_INPUT_HANDLE)), console(isConsoleHandle(handle)) {}

    std::optional<std::string> readLine() { return console ? readConsoleLine() : readFileLine(); }

    bool isConsole() const { return console; }

  private:
    std::optional<std::string> readConsoleLine() {
        for (;;) {
            if (const auto end = wide.find(L'\n'); end != std::wstring::npos) {
                std::wstring line = wide.substr(0, end);
                wide.erase(0, end + 1);
                return finishConsoleLine(std::move(line));
            }
            if (atEnd)
                break;
            wchar_t chunk[readChunk];
            DWORD count = 0;
            if (!ReadConsoleW(handle, chunk, readChunk, &count, nullptr) || count == 0)
                atEnd = true;
            else
                wide.append(chunk, count);
        }
        if (wide.empty())
            return std::nullopt;
        std::wstring line;
        line.swap(wide);
        return finishConsoleLine(std::move(line));
    }

    // Ctrl+Z typed at the start of a line (then Enter) is the console's end of input; so is
    // Ctrl+D, as a Unix user would type it (and as Wine's console on a terminal passes it on).
    std::optional<std::string> finishConsoleLine(std::wstring line) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (!line.empty() && (line.front() == L'\x1a' || line.front() == L'\x04')) {
            atEnd = true;
            wide.clear();
            return std::nullopt;
        }
        return toUtf8(line.data(), static_cast<int>(line.size()));
    }

    std::optional<std::string> readFileLine() {
        for (;;) {
            if (!bomChecked && (bytes.size() >= 3 || atEnd)) {
                if (bytes.starts_with("\xEF\xBB\xBF"))
                    start = 3;
                bomChecked = true;
            }
            if (bomChecked) {
                if (const auto end = bytes.find('\n', start); end != std::string::npos) {
                    std::string line = bytes.substr(start, end - start);
                    start = end + 1;
                    return withoutCarriageReturn(std::move(line));
                }
            }
            if (atEnd)
                break;
            bytes.erase(0, start);
            start = 0;
            const std::size_t had = bytes.size();
            bytes.resize(had + readChunk);
            DWORD count = 0;
            // A pipe whose writer has gone answers ERROR_BROKEN_PIPE: the end of the input.
            if (!ReadFile(handle, bytes.data() + had, readChunk, &count, nullptr) || count == 0)
                atEnd = true;
            bytes.resize(had + count);
        }
        if (start >= bytes.size())
            return std::nullopt;
        std::string line = bytes.substr(start);
        start = bytes.size();
        return withoutCarriageReturn(std::move(line));
    }

    static std::string withoutCarriageReturn(std::string line) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

    HANDLE handle;
    bool console;
    bool atEnd = false;
    std::wstring wide;
    std::string bytes;
    std::size_t start = 0; // where the unread part of `bytes` begins
    bool bomChecked = false;
};

Source& input() {
    static Source source;
    return source;
}

// The value of a language variable, when it is set and not empty.
std::optional<std::string> languageVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return std::string(value);
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> utf8Arguments(int /*argc*/, char** /*argv*/) {
    // MinGW's argv is in the ANSI code page, where Chinese outside it is lost as "?".
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (wide == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(wide[i], static_cast<int>(wcslen(wide[i]))));
    LocalFree(wide);
    return arguments;
}

bool inputIsTerminal() {
    return input().isConsole();
}
bool outputIsTerminal() {
    return output().isConsole();
}

std::optional<std::string> readLine() {
    return input().readLine();
}

void writeOutput(std::string_view utf8) {
    output().write(utf8);
}
void flushOutput() {
    output().flush();
}

void writeError(std::string_view utf8) {
    error().write(utf8);
    error().flush();
}

// A language variable wins where one is set, read as on Linux (English for C, POSIX and en_*),
// so that a script or test can choose; otherwise English unless the user's display language is
// Chinese.
bool prefersEnglish() {
    if (const auto value = languageVariable())
        return *value == "C" || *value == "POSIX" || value->starts_with("C.") ||
               value->starts_with("en_") || *value == "en";
    return PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_CHINESE;
}

bool prefersDecimalComma() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return namesDecimalComma(value);
    wchar_t separator[4] = {}; // Windows allows up to three characters and the terminator
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) > 0 &&
           separator[0] == L',';
}

} // namespace hdb::console
