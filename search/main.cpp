// hengdubao-search: the desktop search service, GNOME Shell's search provider and KRunner's
// runner in one process. Started by D-Bus activation; no display, no widgets; ends when idle.
#include "search/gnome_search_provider.h"
#include "search/idle_exit.h"
#include "search/krunner_runner.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>

#include <cstdio>

namespace {

// From the build (search/CMakeLists.txt), which writes the activation files with the same names.
const QString busName = QStringLiteral(HENGDUBAO_SEARCH_BUS_NAME);
const QString gnomeObjectPath = QStringLiteral(HENGDUBAO_SEARCH_GNOME_PATH);
const QString runnerObjectPath = QStringLiteral(HENGDUBAO_SEARCH_RUNNER_PATH);

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "hengdubao-search: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    using namespace hdb::search;
    GnomeSearchProvider::registerTypes();
    KRunnerRunner::registerTypes();
    IdleExit idle(IdleExit::configuredIdleTime());
    GnomeSearchProvider provider(idle);
    KRunnerRunner runner(idle);
    // The objects first, then the name: the call that activated us waits for the name and must
    // find them there.
    bus.registerObject(gnomeObjectPath, &provider, QDBusConnection::ExportAllSlots);
    bus.registerObject(runnerObjectPath, &runner, QDBusConnection::ExportAllSlots);
    if (!bus.registerService(busName)) {
        std::fprintf(stderr, "hengdubao-search: cannot own %s: %s\n", qPrintable(busName),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
