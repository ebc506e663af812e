// hengdubao: start-up. One window; the program ends when it closes.
#include "application.h"
#include "main_window.h"
#include "quiet_banner.h"
#include "window_placement.h"

#include <QFileInfo>

int main(int argc, char* argv[]) {
    const QString programName = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                         : QStringLiteral("hengdubao");
    hdb::Application app(argc, argv, programName);
    hdb::MainWindow window(std::make_unique<hdb::QuietBanner>());
    hdb::placeCentred(&window);
    window.show();
    return app.exec();
}
