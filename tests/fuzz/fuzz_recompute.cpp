// Fuzz target for the recompute over every group of every page table: the input chooses the
// group, the sender, the separator and the other fields' old texts, and gives the typed text.
// It checks properties, not a second copy of the recompute: the contract of the writes, that
// no old text is read, that every field follows from the hub's text alone, and that each
// field taken back to the hub lands near it.
#include "fields/conversion_error.h"
#include "fields/display_format.h"
#include "fields/group.h"
#include "fields/number_parser.h"
#include "pages/pages.h"
#include "tests/fuzz/fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using hdb::GroupPlan;
using hdb::Number;
using hdb::fuzz::fail;
using hdb::fuzz::quoted;

struct NamedPlan {
    std::string hub; // the hub field's name, which names the group
    GroupPlan plan;
};

// Every group of every page, in tab order; a table whose names do not resolve stops here.
const std::vector<NamedPlan>& allGroups() {
    static const std::vector<NamedPlan> groups = [] {
        std::vector<NamedPlan> all;
        for (const hdb::pages::Page* page : hdb::pages::allPages())
            for (const hdb::pages::Group& group : page->groups)
                if (!group.fields.empty())
                    all.push_back({std::string(group.hub), hdb::pages::planFor(group)});
        return all;
    }();
    return groups;
}

struct Write {
    int field;
    std::string text;
    bool operator==(const Write&) const = default;
};

// Field texts in memory with a log of every write; reads and writes outside the group fail.
class RecordingTexts : public hdb::FieldTexts {
  public:
    explicit RecordingTexts(std::vector<std::string> texts) : texts_(std::move(texts)) {}

    std::string text(int field) const override {
        checkIndex(field, "read");
        return texts_[std::size_t(field)];
    }
    void setText(int field, std::string_view text) override {
        checkIndex(field, "wrote");
        texts_[std::size_t(field)] = text;
        writes.push_back({field, std::string(text)});
    }

    std::vector<Write> writes;

  private:
    void checkIndex(int field, const char* access) const {
        if (field < 0 || std::size_t(field) >= texts_.size())
            fail(std::string("recomputeGroup ") + access + " field " + std::to_string(field) +
                 " of a group of " + std::to_string(texts_.size()));
    }

    std::vector<std::string> texts_;
};

enum class Ending { done, conversionError, overflow };

struct Outcome {
    Ending ending = Ending::done;
    std::string message; // the error's message
    std::vector<Write> writes;
};

std::string describe(const Outcome& outcome) {
    std::string text = outcome.ending == Ending::done ? "done" : outcome.message;
    text += ", writes:";
    for (const Write& write : outcome.writes)
        text += " " + std::to_string(write.field) + "=" + quoted(write.text);
    return text;
}

Outcome actualOutcome(const GroupPlan& plan, int sender, const std::vector<std::string>& texts,
                      std::string_view separator) {
    RecordingTexts recording(texts);
    Outcome outcome;
    try {
        hdb::recomputeGroup(plan, sender, recording, separator);
    } catch (const hdb::ConversionError& error) {
        outcome.ending = Ending::conversionError;
        outcome.message = error.what();
    } catch (const hdb::OverflowError& error) {
        outcome.ending = Ending::overflow;
        outcome.message = error.what();
    } catch (const std::exception& error) {
        fail(std::string("recomputeGroup threw something other than its two errors: ") +
             error.what());
    } catch (...) {
        fail("recomputeGroup threw something that is not a std::exception");
    }
    outcome.writes = std::move(recording.writes);
    return outcome;
}

// The write sequence of a recompute that runs through: the hub unless it is the sender, then
// the write order without the sender and the hub. It must cover every field but the sender
// once, or the table's write order is wrong.
std::vector<int> fullWriteSequence(const NamedPlan& group, int sender) {
    const GroupPlan& plan = group.plan;
    std::vector<int> sequence;
    if (sender != plan.hub)
        sequence.push_back(plan.hub);
    for (int field : plan.writeOrder)
        if (field != sender && field != plan.hub)
            sequence.push_back(field);
    std::vector<int> times(plan.fields.size(), 0);
    for (int field : sequence) {
        if (field < 0 || std::size_t(field) >= plan.fields.size())
            fail("group " + group.hub + ": write order names field " + std::to_string(field));
        ++times[std::size_t(field)];
    }
    for (std::size_t field = 0; field < times.size(); ++field)
        if (times[field] != (int(field) == sender ? 0 : 1))
            fail("group " + group.hub + ": with sender " + std::to_string(sender) + " field " +
                 std::to_string(field) + " would be written " + std::to_string(times[field]) +
                 " times; the write order must list every field but the hub once");
    return sequence;
}

