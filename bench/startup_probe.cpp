// The program's start-up as `hengdubao` runs it, ending once the main window has been painted.
#include "app/application.h"
#include "app/main_window.h"
#include "app/quiet_banner.h"
#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    hdb::Application app(argc, argv, QStringLiteral("hengdubao"));
    hdb::MainWindow window(std::make_unique<hdb::QuietBanner>());
    new hdb::bench::QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
