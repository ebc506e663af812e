// The program's command line: `hengdubao [--query TEXT]`, and --help. Qt's own options
// (-platform, -style …) are taken by the application object before this reads the rest.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace hdb {

struct CommandLine {
    std::optional<QString> query; // --query TEXT: the find box starts with TEXT
    bool help = false;            // --help, -h: print the usage and end
    QString error;                // what is wrong with the arguments; empty when none is
};

// `arguments` as QCoreApplication::arguments() gives them, the program's name first:
//   {"hengdubao", "--query", "5尺3寸 to 米"}  -> query "5尺3寸 to 米"
//   {"hengdubao", "--query=英寸"}             -> query "英寸"
//   {"hengdubao", "--query"}                  -> error: the option lacks its text
//   {"hengdubao", "--frobnicate"}             -> error: unknown option
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints.
QString commandLineHelp();

} // namespace hdb
