// What a key release in a conversion field does. Tab, the arrows and the modifier keys change
// no text, and recomputing from a text the program wrote would feed its nine-decimal rounding
// back into the group, so a release recomputes only when it finds the field's text changed.
#pragma once

#include "fields/group.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hdb {

// Per field of a group, the text it held when the program last wrote it or last recomputed
// from it. The texts a group starts with count as written by the program.
class SettledTexts {
  public:
    explicit SettledTexts(std::vector<std::string> initialTexts)
        : texts_(std::move(initialTexts)) {}

    bool isSettled(int field, std::string_view text) const { return texts_[field] == text; }
    void settle(int field, std::string_view text) { texts_[field] = text; }

  private:
    std::vector<std::string> texts_;
};

// The recompute of a key release in `sender`: recomputeGroup when the sender's text differs
// from its settled text, else nothing. The sender's text is settled before the recompute, so
// a text that fails is reported once: the next release over the same text stays silent, and
// the next edit is parsed again. Every write settles the written field. Returns whether it
// recomputed; raises what recomputeGroup raises.
bool recomputeIfChanged(const GroupPlan& group, int sender, FieldTexts& texts,
                        SettledTexts& settled, std::string_view separator,
                        const Writing& writing = {});

} // namespace hdb
