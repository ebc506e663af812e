// The one recompute, on the time page's table and on small groups built to show a fault.
#include "fields/conversion_error.h"
#include "fields/group.h"
#include "fields/key_release.h"
#include "pages/pages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace hdb {
namespace {

// Field texts in memory, with a log of every read and every write in order.
class MemoryTexts : public FieldTexts {
  public:
    explicit MemoryTexts(std::vector<std::string> texts) : texts_(std::move(texts)) {}
    std::string text(int field) const override {
        reads.push_back(field);
        return texts_.at(field);
    }
    void setText(int field, std::string_view text) override {
        texts_.at(field) = text;
        writes.push_back(field);
    }
    const std::vector<std::string>& texts() const { return texts_; }
    mutable std::vector<int> reads;
    std::vector<int> writes;

  private:
    std::vector<std::string> texts_;
};

const GroupPlan& timePlan() {
    static const GroupPlan plan = pages::planFor(pages::timePage().groups.at(0));
    return plan;
}

enum TimeField { sec, min, hour, day, year };

TEST(Recompute, TimePageCases) {
    struct Case {
        TimeField sender;
        const char* typed;
        std::vector<std::string> expected; // sec, min, hour, day, year
    };
    const Case cases[] = {
        {min, "5", {"300", "5", "0.083333333", "0.003472222", "0.000009513"}},
        {year, "1", {"31536000", "525600", "8760", "365", "1"}},
        {day, "1", {"86400", "1440", "24", "1", "0.002739726"}},
        {hour, "1", {"3600", "60", "1", "0.041666667", "0.000114155"}},
        {sec, "1", {"1", "0.016666667", "0.000277778", "0.000011574", "0.000000032"}},
        {sec, "0.01", {"0.01", "0.000166667", "0.000002778", "0.000000116", "0"}},
        {sec,
         "86400.5",
         {"86400.5", "1440.008333333", "24.000138889", "1.000005787", "0.002739742"}},
        {min,
         "1000000000000000000",
         {"6E19", "1000000000000000000", "16666666666666666.7", "694444444444444.444",
          "1902587519025.87519"}},
        {hour, ".", {"0", "0", ".", "0", "0"}},
        {min, "007", {"420", "007", "0.116666667", "0.004861111", "0.000013318"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts(5);
        texts[c.sender] = c.typed;
        MemoryTexts memory(texts);
        recomputeGroup(timePlan(), c.sender, memory, ".");
        EXPECT_EQ(memory.texts(), c.expected) << "typed " << c.typed << " in field " << c.sender;
    }
}

TEST(Recompute, WritesTheHubFirstThenTheWriteOrderNeverTheSender) {
    MemoryTexts fromDay({"", "", "", "2", ""});
    recomputeGroup(timePlan(), day, fromDay, ".");
    EXPECT_EQ(fromDay.writes, (std::vector<int>{sec, min, hour, year}));

    MemoryTexts fromHub({"60", "", "", "", ""});
    recomputeGroup(timePlan(), sec, fromHub, ".");
    EXPECT_EQ(fromHub.writes, (std::vector<int>{min, hour, day, year}));
}

// The widgets are read once, for the sender; the hub's text is the one the recompute wrote.
TEST(Recompute, ReadsOnlyTheSender) {
    for (int sender : {sec, min, year}) {
        MemoryTexts memory({"old", "old", "old", "old", "old"});
        memory.setText(sender, "2");
        memory.writes.clear();
        recomputeGroup(timePlan(), sender, memory, ".");
        EXPECT_EQ(memory.reads, std::vector<int>{sender}) << "sender " << sender;
        EXPECT_EQ(memory.writes.size(), 4u) << "sender " << sender;
    }
}

// Tab into the minutes after typing 1 second: the minutes' rounded text goes back to seconds.
TEST(Recompute, OtherFieldsCarryTheHubsRoundedText) {
    MemoryTexts memory({"1", "", "", "", ""});
    recomputeGroup(timePlan(), sec, memory, ".");
    recomputeGroup(timePlan(), min, memory, ".");
    EXPECT_EQ(memory.texts(), (std::vector<std::string>{"1.00000002", "0.016666667", "0.000277778",
                                                        "0.000011574", "0.000000032"}));
}

// An emptied field, and the lone minus sign that starts a negative number, hold no number yet.
TEST(Recompute, SenderWithNoNumberYetChangesNothing) {
    for (const char* typed : {"", "-"}) {
        MemoryTexts memory({"7", "", "1", "2", typed});
        EXPECT_NO_THROW(recomputeGroup(timePlan(), year, memory, ".")) << typed;
        EXPECT_TRUE(memory.writes.empty()) << typed;
    }
}

TEST(Recompute, RejectedSenderRaisesBeforeAnyWrite) {
    for (const char* typed : {"..", "5..", "1 2", "abc"}) {
        MemoryTexts memory({"7", "", "1", "2", typed});
        try {
            recomputeGroup(timePlan(), year, memory, ".");
            ADD_FAILURE() << "no error for " << typed;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(typed) + "' is not a valid floating point value");
        }
        EXPECT_TRUE(memory.writes.empty()) << typed;
    }
}

// A from-hub rule that overflows stops the recompute there: earlier writes stay.
TEST(Recompute, FailingStepKeepsEarlierWrites) {
    const GroupPlan plan{
        .fields = {{},
                   {{div("1e4000")}, {mul("1e4000")}},
                   {{mul("2")}, {div("2")}},
                   {{mul("3")}, {div("3")}}},
        .hub = 0,
        .writeOrder = {2, 1, 3},
    };
    MemoryTexts memory({"", "", "", "6e3000"});
    EXPECT_THROW(recomputeGroup(plan, 3, memory, "."), OverflowError);
    EXPECT_EQ(memory.texts(), (std::vector<std::string>{"1.8E3001", "", "9E3000", "6e3000"}));
}

TEST(Recompute, SenderOutsideTheGroupDoesNothing) {
    MemoryTexts memory({"1", "", "", "", ""});
    recomputeGroup(timePlan(), 5, memory, ".");
    recomputeGroup(timePlan(), -1, memory, ".");
    EXPECT_TRUE(memory.writes.empty());
}

// Key releases on the time page, one after the other on the same texts. A step first puts
// `edit` into `field` (as typing or a paste would), then releases a key in `field`.
// Exact boxes: every field straight from the sender's value through the true sizes, the hub
// written like any other field, nothing read back; a tiny value never shows 0.
TEST(RecomputeExactly, EveryFieldFromTheTrueSizes) {
    const GroupPlan length = pages::planFor(pages::lengthPage().groups.at(0));
    enum { m = 0, mm = 1, mile = 6, chi = 8, feet = 9, cun = 10, inch = 11 };
    struct Case {
        int sender;
        const char* typed;
        Writing writing;
        std::map<int, std::string> expected;
    };
    const Case cases[] = {
        {chi, "5.3", {.exact = true}, {{m, "1.766666667"}, {cun, "53"}, {inch, "69.553805774"}}},
        {m, "1609.344", {.exact = true}, {{mile, "1"}, {feet, "5280"}, {mm, "1609344"}}},
        {mm, "0.0000001", {.exact = true}, {{m, "1E-10"}, {mile, "6.213711922E-14"}}},
        {mile, "1", {.exact = true, .significantDigits = 4}, {{m, "1609"}, {mm, "1.609E6"}}},
        {inch, "1", {.exact = true, .significantDigits = 18}, {{m, "0.0254"}, {cun, "0.762"}}},
    };
    for (const Case& c : cases) {
        MemoryTexts texts(std::vector<std::string>(length.fields.size()));
        texts.setText(c.sender, c.typed);
        texts.writes.clear();
        recomputeGroup(length, c.sender, texts, ".", c.writing);
        EXPECT_EQ(texts.reads, std::vector<int>{c.sender}) << c.typed;
        EXPECT_EQ(texts.writes.front(), length.hub == c.sender ? length.writeOrder.front()
                                                                : length.hub);
        EXPECT_EQ(int(texts.writes.size()), int(length.fields.size()) - 1) << c.typed;
        for (const auto& [field, text] : c.expected)
            EXPECT_EQ(texts.texts()[std::size_t(field)], text) << c.typed << " in " << field;
    }
    // the locale's separator both ways, and temperatures by their exact rules
    MemoryTexts comma({"", "", "", "", "", "", "", "", "5,3", "", "", "", "", ""});
    recomputeGroup(length, chi, comma, ",", {.exact = true});
    EXPECT_EQ(comma.texts()[m], "1,766666667");
    const GroupPlan temperature = pages::planFor(pages::temperaturePage().groups.at(0));
    MemoryTexts degrees({"", "-40", ""});
    recomputeGroup(temperature, 1, degrees, ".", {.exact = true});
    EXPECT_EQ(degrees.texts(), (std::vector<std::string>{"-40", "-40", "-32"}));
}

TEST(KeyRelease, RecomputesOnlyWhenTheTextChanged) {
    constexpr const char* kNoEdit = nullptr;
    struct Step {
        const char* why;
        TimeField field;
        const char* edit;
        bool recomputes;
        std::vector<std::string> expected; // sec, min, hour, day, year after the release
    };
    const std::vector<std::string> oneSecond{"1", "0.016666667", "0.000277778", "0.000011574",
                                             "0.000000032"};
    // clang-format off
    const Step steps[] = {
        {"the starting 0 counts as written", sec, kNoEdit, false, {"0", "", "", "", ""}},
        {"typing 1", sec, "1", true, oneSecond},
        {"Tab into each written field", min, kNoEdit, false, oneSecond},
        {"", hour, kNoEdit, false, oneSecond},
        {"", day, kNoEdit, false, oneSecond},
        {"", year, kNoEdit, false, oneSecond},
        {"back into the typed field", sec, kNoEdit, false, oneSecond},
        {"an edit of a written field", min, "2", true, {"120", "2", "0.033333333", "0.001388889",
                                                        "0.000003805"}},
        {"emptied: recomputed, nothing written", min, "", true, {"120", "", "0.033333333",
                                                                 "0.001388889", "0.000003805"}},
        {"the first key of -3", min, "-", true, {"120", "-", "0.033333333", "0.001388889",
                                                 "0.000003805"}},
        {"-3", min, "-3", true, {"-180", "-3", "-0.05", "-0.002083333", "-0.000005708"}},
        {"an edit back to a written text", hour, "-0.05", false, {"-180", "-3", "-0.05",
                                                                  "-0.002083333", "-0.000005708"}},
    };
    // clang-format on
    MemoryTexts memory({"0", "", "", "", ""});
    SettledTexts settled(memory.texts());
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.why) + " in field " + std::to_string(step.field));
        if (step.edit)
            memory.setText(step.field, step.edit);
        EXPECT_EQ(recomputeIfChanged(timePlan(), step.field, memory, settled, "."),
                  step.recomputes);
        EXPECT_EQ(memory.texts(), step.expected);
    }
}

