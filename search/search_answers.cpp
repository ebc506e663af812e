// Search hits from the query language. The id repeats the query, so a call for metas or an
// activation needs no state kept from an earlier search.
#include "search/search_answers.h"

#include "fields/query/query.h"

namespace hdb::search {
namespace {

constexpr QChar idSeparator = u':';

// "5尺3寸 = 1.766666667 米（长度）" is the find list's line; a search row names the answer alone.
QString answerName(const query::Answer& answer) {
    return QString::fromStdString(answer.value) + u' ' + QString::fromStdString(answer.unit);
}

SearchHit makeHit(const QString& query, const query::Answer& answer, int reading) {
    return SearchHit{.id = QString::number(reading) + idSeparator + query,
                     .query = query,
                     .answer = answerName(answer),
                     .value = QString::fromStdString(answer.value),
                     .quantity = QString::fromStdString(answer.quantity),
                     .reading = reading};
}

// The core's answers, or none where the text is too long to be a query.
std::vector<query::Answer> answersOf(const QByteArray& utf8) {
    if (utf8.size() > maxQueryBytes)
        return {};
    return query::answer(std::string_view(utf8.constData(), size_t(utf8.size())));
}

} // namespace

QString joinTerms(const QStringList& terms) {
    return terms.join(u' ');
}

std::vector<SearchHit> searchHits(const QString& query) {
    std::vector<SearchHit> hits;
    const std::vector<query::Answer> answers = answersOf(query.toUtf8());
    for (size_t i = 0; i < answers.size() && hits.size() < size_t(maxResults); ++i) {
        if (answers[i].kind == query::AnswerKind::conversion)
            hits.push_back(makeHit(query, answers[i], int(i)));
    }
    return hits;
}

std::optional<SearchHit> hitForId(const QString& id) {
    const qsizetype separator = id.indexOf(idSeparator);
    if (separator <= 0)
        return std::nullopt;
    bool isNumber = false;
    const int reading = id.left(separator).toInt(&isNumber);
    if (!isNumber || reading < 0 || id.left(separator) != QString::number(reading))
        return std::nullopt;
    const QString query = id.mid(separator + 1);
    const std::vector<query::Answer> answers = answersOf(query.toUtf8());
    if (size_t(reading) >= answers.size() ||
        answers[size_t(reading)].kind != query::AnswerKind::conversion)
        return std::nullopt;
    return makeHit(query, answers[size_t(reading)], reading);
}

} // namespace hdb::search