// What holds whatever the rules: the sender is never written, the writes follow the write
// sequence from its start (all of it unless an error stopped the recompute), every written
// text reads as a number, and a conversion error quotes a text that does not read.
void checkContract(const NamedPlan& group, int sender, const std::vector<std::string>& texts,
                   std::string_view separator, const Outcome& actual) {
    const bool senderInGroup = sender >= 0 && std::size_t(sender) < group.plan.fields.size();
    const std::string where =
        "group " + group.hub + " with sender " + std::to_string(sender) +
        (senderInGroup ? " typed " + quoted(texts[std::size_t(sender)]) : "") + ": ";
    if (!senderInGroup || hdb::holdsNoNumberYet(texts[std::size_t(sender)])) {
        if (actual.ending != Ending::done || !actual.writes.empty())
            fail(where +
                 "a sender outside the group or with no number yet must change nothing, "
                 "got " +
                 describe(actual));
        return;
    }
    const std::vector<int> sequence = fullWriteSequence(group, sender);
    if (actual.writes.size() > sequence.size())
        fail(where + "more writes than fields to write: " + describe(actual));
    for (std::size_t i = 0; i < actual.writes.size(); ++i) {
        const Write& write = actual.writes[i];
        if (write.field == sender)
            fail(where + "the sender was rewritten: " + describe(actual));
        if (write.field != sequence[i])
            fail(where + "write " + std::to_string(i) + " went to field " +
                 std::to_string(write.field) + " instead of " + std::to_string(sequence[i]));
        const hdb::ParseResult parsed = hdb::parseNumber(write.text, separator);
        if (!parsed || !std::isfinite(parsed.value))
            fail(where + "wrote " + quoted(write.text) + ", which does not read as a number");
    }
    switch (actual.ending) {
    case Ending::done:
        if (actual.writes.size() != sequence.size())
            fail(where + "ran through but left fields unwritten: " + describe(actual));
        break;
    case Ending::conversionError: {
        // Every written text reads, so only the typed text can be the rejected one.
        const std::string& typed = texts[std::size_t(sender)];
        if (hdb::parseNumber(typed, separator) || !actual.writes.empty() ||
            actual.message != hdb::ConversionError(typed).what())
            fail(where +
                 "a conversion error must quote the typed text, which must not read, "
                 "and come before any write: " +
                 describe(actual));
        break;
    }
    case Ending::overflow:
        if (actual.writes.size() == sequence.size())
            fail(where + "overflow after every field was written: " + describe(actual));
        break;
    }
}

// Each field is a function of the hub's text alone: recomputing from the hub, with the texts
// as the first recompute left them, writes every field but the first sender and the hub again
// with the same text.
void checkHubFixedPoint(const NamedPlan& group, int sender, std::vector<std::string> texts,
                        std::string_view separator, const Outcome& actual) {
    const GroupPlan& plan = group.plan;
    if (actual.ending != Ending::done || actual.writes.empty() || sender == plan.hub)
        return;
    for (const Write& write : actual.writes)
        texts[std::size_t(write.field)] = write.text;
    const Outcome again = actualOutcome(plan, plan.hub, texts, separator);
    for (const Write& write : again.writes)
        if (write.field != sender && write.text != texts[std::size_t(write.field)])
            fail("group " + group.hub + ": from the hub's text " +
                 quoted(texts[std::size_t(plan.hub)]) + " field " + std::to_string(write.field) +
                 " became " + quoted(write.text) + ", but the edit of field " +
                 std::to_string(sender) + " had written " +
                 quoted(texts[std::size_t(write.field)]));
    if (again.ending != Ending::done)
        fail("group " + group.hub +
             ": recomputing from the hub's own text failed: " + describe(again));
}

