// Tables to JSON. Field and label members keep the tables' names, so the page reads them as
// the desktop builder does.
#include "web/tables_json.h"

#include "pages/about_table.h"
#include "pages/date_span.h"
#include "pages/notes.h"
#include "pages/pages.h"
#include "fields/query/json_writer.h"

namespace hdb::web {
namespace {


// Needs an open object, as it writes a key of its own. A left of 8 and a top of 20 under "at" give
// "at":[8,20].
void writePosition(JsonWriter& json, std::string_view name, int left, int top) {
    json.key(name).beginArray().value(left).value(top).endArray();
}

// Writes a bare object without a key, so the caller must have just written one or be inside an
// array.
void writeLabel(JsonWriter& json, const pages::Label& label) {
    json.beginObject().member("name", label.name).member("caption", label.caption);
    writePosition(json, "at", label.at.left, label.at.top);
    // The font is reduced to a yes or no: any font other than exponent gives false.
    json.member("exponent", label.font == pages::LabelFont::exponent)
        .member("width", label.width)
        .member("height", label.height)
        .endObject();
}

// The last two numbers are sizes, not the right and bottom edges: a rectangle at 10, 20 that is
// 100 wide and 30 high gives [10,20,100,30].
void writeRect(JsonWriter& json, std::string_view name, const pages::Rect& rect) {
    json.key(name)
        .beginArray()
        .value(rect.left)
        .value(rect.top)
        .value(rect.width)
        .value(rect.height)
        .endArray();
}

// The caption is nested as a whole label, so it carries a position apart from the field's own
// "at". The unit and the accessible label are worked out by functions of pages, not read from
// members.
void writeField(JsonWriter& json, const pages::Field& field) {
    json.beginObject().member("name", field.name);
    writePosition(json, "at", field.at.left, field.at.top);
    json.key("caption");
    writeLabel(json, field.caption);
    json.member("unit", pages::unitName(field))
        .member("symbol", field.symbol)
        .member("label", pages::accessibleName(field))
        .member("initialText", field.initialText)
        .endObject();
}

// A field's place in "fields" is its number in Session, which builds its texts from the same list,
// so the order must not change here.
void writeGroup(JsonWriter& json, const pages::Page& page, const pages::Group& group) {
    json.beginObject().member("hub", group.hub).member("quantity", pages::quantityOf(page, group));
    json.key("fields").beginArray();
    for (const pages::Field& field : group.fields)
        writeField(json, field);
    json.endArray();
    json.key("writeOrder").beginArray();
    // Taken from planFor, as Session's plan is, so both come from the same source.
    for (const int field : pages::planFor(group).writeOrder)
        json.value(field);
    json.endArray().endObject();
}

// A note with raised exponents as the core reads it: its pieces, each exponent in its place,
// and the whole as one text for a screen reader ("10⁻¹⁵米").
void writeNote(JsonWriter& json, const pages::NoteWithExponents& note) {
    // Adds a member to the label object that writePage has open. "text" here is the whole note,
    // while "text" inside a part is one plain piece.
    json.key("note").beginObject().member("text", note.text);
    json.key("parts").beginArray();
    for (const pages::NotePart& part : note.parts) {
        json.beginObject();
        // The pointer is null for a plain piece. A reader tells the two sorts apart by whether
        // "exponent" is there.
        if (part.exponent)
            json.member("exponent", part.exponent->caption).member("name", part.exponent->name);
        else
            json.member("text", part.text);
        json.endObject();
    }
    json.endArray().endObject();
}

// Works out the page's notes first, then passes over its labels once: an exponent inside a note is
// skipped, a note's own label is written with its parts, and the others go through writeLabel.
void writePage(JsonWriter& json, const pages::Page& page) {
    json.beginObject()
        .member("sheet", page.sheet)
        .member("caption", page.caption)
        .member("dateSpan", page.hostsDateSpan);
    json.key("groups").beginArray();
    for (const pages::Group& group : page.groups)
        writeGroup(json, page, group);
    json.endArray();
    // Exponents that stand in a note are written with it, not on their own.
    const std::vector<pages::NoteWithExponents> notes = pages::notesWithExponents(page);
    // Labels are matched by address, not by name or caption, so the argument must be the page's
    // own label and not a copy. The result points into notes, which must stay unchanged while it
    // is used.
    auto noteOf = [&](const pages::Label& label) -> const pages::NoteWithExponents* {
        for (const pages::NoteWithExponents& note : notes)
            if (note.note == &label)
                return &note;
        return nullptr;
    };
    // Also compares addresses, for the same reason.
    auto inANote = [&](const pages::Label& label) {
        for (const pages::NoteWithExponents& note : notes)
            for (const pages::Label* exponent : note.exponents)
                if (exponent == &label)
                    return true;
        return false;
    };
    json.key("labels").beginArray();
    // Bound by reference: a copy would have another address, and both lookups would miss it.
    for (const pages::Label& label : page.labels) {
        if (inANote(label))
            continue;
        if (const pages::NoteWithExponents* note = noteOf(label)) {
            // Written out here because writeLabel closes its object, leaving no place for "note".
            // Unlike other labels, this one has no width or height.
            json.beginObject().member("name", label.name).member("caption", label.caption);
            writePosition(json, "at", label.at.left, label.at.top);
            // Always false here, but kept so that each entry of "labels" has the member.
            json.member("exponent", false);
            writeNote(json, *note);
            json.endObject();
        } else {
            writeLabel(json, label);
        }
    }
    json.endArray().endObject();
}

// Adds one member to the object the caller has open. writeRect writes its own key, whereas each
// writeLabel needs a key just before it.
void writeDateSpan(JsonWriter& json) {
    const pages::DateSpanTable& table = pages::dateSpanTable();
    json.key("dateSpan").beginObject();
    writeRect(json, "monthCalendar", table.monthCalendar);
    json.key("fromLabel");
    writeLabel(json, table.fromLabel);
    writeRect(json, "firstPicker", table.firstPicker);
    json.key("toLabel");
    writeLabel(json, table.toLabel);
    writeRect(json, "secondPicker", table.secondPicker);
    json.key("spanResult");
    writeLabel(json, table.spanResult);
    json.key("yearResult");
    writeLabel(json, table.yearResult);
    // Turns the picker's starting day into a calendar date, written as year, month and day: 2020,
    // 5 and 17 would give [2020,5,17].
    const pages::CivilDate initial = pages::civilDate(pages::initialPickerValue().day);
    json.key("initialDate")
        .beginArray()
        .value(initial.year)
        .value(initial.month)
        .value(initial.day)
        .endArray();
    json.endObject();
}

// Returns string literals, so the pointer stays valid for the whole run. Window, and a value
// outside the enumeration, end at the last return.
const char* colourName(pages::TextColour colour) {
    switch (colour) {
    case pages::TextColour::black:
        return "black";
    case pages::TextColour::blue:
        return "blue";
    case pages::TextColour::window:
        break;
    }
    return "window";
}

// Adds two members side by side to the caller's open object, "about" and then "window", and closes
// each.
void writeAbout(JsonWriter& json) {
    const pages::AboutTable& table = pages::aboutTable();
    json.key("about")
        .beginObject()
        .member("title", table.title)
        .member("closeCaption", table.closeCaption)
        .member("pictureHint", table.pictureHint);
    json.key("lines").beginArray();
    for (const pages::AboutLine& line : table.lines) {
        json.beginObject().member("name", line.name).member("text", line.text);
        writePosition(json, "at", line.at.left, line.at.top);
        json.member("colour", colourName(line.colour)).endObject();
    }
    // The array closes first, so that the texts after it belong to "about" and not to its lines.
    json.endArray()
        .member("notice", table.notice)
        .member("comments", table.comments)
        .member("memo", table.memo)
        .endObject();
    const pages::WindowTexts& window = pages::windowTexts();
    // "digitsOffered" at the end holds two bounds, the fewest and the most, not a list of choices.
    json.key("window")
        .beginObject()
        .member("title", window.title)
        .member("bannerText", window.bannerText)
        .member("aboutName", window.aboutName)
        .member("aboutHint", window.aboutHint)
        .member("tabsName", window.tabsName)
        .member("findKeepRecent", window.findKeepRecent)
        .member("findClearRecent", window.findClearRecent)
        .member("writingMenu", window.writingMenu)
        .member("writingClassic", window.writingClassic)
        .member("writingExact", window.writingExact)
        .member("writingDigits", window.writingDigits)
        .member("digitsCount", window.digitsCount)
        .key("digitsOffered")
        .beginArray()
        .value(pages::kFewestOfferedDigits)
        .value(pages::kMostOfferedDigits)
        .endArray()
        .endObject();
}

} // namespace

// The root object stays open while writeDateSpan and writeAbout add their keys, so both calls must
// come after the pages array closes and before the last endObject. The result has "pages",
// "dateSpan", "about" and "window".
std::string tablesJson() {
    JsonWriter json;
    json.beginObject().key("pages").beginArray();
    for (const pages::Page* page : pages::allPages())
        writePage(json, *page);
    json.endArray();
    writeDateSpan(json);
    writeAbout(json);
    json.endObject();
    return json.text();
}

} // namespace hdb::web
