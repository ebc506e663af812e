// Two claims, for every unit of every page and amounts that round, are negative, large and
// small. A classic answer for a box is the text that box shows when the query's amount is
// typed into the box of the query's unit, through the same recompute the window runs. An
// answer at true sizes is the amount taken through the source unit's size and the target's,
// with no text in between, and says the boxes' text beside it where that differs.
#include "fields/display_format.h"
#include "fields/group.h"
#include "fields/number_parser.h"
#include "fields/query/query.h"
#include "pages/pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hdb {
namespace {

class Texts : public FieldTexts {
  public:
    explicit Texts(std::size_t count) : texts_(count) {}
    std::string text(int field) const override { return texts_[std::size_t(field)]; }
    void setText(int field, std::string_view text) override {
        texts_[std::size_t(field)] = std::string(text);
    }

  private:
    std::vector<std::string> texts_;
};

// What every box of the group shows once `amount` is typed into box `sender`.
std::vector<std::string> boxesAfterTyping(const pages::Group& group, int sender,
                                          const std::string& amount) {
    const GroupPlan plan = pages::planFor(group);
    Texts texts(group.fields.size());
    texts.setText(sender, amount);
    recomputeGroup(plan, sender, texts, ".");
    std::vector<std::string> shown;
    for (int field = 0; field < int(group.fields.size()); ++field)
        shown.push_back(texts.text(field));
    return shown;
}

constexpr query::QueryOptions kClassic{.classic = true};

TEST(QueryAgreement, ClassicAnswersAreWhatTheBoxesShow) {
    const auto& pages = pages::allPages();
    for (int page = 0; page < int(pages.size()); ++page) {
        for (const pages::Group& group : pages[std::size_t(page)]->groups) {
            for (int sender = 0; sender < int(group.fields.size()); ++sender) {
                const pages::Field& from = group.fields[std::size_t(sender)];
                const std::string name = pages::unitName(from);
                for (const std::string amount : {"12.34", "-0.5", "1e5", "0.000123456789"}) {
                    const std::string query = amount + " " + name;
                    int compared = 0;
                    for (const query::Answer& answer : query::answer(query, kClassic)) {
                        if (answer.page != page || answer.sourceField != from.name)
                            continue;
                        // the amount goes in as the same number, perhaps written otherwise
                        EXPECT_TRUE(parseNumber(answer.amountText, ".").value ==
                                    parseNumber(amount, ".").value)
                            << query << " typed as " << answer.amountText;
                        const std::vector<std::string> boxes =
                            boxesAfterTyping(group, sender, answer.amountText);
                        for (std::size_t t = 0; t < group.fields.size(); ++t)
                            if (group.fields[t].name == answer.focusField) {
                                EXPECT_EQ(answer.value, boxes[t])
                                    << query << " in " << group.fields[t].name;
                                ++compared;
                            }
                    }
                    EXPECT_EQ(compared, int(group.fields.size())) << query;

                    // and with a target: each box in turn
                    for (std::size_t target = 0; target < group.fields.size(); ++target) {
                        const std::string toTarget =
                            query + " to " + pages::unitName(group.fields[target]);
                        bool found = false;
                        for (const query::Answer& answer : query::answer(toTarget, kClassic))
                            if (answer.page == page && answer.sourceField == from.name) {
                                const std::vector<std::string> boxes =
                                    boxesAfterTyping(group, sender, answer.amountText);
                                EXPECT_EQ(answer.value, boxes[target]) << toTarget;
                                found = true;
                            }
                        EXPECT_TRUE(found) << toTarget;
                    }
                }
            }
        }
    }
}

// The amount in `from` through the sizes of both units; the page's temperature rules are the
// sizes of its units.
Number atTrueSizes(Number amount, const pages::Field& from, const pages::Field& to) {
    return to.size.inverse().apply(from.size.apply(amount));
}

TEST(QueryAgreement, AnswersAreAtTrueSizesBesideTheBoxes) {
    for (const pages::Page* page : pages::allPages()) {
        for (const pages::Group& group : page->groups) {
            for (int sender = 0; sender < int(group.fields.size()); ++sender) {
                const pages::Field& from = group.fields[std::size_t(sender)];
                for (const std::string amount : {"12.34", "-0.5", "1e5", "0.000123456789"}) {
                    for (std::size_t target = 0; target < group.fields.size(); ++target) {
                        const pages::Field& to = group.fields[target];
                        const std::string query =
                            amount + " " + pages::unitName(from) + " to " + pages::unitName(to);
                        const Number expected =
                            atTrueSizes(parseNumber(amount, ".").value, from, to);
                        bool found = false;
                        for (const query::Answer& answer :
                             query::answer(query, {.fullValues = true})) {
                            if (answer.sourceField != from.name)
                                continue;
                            found = true;
                            EXPECT_EQ(answer.value, formatAnswer(expected)) << query;
                            EXPECT_EQ(answer.fullValue, formatSignificant(expected, 18)) << query;
                            const std::string boxes =
                                boxesAfterTyping(group, sender, answer.amountText)[target];
                            EXPECT_EQ(answer.classicValue,
                                      boxes == answer.value ? std::string() : boxes)
                                << query;
                        }
                        EXPECT_TRUE(found) << query;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace hdb
