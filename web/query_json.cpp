// The query language's answers to JSON, member for member as fields/query/query.h has them.
#include "web/query_json.h"

#include "fields/query/json_writer.h"

namespace hdb::web {
namespace {

// The switch has no default, so a compiler that checks enumerations can report a kind added later.
// The error case breaks out to the final return, which also answers for a value outside the
// enumeration.
std::string_view kindName(query::AnswerKind kind) {
    switch (kind) {
    case query::AnswerKind::conversion:
        return "conversion";
    case query::AnswerKind::unit:
        return "unit";
    case query::AnswerKind::error:
        break;
    }
    return "error";
}

} // namespace

std::string queryJson(std::string_view text, const query::QueryOptions& options) {
    JsonWriter json;
    // Opened and closed outside the loop, so no answers still gives a complete empty array.
    json.beginArray();
    for (const query::Answer& answer : query::answer(text, options)) {
        json.beginObject()
            .member("kind", kindName(answer.kind))
            .member("text", answer.text)
            .member("page", answer.page)
            .member("sourceField", answer.sourceField)
            .member("amountText", answer.amountText)
            .member("focusField", answer.focusField)
            .member("position", answer.position)
            .member("value", answer.value);
        // Written before the object closes, as it belongs to the same answer. An empty text leaves
        // the key out altogether, so a reader tests whether it is there.
        if (!answer.classicValue.empty())
            json.member("classic", answer.classicValue);
        json.endObject();
    }
    json.endArray();
    return json.text();
}

} // namespace hdb::web
