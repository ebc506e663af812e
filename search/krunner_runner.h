// KRunner's D-Bus runner interface, org.kde.krunner1: Plasma's launcher asks Match for each
// query typed, lists the matches with their actions, and calls Run on the one chosen.
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace hdb::search {

class IdleExit;

// One row: (id, text, icon, type, relevance, properties), "(sssida{sv})".
struct RunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// One action button: (id, text, icon), "(sss)".
struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};

using RunnerMatches = QList<RunnerMatch>;
using RunnerActions = QList<RunnerAction>;

class KRunnerRunner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
  public:
    explicit KRunnerRunner(IdleExit& idle, QObject* parent = nullptr);

    // The two structures above, for QtDBus to marshal.
    static void registerTypes();

  public slots:
    RunnerActions Actions();
    RunnerMatches Match(const QString& query);
    // actionId "" (Enter on the row) and "copy" copy the answer; "open" opens the window.
    void Run(const QString& matchId, const QString& actionId);
    // Settings for runners declared with X-Plasma-API=DBus2; ours is plain DBus and has none.
    QVariantMap Config();
    // The end of a match session: nothing is kept between calls, so nothing to drop.
    void Teardown();

  private:
    IdleExit& idle_;
};

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

} // namespace hdb::search

Q_DECLARE_METATYPE(hdb::search::RunnerMatch)
Q_DECLARE_METATYPE(hdb::search::RunnerAction)
