// hengdubao: start-up. One window; the program ends when it closes.
#include "app/application.h"
#include "app/main_window.h"
#include "app/quiet_banner.h"
#include "app/window_placement.h"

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
