// What users of other converters type, each answered as the query this program has always read
// in its place: the connectors ">", "as", "into", digits grouped in thousands, a decimal comma;
// and faults that quote control characters escaped, never raw.
#include "fields/query/query.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace hdb::query {
namespace {

constexpr QueryOptions kPoint{};
constexpr QueryOptions kComma{.decimalComma = true};

// What an answer says, without the amount as typed (which differs between the two queries).
std::vector<std::string> saidBy(const std::vector<Answer>& answers) {
    std::vector<std::string> said;
    for (const Answer& a : answers)
        said.push_back(a.quantity + ": " + a.amountText + " in " + a.sourceField + " -> " +
                       a.value + " " + a.unit);
    return said;
}

struct SameAsCase {
    const char* typed;
    std::vector<const char*> meant; // queries whose answers, in turn, `typed` answers
    QueryOptions options = kPoint;
};

void PrintTo(const SameAsCase& c, std::ostream* out) {
    *out << c.typed << (c.options.decimalComma ? " (decimal comma)" : "");
}

class QueryTypedElsewhere : public testing::TestWithParam<SameAsCase> {};

TEST_P(QueryTypedElsewhere, AnswersAsTheQueryItMeans) {
    std::vector<Answer> expected;
    for (const char* meant : GetParam().meant) {
        const std::vector<Answer> answers = answer(meant);
        ASSERT_FALSE(answers.empty()) << meant;
        ASSERT_EQ(answers.front().kind, AnswerKind::conversion) << meant;
        expected.insert(expected.end(), answers.begin(), answers.end());
    }
    EXPECT_EQ(saidBy(answer(GetParam().typed, GetParam().options)), saidBy(expected));
}

INSTANTIATE_TEST_SUITE_P(Connectors, QueryTypedElsewhere,
                         testing::Values(SameAsCase{"1 m > cm", {"1 m to cm"}},
                                         SameAsCase{"1 m ＞ cm", {"1 m to cm"}},
                                         SameAsCase{"-4 m as cm", {"-4 m to cm"}},
                                         SameAsCase{"(1+2) m as cm", {"(1+2) m to cm"}},
                                         SameAsCase{"3 ft into in", {"3 ft to in"}},
                                         SameAsCase{"3 ft into 英寸", {"3 ft to 英寸"}},
                                         // a connector inside a unit's name is no connector
                                         SameAsCase{"1 inch as cm", {"1 inch to cm"}},
                                         SameAsCase{"3 in2 as cm2", {"3 in2 to cm2"}},
                                         SameAsCase{"1 Torr as Pa", {"1 Torr to Pa"}}));

INSTANTIATE_TEST_SUITE_P(GroupedDigits, QueryTypedElsewhere,
                         testing::Values(SameAsCase{"1,000,000 m to cm", {"1000000 m to cm"}},
                                         SameAsCase{"1 000 000 m to cm", {"1000000 m to cm"}},
                                         SameAsCase{"1\u00A0000 m to cm", {"1000 m to cm"}},
                                         SameAsCase{"1\u202F000\u202F000 m to cm",
                                                    {"1000000 m to cm"}},
                                         SameAsCase{"12,345.5 m to m", {"12345.5 m to m"}},
                                         SameAsCase{"1,500 m to cm", {"1500 m to cm"}},
                                         SameAsCase{"1 000 m + 2,000 m to km", {"3000 m to km"}},
                                         SameAsCase{"2 000万 m to km", {"20000000 m to km"}},
                                         SameAsCase{"1,000e3 m to m", {"1000000 m to m"}}));

INSTANTIATE_TEST_SUITE_P(
    DecimalComma, QueryTypedElsewhere,
    testing::Values(SameAsCase{"1,5 m to cm", {"1.5 m to cm"}, kComma},
                    SameAsCase{"1,25 m to cm", {"1.25 m to cm"}, kComma},
                    SameAsCase{"0,500 m to cm", {"0.5 m to cm"}, kComma},
                    SameAsCase{"1234,567 m to m", {"1234.567 m to m"}, kComma},
                    SameAsCase{"1 000,5 m to m", {"1000.5 m to m"}, kComma},
                    SameAsCase{"1.5 m to cm", {"1.5 m to cm"}, kComma},
                    // two commas, or a comma before a point, can only group thousands
                    SameAsCase{"1,000,000 m to cm", {"1000000 m to cm"}, kComma},
                    SameAsCase{"1,500.5 m to m", {"1500.5 m to m"}, kComma},
                    // one comma and three digits: thousands first, then the decimal reading,
                    // every quantity of the first before the second
                    SameAsCase{"1,500 m to cm", {"1500 m to cm", "1.5 m to cm"}, kComma},
                    SameAsCase{"1,500 分", {"1500 分", "1.5 分"}, kComma},
                    SameAsCase{"12,345 m + 1,5 m to m",
                               {"12345 m + 1.5 m to m", "12.345 m + 1.5 m to m"},
                               kComma}));

struct FaultCase {
    const char* query;
    const char* text; // the Chinese line, or the English error text where it starts so
    QueryOptions options = kPoint;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.query));
}

