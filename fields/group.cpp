// The recompute. The hub's text is kept here rather than read back from its field: nothing can
// change it between the writes, so one parse of it serves every other field.
#include "fields/group.h"

#include "fields/number_parser.h"
#include "fields/x87_control.h"

#include <optional>

namespace hdb {

bool holdsNoNumberYet(std::string_view senderText) {
    return senderText.empty() || senderText == "-";
}

namespace {

// The hub's text after an edit of the sender: the sender's own where it is the hub.
std::string_view hubTextAfter(const GroupPlan& group, int sender, std::string_view senderText,
                              const DisplayFormat& format, char* buffer) {
    if (sender == group.hub)
        return senderText;
    const Number value = parseNumberOrThrow(senderText, format.separator);
    return {buffer, formatValue(group.fields[sender].toHub.apply(value), format, buffer)};
}

void recomputeAtTrueSizes(const GroupPlan& group, int sender, std::string_view senderText,
                          FieldTexts& texts, std::string_view separator, const Writing& writing) {
    const Number value = parseNumberOrThrow(senderText, separator);
    const Number inBase = group.fields[sender].size.apply(value);
    const auto write = [&](int field) {
        if (field == sender)
            return;
        const Number shown = group.fields[field].size.inverse().apply(inBase);
        texts.setText(field, writtenExactly(shown, writing, separator));
    };
    write(group.hub);
    for (int field : group.writeOrder)
        if (field != group.hub)
            write(field);
}

} // namespace

std::string writtenExactly(Number value, const Writing& writing, std::string_view separator) {
    return writing.significantDigits > 0
               ? formatSignificant(value, writing.significantDigits, separator)
               : formatAnswer(value, separator);
}

std::string recomputedText(const GroupPlan& group, int sender, std::string_view senderText,
                           int field, std::string_view separator) {
    if (field == sender)
        return std::string(senderText);
    const X87Control x87;
    const DisplayFormat format{.separator = separator};
    char hubBuffer[kMaxFormattedLength];
    const std::string_view hubText = hubTextAfter(group, sender, senderText, format, hubBuffer);
    if (field == group.hub)
        return std::string(hubText);
    const Number hubValue = parseNumberOrThrow(hubText, separator);
    char buffer[kMaxFormattedLength];
    return {buffer, formatValue(group.fields[field].fromHub.apply(hubValue), format, buffer)};
}

void recomputeGroup(const GroupPlan& group, int sender, FieldTexts& texts,
                    std::string_view separator, const Writing& writing) {
    if (sender < 0 || sender >= int(group.fields.size()))
        return;
    const std::string senderText = texts.text(sender);
    if (holdsNoNumberYet(senderText))
        return;
    const X87Control x87; // whatever other code left in the control word
    if (writing.exact) {
        recomputeAtTrueSizes(group, sender, senderText, texts, separator, writing);
        return;
    }

    const DisplayFormat format{.separator = separator};
    char hubBuffer[kMaxFormattedLength];
    const std::string_view hubText = hubTextAfter(group, sender, senderText, format, hubBuffer);
    if (sender != group.hub)
        texts.setText(group.hub, hubText);

    // Parsed where the first other field needs it, so that an unreadable hub text fails there.
    std::optional<Number> hubValue;
    char buffer[kMaxFormattedLength];
    for (int field : group.writeOrder) {
        if (field == sender || field == group.hub)
            continue;
        if (!hubValue)
            hubValue = parseNumberOrThrow(hubText, separator);
        const Number value = group.fields[field].fromHub.apply(*hubValue);
        texts.setText(field, {buffer, formatValue(value, format, buffer)});
    }
}

} // namespace hdb
