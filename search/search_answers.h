// What the desktop's search shows for a query: the query language's conversions, at most five,
// each named by an id from which the same answer can be worked out again later.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hdb::search {

// Desktop searches show a handful of rows per provider; more would push other programs away.
inline constexpr int maxResults = 5;

// Longer text is no query anyone types into a search field; it gets no results rather than a
// parse that holds the bus (a megabyte takes the core a few hundred milliseconds).
inline constexpr qsizetype maxQueryBytes = 4096;

struct SearchHit {
    QString id;       // "2:3分 to 秒": the reading's index in the core's list, then the query
    QString query;    // "5尺3寸 to 米"
    QString answer;   // "1.766666667 米", the name a search row shows
    QString value;    // "1.766666667", what copying puts on the clipboard
    QString quantity; // "长度"
    int reading = 0;  // index among the core's answers, the likeliest first
};

// The terms a shell hands over, joined as typed: {"5尺3寸", "to", "米"} -> "5尺3寸 to 米".
QString joinTerms(const QStringList& terms);

// The conversions `query` answers, the likeliest first, at most maxResults; none for a blank
// query, an error, a unit's name alone, or a query over maxQueryBytes.
std::vector<SearchHit> searchHits(const QString& query);

// The hit an id names, worked out again from the query it carries; nothing for an id this
// service did not make (any text may come over the bus) or a reading that is not a conversion.
std::optional<SearchHit> hitForId(const QString& id);

} // namespace hdb::search
