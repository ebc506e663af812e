// Fuzz target for the recompute over every group of every page table: the input chooses the
// group, the sender, the separator and the other fields' old texts, and gives the typed text.
#include "conversion_error.h"
#include "display_format.h"
#include "fuzz_check.h"
#include "group.h"
#include "number_parser.h"
#include "pages.h"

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

// The rule's steps one after the other, as the table lists them; false on overflow.
bool applySteps(const hdb::Rule& rule, Number& value) {
    for (std::size_t i = 0; i < rule.size(); ++i) {
        const hdb::Step& step = rule[i];
        switch (step.kind) {
        case hdb::StepKind::multiply:
            value = value * step.constant;
            break;
        case hdb::StepKind::divide:
            value = value / step.constant;
            break;
        case hdb::StepKind::add:
            value = value + step.constant;
            break;
        case hdb::StepKind::subtract:
            value = value - step.constant;
            break;
        }
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// The recompute as its contract reads, over a copy of the texts: the sender through its
// to-hub rule into the hub, then each other field in write order from the hub's text.
Outcome expectedOutcome(const GroupPlan& plan, int sender, std::vector<std::string> texts,
                        std::string_view separator) {
    Outcome outcome;
    if (sender < 0 || std::size_t(sender) >= plan.fields.size() || texts[sender].empty())
        return outcome;
    const hdb::DisplayFormat format{.separator = separator};
    // Parses `source`, applies `rule` and writes `field`; false when the recompute stops.
    auto step = [&](const std::string& source, const hdb::Rule& rule, int field) {
        const hdb::ParseResult parsed = hdb::parseNumber(source, separator);
        if (!parsed) {
            outcome.ending = Ending::conversionError;
            outcome.message = hdb::ConversionError(source).what();
            return false;
        }
        Number value = parsed.value;
        if (!applySteps(rule, value)) {
            outcome.ending = Ending::overflow;
            outcome.message = hdb::OverflowError().what();
            return false;
        }
        texts[field] = hdb::formatValue(value, format);
        outcome.writes.push_back({field, texts[field]});
        return true;
    };
    if (sender != plan.hub && !step(texts[sender], plan.fields[sender].toHub, plan.hub))
        return outcome;
    for (int field : plan.writeOrder)
        if (field != sender && field != plan.hub &&
            !step(texts[plan.hub], plan.fields[field].fromHub, field))
            return outcome;
    return outcome;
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
    if (!senderInGroup || texts[std::size_t(sender)].empty()) {
        if (actual.ending != Ending::done || !actual.writes.empty())
            fail(where +
                 "a sender outside the group or with an empty text must change nothing, "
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
    const Outcome expected = expectedOutcome(group.plan, sender, texts, separator);
    if (actual.ending != expected.ending || actual.message != expected.message ||
        actual.writes != expected.writes)
        fail("group " + group.hub + " with sender " + std::to_string(sender) + " typed " +
             quoted(typed) + ": recomputeGroup gave " + describe(actual) +
             "; step by step the contract gives " + describe(expected));
    return 0;
}