// Every written field, read back and taken to the hub by its own to-hub rule, lands near the
// hub's value: within the display's rounding of the field, and 0.2 % for the tables whose two
// directions use constants that are not exact inverses (the mile's 1609 and 0.000621).
void checkFieldsAgreeWithTheHub(const NamedPlan& group, const Outcome& actual,
                                std::string_view separator) {
    const GroupPlan& plan = group.plan;
    std::string hubText;
    for (const Write& write : actual.writes)
        if (write.field == plan.hub)
            hubText = write.text;
    if (hubText.empty())
        return; // the sender was the hub, or nothing was written
    const Number hub = hdb::parseNumber(hubText, separator).value;
    for (const Write& write : actual.writes) {
        if (write.field == plan.hub)
            continue;
        const hdb::Rule& toHub = plan.fields[std::size_t(write.field)].toHub;
        const Number shown = hdb::parseNumber(write.text, separator).value;
        const Number displayStep = 1e-9L + std::fabs(shown) * 1e-14L;
        Number back = 0, stepBack = 0;
        try {
            back = toHub.apply(shown);
            stepBack = toHub.apply(shown + displayStep);
        } catch (const hdb::OverflowError&) {
            continue;
        }
        const Number allowed = 2e-3L * std::fabs(hub) + std::fabs(stepBack - back);
        if (!(std::fabs(back - hub) <= allowed))
            fail("group " + group.hub + ": field " + std::to_string(write.field) + " shows " +
                 quoted(write.text) + ", which is " + hdb::fuzz::shown(back) +
                 " in the hub's unit, but the hub shows " + quoted(hubText));
    }
}

std::string_view separatorFor(std::uint8_t choice) {
    switch (choice % 3) {
    case 1:
        return ",";
    case 2:
        return "\xD9\xAB";
    default:
        return ".";
    }
}

// The other fields' texts before the edit: they are overwritten and never read, whatever
// they hold.
std::string oldText(std::uint8_t choice, int field, std::string_view typed) {
    switch (choice % 4) {
    case 1:
        return std::string(typed);
    case 2:
        return "old " + std::to_string(field);
    case 3:
        return ".";
    default:
        return "";
    }
}

} // namespace

// Input: group, sender, options (separator in the low bits, old texts above), typed text.
// A sender byte from 0xF0 on names no field of the group.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<NamedPlan>& groups = allGroups();
    if (size < 3 || groups.empty())
        return 0;
    const NamedPlan& group = groups[data[0] % groups.size()];
    const int fieldCount = int(group.plan.fields.size());
    const int sender =
        data[1] >= 0xF0 ? (data[1] & 1 ? -1 : fieldCount + data[1] % 4) : data[1] % fieldCount;
    const std::string_view separator = separatorFor(data[2] & 0x0F);
    const std::string_view typed(reinterpret_cast<const char*>(data) + 3, size - 3);

    std::vector<std::string> texts;
    for (int field = 0; field < fieldCount; ++field)
        texts.push_back(field == sender ? std::string(typed) : oldText(data[2] >> 4, field, typed));

    const Outcome actual = actualOutcome(group.plan, sender, texts, separator);
    checkContract(group, sender, texts, separator, actual);
    // The other fields' old texts are never read: other old texts give the same outcome.
    std::vector<std::string> otherTexts = texts;
    for (int field = 0; field < fieldCount; ++field)
        if (field != sender)
            otherTexts[std::size_t(field)] = "9x" + std::to_string(field);
    const Outcome withOtherTexts = actualOutcome(group.plan, sender, otherTexts, separator);
    if (withOtherTexts.ending != actual.ending || withOtherTexts.message != actual.message ||
        withOtherTexts.writes != actual.writes)
        fail("group " + group.hub + " with sender " + std::to_string(sender) + " typed " +
             quoted(typed) + ": the other fields' old texts changed the outcome from " +
             describe(actual) + " to " + describe(withOtherTexts));
    checkHubFixedPoint(group, sender, texts, separator, actual);
    checkFieldsAgreeWithTheHub(group, actual, separator);
    return 0;
}
