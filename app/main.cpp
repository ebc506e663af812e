// hengdubao: start-up. One window; the program ends when it closes.
#include "app/application.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/quiet_banner.h"
#include "app/window_placement.h"

#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    const QString programName = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                         : QStringLiteral("hengdubao");
    hdb::Application app(argc, argv, programName);
    const hdb::CommandLine line = hdb::parseCommandLine(QApplication::arguments());
    if (line.help || !line.error.isEmpty()) {
        QTextStream(line.help ? stdout : stderr)
            << (line.help ? QString() : line.error + '\n') << hdb::commandLineHelp();
        return line.help ? 0 : 2;
    }
    hdb::MainWindow window(std::make_unique<hdb::QuietBanner>());
    hdb::placeCentred(&window);
    window.show();
    if (line.query)
        window.startFind(*line.query);
    return app.exec();
}
