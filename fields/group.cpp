// The recompute. Every step starts from text and keeps no number between steps, so fields
// other than the hub carry the hub's rounding to nine decimals.
#include "group.h"

#include "number_parser.h"

namespace hdb {

void recomputeGroup(const GroupPlan& group, int sender, FieldTexts& texts,
                    std::string_view separator) {
    if (sender < 0 || sender >= int(group.fields.size()))
        return;
    const std::string senderText = texts.text(sender);
    if (senderText.empty())
        return;

    const DisplayFormat format{.separator = separator};
    char buffer[kMaxFormattedLength];
    auto writeField = [&](int field, Number value) {
        texts.setText(field, std::string(buffer, formatValue(value, format, buffer)));
    };

    if (sender != group.hub) {
        const Number value = parseNumberOrThrow(senderText, separator);
        writeField(group.hub, group.fields[sender].toHub.apply(value));
    }
    for (int field : group.writeOrder) {
        if (field == sender || field == group.hub)
            continue;
        const Number hubValue = parseNumberOrThrow(texts.text(group.hub), separator);
        writeField(field, group.fields[field].fromHub.apply(hubValue));
    }
}

} // namespace hdb
