// Drives the Windows console layer the way no query does: the tests under Wine start it in a real
// console and through pipes, and compare what comes out with what went in.
//   console_io_probe args ARG…   each argument on a line of its own, in brackets
//   console_io_probe argv ARG…   the same from the C library's argv, in the ANSI code page
//   console_io_probe split       a text of 1- to 4-byte characters written one byte per call,
//                                flushed after each, then one line with a 4-byte sign cut in two
//   console_io_probe echo        each line of input in brackets, with the number of its
//                                characters, until the end of the input
//   console_io_probe bytes       the same text's UTF-8 bytes written as they are (WriteFile), as a
//                                program unaware of the console would: that reads wrong in 936
#include "console/console_io.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view splitText = "一字一写：5尺3寸 ¼ 𝄞\n";

std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

int echo() {
    hdb::console::writeOutput(hdb::console::inputIsTerminal() ? "console in\n" : "pipe in\n");
    hdb::console::flushOutput();
    while (const auto line = hdb::console::readLine()) {
        hdb::console::writeOutput("[" + *line + "] " + std::to_string(characters(*line)) + "\n");
        hdb::console::flushOutput();
    }
    hdb::console::writeOutput("end\n");
    return 0;
}

int split() {
    for (const char byte : splitText) {
        hdb::console::writeOutput(std::string_view(&byte, 1));
        hdb::console::flushOutput();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto arguments = hdb::console::utf8Arguments(argc, argv);
    if (arguments.empty())
        return 2;
    if (arguments[0] == "bytes") {
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), splitText.data(),
                  static_cast<DWORD>(splitText.size()), &written, nullptr);
        return 0;
    }
    if (arguments[0] == "args") {
        for (std::size_t i = 1; i < arguments.size(); ++i)
            hdb::console::writeOutput("[" + arguments[i] + "]\n");
        return 0;
    }
    if (arguments[0] == "argv") {
        for (int i = 2; i < argc; ++i)
            std::printf("[%s]\n", argv[i]);
        return 0;
    }
    if (arguments[0] == "split")
        return split();
    if (arguments[0] == "echo")
        return echo();
    return 2;
}
