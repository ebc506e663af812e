// The KRunner runner. KRunner has no clipboard property for D-Bus matches, so copying is this
// service's own job (see copyToClipboard).
#include "search/krunner_runner.h"

#include "search/idle_exit.h"
#include "search/search_answers.h"
#include "search/window_launcher.h"

#include <QDBusMetaType>

namespace hdb::search {
namespace {

// KRunner's match types (Plasma::QueryMatch::Type): the likeliest reading is the answer, the
// others are offered below it.
constexpr int exactMatch = 100;
// Given to every hit after the first, see matchOf.
constexpr int possibleMatch = 30;

// These ids appear in three places that must agree: the list Actions returns, each match's
// "actions" property, and the comparison in Run.
const QString copyAction = QStringLiteral("copy");
const QString openAction = QStringLiteral("open");

// The rank is the hit's index in the search result. Rank 0 gets exactMatch and relevance 1.0, rank
// 1 possibleMatch and 0.9, rank 2 possibleMatch and 0.8, so KRunner can keep our order.
RunnerMatch matchOf(const SearchHit& hit, int rank) {
    return RunnerMatch{
        .id = hit.id,
        .text = hit.answer,
        .iconName = QStringLiteral("hengdubao"),
        .type = rank == 0 ? exactMatch : possibleMatch,
        .relevance = 1.0 - 0.1 * rank,
        .properties = {{QStringLiteral("subtext"), hit.query + u'（' + hit.quantity + u'）'},
                       {QStringLiteral("actions"), QStringList{copyAction, openAction}}}};
}

} // namespace

KRunnerRunner::KRunnerRunner(IdleExit& idle, QObject* parent) : QObject(parent), idle_(idle) {}

// Each struct is registered along with its list, since Match and Actions return the lists. This
// must happen before the first call is answered, or QtDBus can't build the reply.
void KRunnerRunner::registerTypes() {
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<RunnerMatches>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<RunnerActions>();
}

RunnerActions KRunnerRunner::Actions() {
    idle_.touch();
    return {{copyAction, QStringLiteral("复制"), QStringLiteral("edit-copy")},
            {openAction, QStringLiteral("在衡度宝中打开"), QStringLiteral("hengdubao")}};
}

RunnerMatches KRunnerRunner::Match(const QString& query) {
    idle_.touch();
    RunnerMatches matches;
    const std::vector<SearchHit> hits = searchHits(query);
    // Relies on searchHits putting the likeliest reading first; no sorting is done here.
    for (size_t rank = 0; rank < hits.size(); ++rank)
        matches << matchOf(hits[rank], int(rank));
    return matches;
}

void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    idle_.touch();
    // The hit is worked out again from the id alone, as Match stores nothing. An id without a hit
    // ends the call quietly.
    const std::optional<SearchHit> hit = hitForId(matchId);
    if (!hit)
        return;
    // An action id other than "open", "copy" or empty does nothing.
    if (actionId == openAction)
        openWindow(hit->query);
    else if (actionId.isEmpty() || actionId == copyAction)
        copyToClipboard(hit->value, hit->query);
}

QVariantMap KRunnerRunner::Config() {
    idle_.touch();
    return {};
}

// Still counts as a call, so the idle time starts again when a session ends.
void KRunnerRunner::Teardown() {
    idle_.touch();
}

// The order of the fields is the wire format: it must stay equal to the signature "(sssida{sv})"
// and to the order operator>> reads in.
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

// Registering a type with QtDBus takes both operators, so this one is needed even though the slots
// only send matches.
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

// Three strings in the order of "(sss)"; a new field would change the signature KRunner expects.
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

// Mirrors the writer above field by field; change the two together.
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

} // namespace hdb::search
