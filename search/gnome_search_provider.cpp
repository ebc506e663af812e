// The GNOME provider. The shell copies a result's clipboardText itself when the result is
// activated, then calls ActivateResult, which opens the window on the query as well.
#include "search/gnome_search_provider.h"

#include "search/idle_exit.h"
#include "search/search_answers.h"
#include "search/window_launcher.h"

#include <QDBusMetaType>

namespace hdb::search {
namespace {

// Keeps the order of the hits, so the order searchHits gives them in is the order the shell
// receives. Only ids leave here; the shell hands them back to GetResultMetas and ActivateResult.
QStringList idsOf(const std::vector<SearchHit>& hits) {
    QStringList ids;
    for (const SearchHit& hit : hits)
        ids << hit.id;
    return ids;
}

// The name shows hit.answer, while clipboardText carries hit.value, so what is copied can differ
// from the text on the row.
QVariantMap metaOf(const SearchHit& hit) {
    return {{QStringLiteral("id"), hit.id},
            {QStringLiteral("name"), hit.answer},
            {QStringLiteral("description"), hit.query + u'（' + hit.quantity + u'）'},
            {QStringLiteral("gicon"), QStringLiteral("hengdubao")},
            {QStringLiteral("clipboardText"), hit.value}};
}

} // namespace

GnomeSearchProvider::GnomeSearchProvider(IdleExit& idle, QObject* parent)
    : QObject(parent), idle_(idle) {}

// Has to run before the first GetResultMetas reply: QtDBus can't marshal a list of maps whose type
// it hasn't been told of.
void GnomeSearchProvider::registerTypes() {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    idle_.touch();
    return idsOf(searchHits(joinTerms(terms)));
}

// The idle timer is touched inside GetInitialResultSet, so it needs no call here.
QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                       const QStringList& terms) {
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    idle_.touch();
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        // An id that gives no hit is skipped, so the reply can hold fewer entries than were asked
        // for.
        if (const std::optional<SearchHit> hit = hitForId(id))
            metas << metaOf(*hit);
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    idle_.touch();
    if (const std::optional<SearchHit> hit = hitForId(identifier))
        openWindow(hit->query);
}

// Needs no hit: the terms are joined as for the search itself, so the window opens on the same
// query text.
void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    idle_.touch();
    openWindow(joinTerms(terms));
}

} // namespace hdb::search
