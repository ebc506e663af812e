// A group of conversion fields and the one recompute that serves every group: the sender's
// value goes into the hub field, and every other field is computed from the hub's text.
#pragma once

#include "display_format.h"
#include "rule.h"

#include <string>
#include <string_view>
#include <vector>

namespace hdb {

struct FieldRules {
    Rule toHub;   // a value in the field's unit to the hub unit
    Rule fromHub; // a hub value to the field's unit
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
    virtual void setText(int field, const std::string& text) = 0;
};

// Recomputes the group after an edit of `sender`:
//  1. an empty sender text changes nothing;
//  2. unless the sender is the hub: parse it, apply its to-hub rule, write the hub;
//  3. for every other field in write order: parse the hub's text anew, apply the field's
//     from-hub rule, write the field.
// The sender is never rewritten. Raises ConversionError or OverflowError at the failing step;
// fields written before it keep their new text.
void recomputeGroup(const GroupPlan& group, int sender, FieldTexts& texts,
                    std::string_view separator);

} // namespace hdb
