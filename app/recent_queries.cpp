// Recent queries. Every change is written at once: the program may end by its window closing
// or by the session ending, and QSettings writes what it holds when it is destroyed anyway.
#include "app/recent_queries.h"

#include <QSettings>

namespace hdb {
namespace {

const QString kKeepingKey = QStringLiteral("find/keepRecentQueries");
const QString kQueriesKey = QStringLiteral("find/recentQueries");

} // namespace

RecentQueries::RecentQueries(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {
    if (!settings_)
        return;
    keeping_ = settings_->value(kKeepingKey, true).toBool();
    if (keeping_) {
        queries_ = settings_->value(kQueriesKey).toStringList();
        queries_.removeAll(QString());
        queries_.removeDuplicates();
        if (queries_.size() > kMostKept)
            queries_.resize(kMostKept);
    }
}

RecentQueries::~RecentQueries() = default;

void RecentQueries::setKeeping(bool keep) {
    if (keep == keeping_)
        return;
    keeping_ = keep;
    if (!keeping_)
        queries_.clear();
    save();
}

void RecentQueries::add(const QString& query) {
    const QString kept = query.trimmed();
    if (!keeping_ || kept.isEmpty())
        return;
    queries_.removeAll(kept);
    queries_.prepend(kept);
    if (queries_.size() > kMostKept)
        queries_.resize(kMostKept);
    save();
}

void RecentQueries::remove(int index) {
    if (index < 0 || index >= queries_.size())
        return;
    queries_.removeAt(index);
    save();
}

void RecentQueries::clear() {
    queries_.clear();
    save();
}

void RecentQueries::save() {
    if (!settings_)
        return;
    settings_->setValue(kKeepingKey, keeping_);
    if (queries_.isEmpty())
        settings_->remove(kQueriesKey);
    else
        settings_->setValue(kQueriesKey, queries_);
    settings_->sync();
}

} // namespace hdb
