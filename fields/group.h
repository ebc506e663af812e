// A group of conversion fields and the one recompute that serves every group: the sender's
// value goes into the hub field, and every other field is computed from the hub's text; or,
// where the user asks for exact boxes, every field straight from the units' true sizes.
#pragma once

#include "fields/display_format.h"
#include "fields/rule.h"

#include <string>
#include <string_view>
#include <vector>

namespace hdb {

struct FieldRules {
    Rule toHub;   // a value in the field's unit to the hub unit
    Rule fromHub; // a hub value to the field's unit
    Rule size;    // a value in the field's unit to the group's base unit, at its true size
};

// How a recompute writes the other fields. Classic: from the hub's text with the page's own
// constants. Exact: from the sender's value through the true sizes, with no text between,
// written as formatAnswer writes it or with so many significant digits.
struct Writing {
    bool exact = false;
    int significantDigits = 0; // exact only: 0 for formatAnswer, else 1 to 18
};

// Fields are numbered 0..n-1 in tab order. writeOrder lists every field but the hub once.
struct GroupPlan {
    std::vector<FieldRules> fields;
    int hub = 0;
    std::vector<int> writeOrder;
};

// The texts of a group's fields. A field's text is its only state.
class FieldTexts {
  public:
    virtual ~FieldTexts() = default;
    virtual std::string text(int field) const = 0;
    virtual void setText(int field, std::string_view text) = 0;
};

// True for a sender text that says no number yet: "" (emptied) and "-" (the first key of a
// negative number). Such a text changes nothing and raises no error.
bool holdsNoNumberYet(std::string_view senderText);

// Recomputes the group after an edit of `sender`. Only the sender's text is read; every other
// field is only written:
//  1. a sender text that holds no number yet ("" or "-") changes nothing;
//  2. the hub's text is the sender's when the sender is the hub; otherwise the sender's text
//     is parsed, taken through its to-hub rule and formatted, and the hub is written;
//  3. the hub's text is parsed once, when the first other field is due, and every other field
//     in write order gets the from-hub rule applied to that value, formatted.
// Each field thus carries the hub's rounding to nine decimals, as if it had been computed from
// the hub's edit box. The sender is never rewritten. Raises ConversionError or OverflowError at
// the failing step; fields written before it keep their new text.
// With exact writing, the hub is written as any other field, and nothing is read back.
void recomputeGroup(const GroupPlan& group, int sender, FieldTexts& texts,
                    std::string_view separator, const Writing& writing = {});

// A value at a true size as exact writing writes it.
std::string writtenExactly(Number value, const Writing& writing, std::string_view separator);

// The text that recomputeGroup writes into `field` when the sender holds `senderText` (the
// sender's own text for the sender), worked out for that one field alone: the hub's text,
// then the field's from it, by the same steps. senderText must hold a number.
std::string recomputedText(const GroupPlan& group, int sender, std::string_view senderText,
                           int field, std::string_view separator);

} // namespace hdb
