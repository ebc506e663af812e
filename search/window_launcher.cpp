// Activation. The window program is found beside this one, as `make install` and the package
// put both in the same bin folder, so no PATH lookup can start another program of that name.
#include "search/window_launcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QProcess>

namespace hdb::search {
namespace {

// How long a clipboard service may take before the window opens in its place.
constexpr int clipboardCallMilliseconds = 2000;

QString windowProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hengdubao"));
}

} // namespace

bool openWindow(const QString& query) {
    return QProcess::startDetached(windowProgram(), {QStringLiteral("--query"), query});
}

void copyToClipboard(const QString& text, const QString& query) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.klipper"), QStringLiteral("/klipper"),
        QStringLiteral("org.kde.klipper.klipper"), QStringLiteral("setClipboardContents"));
    call << text;
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, clipboardCallMilliseconds),
        QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, query] {
        if (watcher->isError())
            openWindow(query);
        watcher->deleteLater();
    });
}

} // namespace hdb::search
