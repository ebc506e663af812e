// hengdubao-search-floor: the baseline of the search service's start-up figure, a QtDBus
// service with the same interface that answers every query with nothing. What it takes from
// activation to its answer is the floor that Qt, libdbus and the bus set for any such service.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>
#include <QTimer>

class EmptyProvider : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
  public slots:
    QStringList GetInitialResultSet(const QStringList&) { return {}; }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    EmptyProvider provider;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.registerObject(QStringLiteral("/invalid/hengdubao/hengdubao/SearchProvider"), &provider,
                       QDBusConnection::ExportAllSlots);
    if (!bus.registerService(QStringLiteral("invalid.hengdubao.hengdubao.SearchFloor")))
        return 1;
    QTimer::singleShot(std::chrono::seconds(10), &app, &QCoreApplication::quit);
    return app.exec();
}

#include "search_floor.moc"
