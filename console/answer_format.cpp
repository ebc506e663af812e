// Plain, terse and JSON output of one query's answers.
#include "console/answer_format.h"

#include "console/text_width.h"
#include "fields/query/json_writer.h"

#include <algorithm>

namespace hdb::console {
namespace {

using query::Answer;
using query::AnswerKind;

// One reading's answers share their quantity, their amount (which names the unit where two
// readings of one quantity take a word for different units) and the text typed into their
// source box; two readings of one quantity differ in one of them ("1,500 m" as 1500 and as 1.5
// where the locale writes a decimal comma).
bool sameReading(const Answer& a, const Answer& b) {
    return a.kind == b.kind && a.page == b.page && a.quantity == b.quantity &&
           a.kind == AnswerKind::conversion && a.amount == b.amount &&
           a.sourceField == b.sourceField && a.amountText == b.amountText;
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

std::string terse(const Answer& first) {
    return (first.kind == AnswerKind::unit ? first.unit : first.value) + "\n";
}

// ---- JSON ----

// The value as shown, with eighteen significant digits, and the boxes' digits where they differ.
void writeValue(JsonWriter& json, const Answer& answer) {
    json.member("amount", answer.value).member("value", answer.fullValue);
    if (!answer.classicValue.empty())
        json.member("classic", answer.classicValue);
}

void writeUnits(JsonWriter& json, const ReadingAnswers& reading) {
    json.key("units").beginArray();
    for (const Answer* answer : reading.answers) {
        json.beginObject();
        writeValue(json, *answer);
        json.member("unit", answer->unit).endObject();
    }
    json.endArray();
}

// The reading's members, into the object the writer has open.
void writeReading(JsonWriter& json, const ReadingAnswers& reading) {
    const Answer& first = reading.first();
    if (first.kind == AnswerKind::unit) {
        json.member("unit", first.unit).member("quantity", first.quantity);
        json.member("text", first.unit + "（" + first.quantity + "）");
        return;
    }
    writeValue(json, first);
    json.member("unit", first.unit).member("quantity", first.quantity);
    json.member("text", plainReading(reading, true, false));
    if (reading.answers.size() > 1)
        writeUnits(json, reading);
}

std::string json(std::string_view query, const std::vector<ReadingAnswers>& readings) {
    JsonWriter json;
    json.beginObject().member("query", query);
    const bool unitHits = readings.front().first().kind == AnswerKind::unit;
    json.member("kind", unitHits ? "unit" : "conversion");
    writeReading(json, readings.front());
    if (readings.size() > 1) {
        json.key("readings").beginArray();
        for (const ReadingAnswers& reading : readings) {
            json.beginObject();
            writeReading(json, reading);
            json.endObject();
        }
        json.endArray();
    }
    json.endObject();
    return json.text() + "\n";
}

std::string jsonError(std::string_view query, const Answer& error, query::Language language) {
    JsonWriter json;
    json.beginObject()
        .member("query", query)
        .member("kind", "error")
        .member("position", error.position)
        .member("message", query::faultMessage(error.fault, language))
        .member("text", query::errorText(error, language))
        .endObject();
    return json.text() + "\n";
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
    if (format == Format::terse) // the first answer alone: no need to split them into readings
        return terse(answers.front());
    const std::vector<ReadingAnswers> readings = readingsOf(answers);
    return format == Format::json ? json(query, readings) : plain(readings, oneLine);
}

} // namespace hdb::console
