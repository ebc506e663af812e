// The console's contact with its terminal or pipes, in UTF-8 on every system. On Linux the bytes
// pass through as they are; on Windows the arguments come from the wide command line, and a real
// console is read and written through its wide-character calls (so code page 936 and 65001 both
// show Chinese), while redirected input and output are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hdb::console {

// The arguments after the program's name, each as UTF-8.
std::vector<std::string> utf8Arguments(int argc, char** argv);

bool inputIsTerminal();
bool outputIsTerminal();

// One line of standard input without its line end ("\n" or "\r\n"), as UTF-8; nothing at the
// end of the input.
std::optional<std::string> readLine();

// Standard output is buffered for batches: `flushOutput` before anything waits on the user.
void writeOutput(std::string_view utf8);
void flushOutput();
void writeError(std::string_view utf8); // unbuffered

// True when the user's language is English rather than Chinese: LANG=C, en_* (LC_ALL, then
// LC_MESSAGES, then LANG) on Linux; the user's interface language on Windows.
bool prefersEnglish();

// True when the user's numbers have a decimal comma ("1,5"): by LC_ALL, then LC_NUMERIC, then
// LANG on Linux; by a set variable, else the user's locale on Windows.
bool prefersDecimalComma();

} // namespace hdb::console
