// hengdubao: start-up. One window; the program ends when it closes.
#include "app/application.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/quiet_banner.h"
#include "app/window_placement.h"

#include <QFileInfo>
#include <QSettings>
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
    hdb::MainWindow::Options options;
    // ~/.config/hengdubao/hengdubao.conf on Linux: read at start, written only when the user
    // chooses a query or changes the find box's menu.
    options.openSettings = [] {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("hengdubao"),
                                           QStringLiteral("hengdubao"));
    };
    hdb::MainWindow window(std::make_unique<hdb::QuietBanner>(), options);
    hdb::placeCentred(&window);
    window.show();
    if (line.query)
        window.startFind(*line.query);
    return app.exec();
}
