// The shape of a page table: every field, caption, label and rule of one tab as data, read
// by the one generic builder and the one generic recompute.
#pragma once

#include "fields/group.h"
#include "fields/rule.h"

#include <string>
#include <string_view>
#include <vector>

namespace hdb::pages {

struct Position {
    int left = 0;
    int top = 0;
};

enum class LabelFont {
    window,   // the window's font: 宋体, 12 pixels
    exponent, // 宋体, 9 pixels: superscripts drawn over blanks left for them in another label
};

struct Label {
    std::string_view name; // objectName; empty for labels that have none
    std::string_view caption;
    Position at;
    LabelFont font = LabelFont::window;
    int width = 0; // 0: as wide as its caption
    int height = 0;
    // What an exponent label stands for when its note is read as text, where that is not its
    // caption in superscript: a raised "0" drawn as a degree sign reads "°".
    std::string_view spokenAs;
};

struct Field {
    std::string_view name;
    Position at;
    Label caption;           // the unit caption to the field's right
    std::string_view unit;   // the unit's name where the caption alone does not give it
    std::string_view symbol; // the English symbol, where the unit has one
    std::string_view pinyin; // the unit name's syllables with blanks between, "ying cun"
    Rule toHub;              // empty for the hub and for plain copies
    Rule fromHub;
    std::string_view initialText; // what the field shows at start; empty for most
    // The unit's true size: one of it in the group's base unit, as its statute or standard
    // defines it, and where that comes from. Answers at true sizes convert through it; the
    // boxes keep toHub and fromHub. Where those already are the true size, so is this.
    Rule size;
    std::string_view sizeSource;
};

// The unit's name: `unit`, else the caption without its "＝" and blanks ("千克(公斤) ＝" ->
// "千克(公斤)").
std::string unitName(const Field& field);
// What a screen reader says for the field: "米 (m)", "市升".
std::string accessibleName(const Field& field);

struct Group {
    std::string_view hub;
    std::string_view base;            // the unit the fields' sizes are given in: "m", "kg"
    std::string_view quantity;        // what its fields measure, where the tab holds two groups
    std::string_view englishQuantity; // the same in English, "luminance"
    std::vector<Field> fields;        // in tab order
    std::vector<std::string_view> writeOrder; // every field but the hub; empty: tab order
};

struct Page {
    std::string_view sheet;          // "TabSheet1"
    std::string_view caption;        // the tab's caption, "时间"
    std::string_view englishCaption; // what it measures in English, "time", for English messages
    std::vector<Group> groups;
    std::vector<Label> labels;  // every label that is not a field's unit caption
    bool hostsDateSpan = false; // the date-span calculator stands below the fields
};

// What the group's fields measure: its own quantity, else the tab's caption ("长度").
std::string_view quantityOf(const Page& page, const Group& group);
std::string_view englishQuantityOf(const Page& page, const Group& group);

// The group's plan for the recompute: names resolved to tab-order indices. Throws
// std::logic_error when the table names a hub or write-order field it does not hold.
GroupPlan planFor(const Group& group);

} // namespace hdb::pages
