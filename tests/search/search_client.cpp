// The client helpers, over QtDBus's generic calls so that the tests see the wire types.
#include "tests/search/search_client.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace hdb::search::test {
namespace {

// Blocks until an answer, an error or callTimeoutMs. Failures come back as a message of another
// type and nothing is thrown, so callers have to look at the type, as firstReply and ping do.
QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(busName, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, callTimeoutMs);
}

// An error and a reply without arguments both become an invalid QVariant. The string list helpers
// turn that into an empty list, so their callers cannot tell a failed call from one that found
// nothing.
QVariant firstReply(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().constFirst()
               : QVariant();
}

} // namespace

QDBusMessage callGnome(const QString& method, const QVariantList& arguments) {
    return call(gnomePath, gnomeInterface, method, arguments);
}

QDBusMessage callRunner(const QString& method, const QVariantList& arguments) {
    return call(runnerPath, runnerInterface, method, arguments);
}

QStringList initialResults(const QStringList& terms) {
    // The braces wrap the whole list as one argument, so it travels as a single array of strings
    // rather than one argument per term.
    return firstReply(callGnome(QStringLiteral("GetInitialResultSet"), {terms})).toStringList();
}

QStringList subsearchResults(const QStringList& previous, const QStringList& terms) {
    return firstReply(callGnome(QStringLiteral("GetSubsearchResultSet"), {previous, terms}))
        .toStringList();
}

QList<QVariantMap> resultMetas(const QStringList& ids) {
    const QVariant reply = firstReply(callGnome(QStringLiteral("GetResultMetas"), {ids}));
    QList<QVariantMap> metas;
    // Nested containers without a registered type arrive still marshalled, so the array is
    // unpacked by hand.
    const QDBusArgument argument = reply.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QVariantMap meta;
        argument >> meta;
        metas << meta;
    }
    argument.endArray();
    return metas;
}

QList<Match> runnerMatches(const QString& query) {
    const QVariant reply = firstReply(callRunner(QStringLiteral("Match"), {query}));
    QList<Match> matches;
    // The const matters: on a non-const QDBusArgument, beginStructure() and endStructure() pick
    // the overloads that write.
    const QDBusArgument argument = reply.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Match match;
        argument.beginStructure();
        // Fields are matched by position alone, so this order and the member types must follow the
        // structure on the wire.
        argument >> match.id >> match.text >> match.icon >> match.type >> match.relevance >>
            match.properties;
        argument.endStructure();
        matches << match;
    }
    argument.endArray();
    return matches;
}

QList<Action> runnerActions() {
    const QVariant reply = firstReply(callRunner(QStringLiteral("Actions"), {}));
    QList<Action> actions;
    const QDBusArgument argument = reply.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Action action;
        argument.beginStructure();
        argument >> action.id >> action.text >> action.icon;
        argument.endStructure();
        actions << action;
    }
    argument.endArray();
    return actions;
}

bool ping() {
    const QDBusMessage reply =
        call(gnomePath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"), {});
    // A Ping reply carries no arguments, so only the message type can show success; firstReply
    // would give an invalid value either way.
    return reply.type() == QDBusMessage::ReplyMessage;
}

std::optional<uint> servicePid() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // This asks the bus itself, so it does not start the service, whereas a method call could
    // activate it.
    if (!bus->isServiceRegistered(busName).value())
        return std::nullopt;
    const QDBusReply<uint> pid = bus->servicePid(busName);
    // The service may leave the bus between the two questions, which also counts as not running.
    if (!pid.isValid())
        return std::nullopt;
    return pid.value();
}

// Gives -1 when the process has no readable status file or the file has no VmRSS line.
long residentKb(uint pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // VmRSS is not the first line of the file, so ^ has to match at every line start.
    static const QRegularExpression vmRss(QStringLiteral("^VmRSS:\\s*(\\d+) kB"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = vmRss.match(QString::fromLatin1(status.readAll()));
    return found.hasMatch() ? found.captured(1).toLong() : -1;
}

bool waitFor(const std::function<bool()>& done, int watchdogSeconds) {
    QDeadlineTimer watchdog(std::chrono::seconds{watchdogSeconds});
    while (!done() && !watchdog.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asks once more, so a condition met by the last events before the deadline still counts. The
    // predicate must therefore bear being called again after it was true.
    return done();
}

QList<QStringList> launches() {
    QFile log(qEnvironmentVariable("HENGDUBAO_LAUNCH_LOG"));
    QList<QStringList> starts;
    if (!log.open(QIODevice::ReadOnly))
        return starts;
    // One line per start, each argument followed by a NUL byte.
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList arguments;
        // Dropping the final NUL avoids an extra empty argument: "a\0b\0" gives a and b. Empty
        // arguments in between are kept.
        for (const QByteArray& argument : line.chopped(1).split('\0'))
            arguments << QString::fromUtf8(argument);
        starts << arguments;
    }
    return starts;
}

// With the file gone, launches() returns an empty list until something is logged again.
void clearLaunches() {
    QFile::remove(qEnvironmentVariable("HENGDUBAO_LAUNCH_LOG"));
}

QList<QStringList> replayFindLines(const QStringList& queries) {
    QProcess replay;
    replay.start(qEnvironmentVariable("HENGDUBAO_REPLAY"), {});
    for (const QString& query : queries)
        replay.write((QStringLiteral("find ") + query + u'\n').toUtf8());
    // Signals end of input once the queued queries are written, so a process reading to the end
    // can finish before the wait below times out.
    replay.closeWriteChannel();
    replay.waitForFinished(callTimeoutMs);
    // Every query lists at least one line, an error if nothing else, numbered from 1.
    QList<QStringList> lists;
    static const QRegularExpression findLine(QStringLiteral("^find (\\d+): (.*)$"));
    for (const QString& line : QString::fromUtf8(replay.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch found = findLine.match(line);
        if (!found.hasMatch())
            continue;
        // Number 1 starts the next query's list: lines numbered 1, 2, 1 give two lists, of two
        // entries and one. The first match must be a 1, since last() needs a list to exist.
        if (found.captured(1) == u"1")
            lists.append(QStringList());
        lists.last() << found.captured(2);
    }
    return lists;
}

} // namespace hdb::search::test
