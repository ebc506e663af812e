// Conversions keep their digits whatever x87 control word other code in the process left
// behind: 53-bit precision or another rounding would change the last digits of a recompute.
#include "fields/group.h"
#include "fields/x87_control.h"
#include "pages/pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hdb {
namespace {

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))

std::uint16_t controlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setControlWord(std::uint16_t word) {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

class MemoryTexts : public FieldTexts {
  public:
    explicit MemoryTexts(std::size_t count) : texts(count) {}
    std::string text(int field) const override { return texts.at(field); }
    void setText(int field, std::string_view text) override { texts.at(field) = text; }
    std::vector<std::string> texts;
};

struct Typed {
    int page, field;
    const char* text;
};

// The texts of every field after each typed text, recomputed under the control word in force.
std::vector<std::vector<std::string>> recomputeAll(const std::vector<Typed>& typed) {
    std::vector<std::vector<std::string>> results;
    for (const Typed& t : typed) {
        const GroupPlan plan = pages::planFor(pages::allPages().at(t.page)->groups.at(0));
        MemoryTexts texts(plan.fields.size());
        texts.texts.at(t.field) = t.text;
        recomputeGroup(plan, t.field, texts, ".");
        results.push_back(texts.texts);
    }
    return results;
}

TEST(X87Control, RecomputesGiveTheUsualDigitsUnderAForeignControlWord) {
    const std::uint16_t usual = controlWord();
    // Minutes, seconds and years on the time page; square miles and acres on the area page.
    const std::vector<Typed> typed{{0, 1, "1000000000000000000"},
                                   {0, 0, "86400.5"},
                                   {0, 4, "1"},
                                   {2, 6, "123456789.123456789"},
                                   {2, 16, "0.7"}};
    const auto expected = recomputeAll(typed);
    const struct {
        const char* what;
        std::uint16_t word;
    } foreign[] = {
        {"53-bit precision", 0x027F},
        {"64-bit, toward zero", 0x0F7F},
        {"53-bit, upward", 0x0A7F},
        {"24-bit, downward", 0x047F},
    };
    for (const auto& f : foreign) {
        SCOPED_TRACE(f.what);
        setControlWord(f.word);
        const auto actual = recomputeAll(typed);
        const std::uint16_t after = controlWord();
        // Without the guard the same arithmetic gives other digits: the test would see them.
        volatile long double one = 1, three = 3; // computed here, not by the compiler
        const long double third = one / three;
        setControlWord(usual);
        EXPECT_NE(third, one / three) << "this control word changes nothing here";
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(after, f.word) << "the caller's control word was not given back";
    }
}

#endif

} // namespace
} // namespace hdb
