// The changed-text rule of a key release. It sits between the widgets and the recompute, so
// every group and every front end gets it.
#include "fields/key_release.h"

namespace hdb {
namespace {

// The group's texts as the recompute sees them: the sender's as already read, and every
// write passed on and settled.
class SettlingTexts : public FieldTexts {
  public:
    SettlingTexts(FieldTexts& texts, SettledTexts& settled, int sender,
                  const std::string& senderText)
        : texts_(texts), settled_(settled), sender_(sender), senderText_(senderText) {}

    std::string text(int field) const override {
        return field == sender_ ? senderText_ : texts_.text(field);
    }
    void setText(int field, std::string_view text) override {
        texts_.setText(field, text);
        settled_.settle(field, text);
    }

  private:
    FieldTexts& texts_;
    SettledTexts& settled_;
    int sender_;
    const std::string& senderText_;
};

} // namespace

bool recomputeIfChanged(const GroupPlan& group, int sender, FieldTexts& texts,
                        SettledTexts& settled, std::string_view separator,
                        const Writing& writing) {
    if (sender < 0 || sender >= int(group.fields.size()))
        return false;
    const std::string senderText = texts.text(sender);
    if (settled.isSettled(sender, senderText))
        return false;
    settled.settle(sender, senderText);
    SettlingTexts settling(texts, settled, sender, senderText);
    recomputeGroup(group, sender, settling, separator, writing);
    return true;
}

} // namespace hdb