// A text that does not read is reported on the release that finds it, not on the next ones;
// every further edit of it is parsed and reported again.
TEST(KeyRelease, ReportsABadTextOncePerEdit) {
    MemoryTexts memory({"0", "", "", "", ""});
    SettledTexts settled(memory.texts());
    memory.setText(day, "abc"); // pasted
    EXPECT_THROW(recomputeIfChanged(timePlan(), day, memory, settled, "."), ConversionError);
    EXPECT_FALSE(recomputeIfChanged(timePlan(), day, memory, settled, "."));
    memory.setText(day, "abc1");
    EXPECT_THROW(recomputeIfChanged(timePlan(), day, memory, settled, "."), ConversionError);
    memory.setText(day, "1");
    EXPECT_TRUE(recomputeIfChanged(timePlan(), day, memory, settled, "."));
    EXPECT_EQ(memory.texts()[sec], "86400");
}

TEST(PageTables, EveryGroupResolvesAndNamesAreUnique) {
    std::map<std::string_view, int> names;
    for (const pages::Page* page : pages::allPages())
        for (const pages::Group& group : page->groups) {
            EXPECT_NO_THROW(pages::planFor(group)) << group.hub;
            for (const pages::Field& field : group.fields)
                EXPECT_EQ(++names[field.name], 1) << field.name;
        }
    EXPECT_EQ(pages::allPages().size(), 16u);
}

// A write order must name every field but the hub exactly once; the plan holds indices.
TEST(PageTables, PlanChecksTheWriteOrder) {
    pages::Group group{.hub = "b", .fields = {{.name = "a"}, {.name = "b"}, {.name = "c"}}};
    EXPECT_EQ(pages::planFor(group).writeOrder, (std::vector<int>{0, 2})); // tab order
    group.writeOrder = {"c", "a"};
    EXPECT_EQ(pages::planFor(group).writeOrder, (std::vector<int>{2, 0}));
    EXPECT_EQ(pages::planFor(group).hub, 1);
    const std::vector<std::vector<std::string_view>> wrongOrders{
        {"a", "a"}, {"a"}, {"a", "b", "c"}, {"a", "b"}, {"a", "d"}};
    for (const auto& order : wrongOrders) {
        group.writeOrder = order;
        EXPECT_THROW(pages::planFor(group), std::logic_error) << order.size();
    }
    group.writeOrder.clear();
    group.hub = "d";
    EXPECT_THROW(pages::planFor(group), std::logic_error);
}

} // namespace
} // namespace hdb