class QueryInputFault : public testing::TestWithParam<FaultCase> {};

TEST_P(QueryInputFault, SaysWhatAndWhere) {
    const std::vector<Answer> answers = answer(GetParam().query, GetParam().options);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].kind, AnswerKind::error);
    const std::string expected = GetParam().text;
    const bool english = expected.starts_with("character");
    EXPECT_EQ(english ? errorText(answers[0], Language::english) : answers[0].text, expected);
}

// Numbers apart that do not group: read as before, one number after another.
INSTANTIATE_TEST_SUITE_P(NotGrouped, QueryInputFault,
                         testing::Values(FaultCase{"1 2 m", "第3个字：多余的“2”"},
                                         FaultCase{"1 0000 m", "第3个字：多余的“0000”"},
                                         FaultCase{"1234 567 m", "第6个字：多余的“567”"},
                                         FaultCase{"0 500 m", "第3个字：多余的“500”"},
                                         FaultCase{"1  000 m", "第4个字：多余的“000”"},
                                         FaultCase{"1,000 000 m", "第7个字：多余的“000”"},
                                         FaultCase{"1,50 m", "第2个字：不认识“,”"},
                                         FaultCase{"1,000,5 m", "第6个字：不认识“,”", kComma}));

// Whatever the query holds, its fault's text holds no control character raw.
INSTANTIATE_TEST_SUITE_P(
    ControlCharacters, QueryInputFault,
    testing::Values(FaultCase{"\x1b[A", "第1个字：不认识“\\e[A”"},
                    FaultCase{"\x1b[A", "character 1: unknown word “\\e[A”"},
                    FaultCase{"5 m\x1b[A", "character 4: unknown word “\\e[A”"},
                    FaultCase{"5\x07米", "character 2: unknown word “\\x07米”"},
                    FaultCase{"\x7f", "character 1: unknown word “\\x7f”"},
                    FaultCase{"\u202Exyz", "character 1: unknown word “U+202Exyz”"},
                    FaultCase{"\u0085", "character 1: unknown word “U+0085”"},
                    FaultCase{"5 m \u2066", "character 5: unknown word “U+2066”"}));

// The escaping is the messages' own, so a word from anywhere is shown escaped in every fault.
TEST(QueryFaultMessages, QuoteEveryWordWithItsControlsEscaped) {
    for (int kind = 0; kind <= int(Fault::missingUnit); ++kind) {
        for (const Language language : {Language::chinese, Language::english}) {
            const FaultDetail detail{.fault = Fault(kind), .word = "Ω\x1b\u202E"};
            const std::string message = faultMessage(detail, language);
            EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
            EXPECT_EQ(message.find("\u202E"), std::string::npos) << message;
            if (message.find("Ω") != std::string::npos) {
                EXPECT_NE(message.find("Ω\\eU+202E"), std::string::npos) << message;
            }
        }
    }
}

} // namespace
} // namespace hdb::query
