// hengdubao-replay [FILE]: drives the real main window offscreen from commands on FILE or
// standard input; see ReplayDriver for the commands.
#include "application.h"
#include "replay_driver.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// The offscreen platform's own chatter says nothing about the program: keep standard error
// for what the driver reports and for Qt's real warnings.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropPlatformChatter);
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
