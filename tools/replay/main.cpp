// hengdubao-replay [FILE]: drives the real main window offscreen from commands on FILE or
// standard input; see ReplayDriver for the commands.
#include "app/application.h"
#include "tools/replay/replay_driver.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // Lines end in a plain LF on Windows too: the output format is the same on every system.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    hdb::hideOffscreenChatter();
    hdb::Application app(argc, argv, QStringLiteral("hengdubao"));

    QFile input;
    const bool fromFile = argc > 1;
    const bool opened = fromFile ? (input.setFileName(QString::fromLocal8Bit(argv[1])),
                                    input.open(QIODevice::ReadOnly))
                                 : input.open(stdin, QIODevice::ReadOnly);
    QTextStream err(stderr);
    if (!opened) {
        err << "cannot read " << (fromFile ? argv[1] : "standard input") << '\n';
        return 2;
    }
    QTextStream out(stdout);
    hdb::ReplayDriver driver(out, err);
    QTextStream in(&input);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line))
        driver.run(line);
    out.flush();
    return driver.exitStatus();
}
