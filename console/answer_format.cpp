// Plain, terse and JSON output of one query's answers.
#include "console/answer_format.h"

#include "console/json.h"
#include "console/text_width.h"

#include <algorithm>

namespace hdb::console {
namespace {

using query::Answer;
using query::AnswerKind;

bool sameReading(const Answer& a, const Answer& b) {
    return a.kind == b.kind && a.page == b.page && a.quantity == b.quantity &&
           a.kind == AnswerKind::conversion;
}

// ---- plain ----

std::string targetLine(const Answer& answer) {
    return answer.amount + " = " + answer.value + " " + answer.unit;
}

// Every unit of a reading on a line of its own, values lined up at their decimal point:
//   5尺（长度）=
//         1.666666667 米
//      1666.666666667 毫米
std::string unitTable(const ReadingAnswers& reading) {
    std::size_t widestWhole = 0, widestFraction = 0;
    for (const Answer* answer : reading.answers) {
        const std::size_t point = std::min(answer->value.find('.'), answer->value.size());
        widestWhole = std::max(widestWhole, point);
        widestFraction = std::max(widestFraction, answer->value.size() - point);
    }
    std::string text = reading.first().amount + "（" + reading.first().quantity + "）=\n";
    for (const Answer* answer : reading.answers) {
        const std::size_t point = std::min(answer->value.find('.'), answer->value.size());
        text += "  " + std::string(widestWhole - point, ' ') +
                padded(answer->value, widestFraction + point) + " " + answer->unit + "\n";
    }
    return text;
}

std::string plainReading(const ReadingAnswers& reading, bool oneLine, bool ambiguous) {
    const Answer& first = reading.first();
    if (first.kind == AnswerKind::unit)
        return first.unit + "（" + first.quantity + "）";
    if (reading.answers.size() == 1) // a target
        return targetLine(first) + (ambiguous ? "（" + first.quantity + "）" : "");
    if (!oneLine)
        return unitTable(reading);
    std::string line = first.amount;
    for (const Answer* answer : reading.answers)
        line += " = " + answer->value + " " + answer->unit;
    return line;
}

std::string plain(const std::vector<ReadingAnswers>& readings, bool oneLine) {
    const bool ambiguous = readings.size() > 1;
    if (oneLine) // the likeliest reading alone; --json gives them all
        return plainReading(readings.front(), true, ambiguous) + "\n";
    std::string text;
    for (const ReadingAnswers& reading : readings) {
        std::string shown = plainReading(reading, false, ambiguous);
        if (!shown.ends_with('\n'))
            shown += '\n';
        text += shown;
    }
    return text;
}

// ---- terse: the likeliest reading's first value; a unit's name for a unit found by name ----

std::string terse(const std::vector<ReadingAnswers>& readings) {
    const Answer& first = readings.front().first();
    return (first.kind == AnswerKind::unit ? first.unit : first.value) + "\n";
}

// ---- JSON ----

std::string jsonUnits(const ReadingAnswers& reading) {
    std::string list = "[";
    for (const Answer* answer : reading.answers) {
        if (list.size() > 1)
            list += ',';
        list +=
            JsonObject().addString("amount", answer->value).addString("unit", answer->unit).text();
    }
    return list + "]";
}

void addReading(JsonObject& object, const ReadingAnswers& reading) {
    const Answer& first = reading.first();
    if (first.kind == AnswerKind::unit) {
        object.addString("unit", first.unit).addString("quantity", first.quantity);
        object.addString("text", first.unit + "（" + first.quantity + "）");
        return;
    }
    object.addString("amount", first.value)
        .addString("unit", first.unit)
        .addString("quantity", first.quantity);
    object.addString("text", plainReading(reading, true, false));
    if (reading.answers.size() > 1)
        object.add("units", jsonUnits(reading));
}

std::string json(std::string_view query, const std::vector<ReadingAnswers>& readings) {
    JsonObject object;
    object.addString("query", query);
    const bool unitHits = readings.front().first().kind == AnswerKind::unit;
    object.addString("kind", unitHits ? "unit" : "conversion");
    addReading(object, readings.front());
    if (readings.size() > 1) {
        std::string list = "[";
        for (const ReadingAnswers& reading : readings) {
            JsonObject one;
            addReading(one, reading);
            if (list.size() > 1)
                list += ',';
            list += one.text();
        }
        object.add("readings", list + "]");
    }
    return object.text() + "\n";
}

std::string jsonError(std::string_view query, const Answer& error, query::Language language) {
    return JsonObject()
               .addString("query", query)
               .addString("kind", "error")
               .add("position", std::to_string(error.position))
               .addString("message", query::faultMessage(error.fault, language))
               .addString("text", query::errorText(error, language))
               .text() +
           "\n";
}

} // namespace

std::vector<ReadingAnswers> readingsOf(const std::vector<query::Answer>& answers) {
    std::vector<ReadingAnswers> readings;
    for (const Answer& answer : answers) {
        if (readings.empty() || !sameReading(readings.back().first(), answer))
            readings.emplace_back();
        readings.back().answers.push_back(&answer);
    }
    return readings;
}

std::string formatAnswers(std::string_view query, const std::vector<query::Answer>& answers,
                          Format format, bool oneLine, query::Language language) {
    if (answers.empty()) // a blank query: a blank line of a batch stays blank in every format
        return oneLine ? "\n" : "";
    if (answers.front().kind == AnswerKind::error)
        return format == Format::json ? jsonError(query, answers.front(), language)
               : oneLine              ? "\n"
                                      : "";
    const std::vector<ReadingAnswers> readings = readingsOf(answers);
    switch (format) {
    case Format::terse:
        return terse(readings);
    case Format::json:
        return json(query, readings);
    case Format::plain:
        break;
    }
    return plain(readings, oneLine);
}

} // namespace hdb::console
