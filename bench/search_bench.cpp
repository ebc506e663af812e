// hengdubao-search-bench: the desktop search service's figures on the session bus it runs on,
// whose service files must start the service by activation (bench/search_bench.sh sets it up).
// Prints the time from the activating call to its answer, then the median round trip of a
// query as GNOME Shell makes it (result set, then metas) and as KRunner makes it (Match); with
// "floor", the activation of hengdubao-search-floor, a service that answers nothing, instead.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString busName = QStringLiteral("invalid.hengdubao.hengdubao.SearchProvider");
const QString floorBusName = QStringLiteral("invalid.hengdubao.hengdubao.SearchFloor");
const QString gnomePath = QStringLiteral("/invalid/hengdubao/hengdubao/SearchProvider");
const QString gnomeInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString runnerPath = QStringLiteral("/invalid/hengdubao/hengdubao/Runner");
constexpr int rounds = 300;

QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments, const QString& service = busName) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 30000);
}

QStringList initialResults(const QStringList& terms) {
    return call(gnomePath, gnomeInterface, QStringLiteral("GetInitialResultSet"), {terms})
        .arguments()
        .value(0)
        .toStringList();
}

template <typename Query> double medianMicroseconds(Query query) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        query(i);
        times.push_back(double(timer.nsecsElapsed()) / 1000);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[rounds / 2];
}

} // namespace

// "hengdubao-search-bench floor": the activation of the baseline alone, in milliseconds.
int floorActivation() {
    QElapsedTimer activation;
    activation.start();
    const QDBusMessage reply =
        call(gnomePath, gnomeInterface, QStringLiteral("GetInitialResultSet"),
             {QStringList{QStringLiteral("5尺")}}, floorBusName);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "the baseline service did not answer\n");
        return 1;
    }
    std::printf("%.1f\n", double(activation.nsecsElapsed()) / 1e6);
    return 0;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QStringLiteral("floor"))
        return floorActivation();
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(busName).value()) {
        std::fprintf(stderr, "the service is already running: no activation to measure\n");
        return 2;
    }
    QElapsedTimer activation;
    activation.start();
    const QStringList first =
        initialResults({QStringLiteral("5尺3寸"), QStringLiteral("to"), QStringLiteral("米")});
    const double activationMs = double(activation.nsecsElapsed()) / 1e6;
    if (first.size() != 1) {
        std::fprintf(stderr, "the first query was not answered\n");
        return 1;
    }
    const double gnomeUs = medianMicroseconds([](int i) {
        const QStringList ids = initialResults({QString::number(i % 10) + QStringLiteral("尺3寸"),
                                                QStringLiteral("to"), QStringLiteral("米")});
        call(gnomePath, gnomeInterface, QStringLiteral("GetResultMetas"), {ids});
    });
    const double runnerUs = medianMicroseconds([](int i) {
        call(runnerPath, QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"),
             {QString::number(i % 10) + QStringLiteral("斤二两")});
    });
    std::printf("%.1f %.0f %.0f\n", activationMs, gnomeUs, runnerUs);
    return 0;
}
