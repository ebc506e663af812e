// The program's start-up as `hengdubao` runs it, ending once the main window has been painted.
#include "application.h"
#include "first_paint.h"
#include "main_window.h"
#include "quiet_banner.h"

int main(int argc, char* argv[]) {
    hdb::Application app(argc, argv, QStringLiteral("hengdubao"));
    hdb::MainWindow window(std::make_unique<hdb::QuietBanner>());
    new hdb::bench::QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
