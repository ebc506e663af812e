// The tests' side of the bus: calls to the installed search service, which the session bus
// starts by activation on the first call, and what the service left behind when it launched
// the window program.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace hdb::search::test {

inline const QString busName = QStringLiteral("invalid.hengdubao.hengdubao.SearchProvider");
inline const QString gnomePath = QStringLiteral("/invalid/hengdubao/hengdubao/SearchProvider");
inline const QString runnerPath = QStringLiteral("/invalid/hengdubao/hengdubao/Runner");
inline const QString gnomeInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
inline const QString runnerInterface = QStringLiteral("org.kde.krunner1");

// A long watchdog: a call that never returns fails the test instead of hanging it.
inline constexpr int callTimeoutMs = 30000;

QDBusMessage callGnome(const QString& method, const QVariantList& arguments);
QDBusMessage callRunner(const QString& method, const QVariantList& arguments);

QStringList initialResults(const QStringList& terms);
QStringList subsearchResults(const QStringList& previous, const QStringList& terms);
QList<QVariantMap> resultMetas(const QStringList& ids);

struct Match {
    QString id, text, icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
QList<Match> runnerMatches(const QString& query);

struct Action {
    QString id, text, icon;
};
QList<Action> runnerActions();

// org.freedesktop.DBus.Peer.Ping to the service: true when it answered.
bool ping();

// The service's process id as the bus knows it; nothing while no process owns the name.
std::optional<uint> servicePid();

// VmRSS of a process in kB, from /proc.
long residentKb(uint pid);

// Runs the event loop until `done` holds or the watchdog's seconds pass; returns `done()`.
bool waitFor(const std::function<bool()>& done, int watchdogSeconds = 30);

// Each start of the window program the service made, as its argument lists, read from the log
// the stand-in program writes (HENGDUBAO_LAUNCH_LOG); clearLaunches empties it.
QList<QStringList> launches();
void clearLaunches();

// For each query, the lines `hengdubao-replay` (HENGDUBAO_REPLAY) prints for "find QUERY",
// "find N: " cut off; one run of the window for all.
QList<QStringList> replayFindLines(const QStringList& queries);

} // namespace hdb::search::test
