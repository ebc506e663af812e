// The query language through its one entry point: numbers, units, mixes, targets, readings,
// unit hits and faults, each as a table of queries and what the find list shows for them.
#include "fields/query/query.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace hdb::query {
namespace {

// Gathers the text of every answer in the order given, so a comparison with a literal vector
// checks the number of answers, their order and their wording at once.
std::vector<std::string> lines(const std::string& query) {
    std::vector<std::string> texts;
    for (const Answer& answer : hdb::query::answer(query))
        texts.push_back(answer.text);
    return texts;
}

// An empty list becomes "(none)", so front() is not reached on an empty vector and a query that
// finds nothing fails with a readable mismatch.
std::string firstLine(const std::string& query) {
    const std::vector<Answer> answers = hdb::query::answer(query);
    return answers.empty() ? "(none)" : answers.front().text;
}

struct AmountCase {
    const char* amount; // typed before 米
    // Expected twice over: as the amount put into the source box and as the converted value, since
    // the test converts 米 to itself.
    const char* boxText;
};

// What the amount puts into the 米 box: the exact decimal where there is one.
void PrintTo(const AmountCase& c, std::ostream* out) {
    *out << c.amount;
}

class QueryAmount : public testing::TestWithParam<AmountCase> {};

// Source and target are the same unit, so the conversion contributes nothing and whatever differs
// from boxText comes from reading or printing the number. The amount is pasted in front of " 米 to
// 米", so "1/4" is answered as "1/4 米 to 米", with the whole expression as the amount.
TEST_P(QueryAmount, PutsThisTextIntoTheBox) {
    // classic: the box that receives the amount shows it as typed
    const std::vector<Answer> answers =
        answer(std::string(GetParam().amount) + " 米 to 米", {.classic = true});
    // Has to be an ASSERT, because the checks below index answers[0]. It also requires that naming
    // the target leaves a single reading.
    ASSERT_EQ(answers.size(), 1u) << GetParam().amount;
    EXPECT_EQ(answers[0].kind, AnswerKind::conversion);
    EXPECT_EQ(answers[0].sourceField, "edM");
    // This is the evaluated amount in plain decimal digits, not the characters of the query:
    // "1.5e3" must arrive as "1500" and "0.10" as "0.1".
    EXPECT_EQ(answers[0].amountText, GetParam().boxText) << GetParam().amount;
    EXPECT_EQ(answers[0].value, GetParam().boxText);
}

// Full-width digits, points, brackets and operators read like their ASCII forms, and −, 负 and -
// all negate. A last Chinese digit with no place word takes the next place down, so 三百五 is 350 and
// 一万二 is 12000, while 零 keeps 三百零五 at 305. Multiplication binds tighter than addition: (2+3*4) is
// 2+12=14. A fraction with no finite decimal stops at 18 digits, rounded, hence the final 7 for
// 2/3. The 30-digit integer must come back whole, which a double or a 64-bit integer could not do.
INSTANTIATE_TEST_SUITE_P(
    Numbers, QueryAmount,
    testing::Values(
        AmountCase{"5", "5"}, AmountCase{"１２", "12"}, AmountCase{"1.5e3", "1500"},
        AmountCase{"2.5E-3", "0.0025"}, AmountCase{"．5", "0.5"}, AmountCase{"0.10", "0.1"},
        AmountCase{"-3", "-3"}, AmountCase{"−3", "-3"}, AmountCase{"负3", "-3"},
        AmountCase{"三百零五", "305"}, AmountCase{"十二", "12"}, AmountCase{"两千", "2000"},
        AmountCase{"一万二千", "12000"}, AmountCase{"一万二", "12000"}, AmountCase{"三百五", "350"},
        AmountCase{"一亿二千万", "120000000"}, AmountCase{"一万亿", "1000000000000"},
        AmountCase{"1.5万", "15000"}, AmountCase{"2亿", "200000000"}, AmountCase{"零", "0"},
        AmountCase{"半", "0.5"}, AmountCase{"1/4", "0.25"}, AmountCase{"(3+4)*2", "14"},
        AmountCase{"(2*3+1)", "7"}, AmountCase{"(2+3*4)", "14"}, AmountCase{"（1＋2）×3÷6", "1.5"},
        AmountCase{"1/3", "0.333333333333333333"}, AmountCase{"2/3", "0.666666666666666667"},
        AmountCase{"--2", "2"},
        AmountCase{"123456789012345678901234567890", "123456789012345678901234567890"}));

// One query with the exact text of its top answer. The text repeats the query's amount as it was
// typed and ends with either the quantity or the classic value in full-width brackets.
struct LineCase {
    const char* query;
    const char* line; // the first line of the list
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.query;
}

class QueryLine : public testing::TestWithParam<LineCase> {};

// Just the first line is compared, so further answers to an ambiguous or targetless query go
// unchecked here; the QueryReadings tests look at those.
TEST_P(QueryLine, ShowsThisFirst) {
    EXPECT_EQ(firstLine(GetParam().query), GetParam().line);
}

// Mixed units add up: 1丈2尺3寸 is 10+2+0.3=12.3 尺, and 5'11" is 5*12+11=71 inches. A bare last digit
// counts the next smaller unit, so 一米八 is 1.8 米. A 千 between number and unit goes to the number
// where it can: 一万二千米 is 12000 米, not 12000 千米. In 三百二十千米 it cannot follow 十, so it belongs to the
// unit and gives 320 千米. Temperatures shift as well as scale: 100°F is (100-32)*5/9. With no
// target, 37℃ lists its own unit first.
INSTANTIATE_TEST_SUITE_P(Conversions, QueryLine,
                         testing::Values(
                             // the boxes' own answers: 5.3 typed into 尺, 71 into 英寸, 80 into 分
                             LineCase{"5尺3寸 to 米", "5尺3寸 = 1.766666667 米（长度）"},
                             LineCase{"5尺3寸是多少米", "5尺3寸 = 1.766666667 米（长度）"},
                             LineCase{"5尺3寸等于多少 米", "5尺3寸 = 1.766666667 米（长度）"},
                             LineCase{"五尺三 换算成 米", "五尺三 = 1.766666667 米（长度）"},
                             LineCase{"1丈2尺3寸 -> 尺", "1丈2尺3寸 = 12.3 尺（长度）"},
                             LineCase{"5'11\" to 英寸", "5'11\" = 71 英寸（长度）"},
                             LineCase{"5′11″ → 英寸", "5′11″ = 71 英寸（长度）"},
                             LineCase{"5 ft 11 in to cm", "5 ft 11 in = 180.34 厘米（长度）"},
                             LineCase{"一米八 to 厘米", "一米八 = 180 厘米（长度）"},
                             LineCase{"1小时20分钟 to 分", "1小时20分钟 = 80 分（时间）"},
                             LineCase{"2 h - 15 min to 小时", "2 h - 15 min = 1.75 小时（时间）"},
                             LineCase{"3 m + 20 cm = 厘米", "3 m + 20 cm = 320 厘米（长度）"},
                             LineCase{"(3+4)*2 ft to 英尺", "(3+4)*2 ft = 14 英尺（长度）"},
                             LineCase{"2 ft * 3 to 英尺", "2 ft * 3 = 6 英尺（长度）"},
                             LineCase{"1.5万公里 to 公里", "1.5万公里 = 15000 公里（长度）"},
                             LineCase{"一斤二两 to 克", "一斤二两 = 600 克（质量）"},
                             LineCase{"一斤二 to 市斤", "一斤二 = 1.2 市斤（质量）"},
                             LineCase{"两斤半 to 克", "两斤半 = 1250 克（质量）"},
                             LineCase{"一斤半 to 克", "一斤半 = 750 克（质量）"},
                             LineCase{"半斤 to 两", "半斤 = 5 两（质量）"},
                             LineCase{"三两 to 克", "三两 = 150 克（质量）"},
                             LineCase{"1/3亩 to 平方米", "1/3亩 = 222.222222222 平方米（面积）"},
                             LineCase{"3坪 to 平方米", "3坪 = 9.917355372 平方米（面积）"},
                             LineCase{"1顷 to 亩", "1顷 = 100 亩（面积）"},
                             LineCase{"1台斤 to 克", "1台斤 = 600 克（质量）"},
                             LineCase{"1司马斤 to 千克", "1司马斤 = 0.60478982 千克(公斤)（质量）"},
                             LineCase{"1港尺 to 米", "1港尺 = 0.371475 米（长度）"},
                             LineCase{"100°F to °C", "100°F = 37.777777778 摄氏度（温度）"},
                             LineCase{"100℉ to ℃", "100℉ = 37.777777778 摄氏度（温度）"},
                             LineCase{"-40 F to C", "-40 F = -40 摄氏度（温度）"},
                             LineCase{"37℃", "37℃ = 37 摄氏度（温度）"},
                             LineCase{"0 K to ℃", "0 K = -273.15 摄氏度（温度）"},
                             LineCase{"300 K to °F", "300 K = 80.33 华氏度（温度）"},
                             LineCase{"60 mph to km/h", "60 mph = 96.56064 千米/小时（速度）"},
                             LineCase{"1 stone to kg", "1 stone = 6.35029318 千克(公斤)（质量）"},
                             LineCase{"5 t to 千克", "5 t = 5000 千克(公斤)（质量）"},
                             LineCase{"2 L to 毫升", "2 L = 2000 毫升（容积）"},
                             LineCase{"2升 to ml", "2升 = 2000 毫升（容积）"},
                             LineCase{"3公斤 to 克", "3公斤 = 3000 克（质量）"},
                             LineCase{"3千米 to 米", "3千米 = 3000 米（长度）"},
                             LineCase{"两千米 to 米", "两千米 = 2000 米（长度）"},
                             LineCase{"一万二千米 to 米", "一万二千米 = 12000 米（长度）"},
                             LineCase{"一万二千克 to 千克", "一万二千克 = 12 千克(公斤)（质量）"},
                             LineCase{"三百二十千米 to 米", "三百二十千米 = 320000 米（长度）"},
                             LineCase{"10 m2 to 平方厘米", "10 m2 = 100000 平方厘米（面积）"},
                             LineCase{"10 m² to 平方厘米", "10 m² = 100000 平方厘米（面积）"},
                             LineCase{"1 cm3 to cm³", "1 cm3 = 1 立方厘米（体积）"},
                             LineCase{"3分 to 秒", "3分 = 180 秒（时间）"},
                             LineCase{"1 Pa to 帕斯卡", "1 Pa = 1 帕（压强）"}));

// Answers at the units' true sizes, with the boxes' own digits beside them where those differ:
// every unit whose page constant is not its true size, the smallest and largest amounts, and
// temperatures, whose rules are exact.
INSTANTIATE_TEST_SUITE_P(TrueSizes, QueryLine,
                         testing::Values(
                             LineCase{"1 fm to m", "1 fm = 1E-15 米（经典：0）"},
                             LineCase{"5尺3寸 to 寸", "5尺3寸 = 53 寸（经典：53.00000001）"},
                             LineCase{"1亩 to 平方尺", "1亩 = 6000 平方尺（经典：6000.000000003）"},
                             LineCase{"1 lb in g", "1 lb = 453.59237 克（经典：453.514739229）"},
                             LineCase{"10 km to mile", "10 km = 6.213711922 英里（经典：6.21）"},
                             LineCase{"100 km/h in mph", "100 km/h = 62.137119224 英里每小时（速度）"},
                             LineCase{"1000 米 to 海里", "1000 米 = 0.539956803 海里（经典：0.54）"},
                             LineCase{"1 米 to 英尺", "1 米 = 3.280839895 英尺（经典：3.281）"},
                             LineCase{"1 米 to 英寸", "1 米 = 39.37007874 英寸（经典：39.37）"},
                             LineCase{"1 米 to 码", "1 米 = 1.093613298 码（经典：1.0936）"},
                             LineCase{"1 平方公里 to 平方海里", "1 平方公里 = 0.29155335 平方海里（经典：0.2916）"},
                             LineCase{"1 平方公里 to 平方英里", "1 平方公里 = 0.386102159 平方英里（经典：0.385641）"},
                             LineCase{"1 平方米 to 平方英尺", "1 平方米 = 10.763910417 平方英尺（经典：10.764961）"},
                             LineCase{"1 平方米 to 平方英寸", "1 平方米 = 1550.003100006 平方英寸（经典：1549.9969）"},
                             LineCase{"1 立方米 to 立方英寸", "1 立方米 = 61023.744094732 立方英寸（经典：60975.609756）"},
                             LineCase{"1 公升 to 加仑", "1 公升 = 0.219969248 加仑（经典：0.22）"},
                             LineCase{"1 公升 to 品脱", "1 公升 = 1.759753986 品脱（经典：1.76）"},
                             LineCase{"1 公升 to 夸脱", "1 公升 = 0.879876993 夸脱（经典：0.88）"},
                             LineCase{"1 公升 to 配克", "1 公升 = 0.109984624 配克（经典：0.11）"},
                             LineCase{"1 公升 to 蒲式耳", "1 公升 = 0.027496156 蒲式耳（经典：0.0275）"},
                             LineCase{"1 公升 to 液量盎司", "1 公升 = 35.195079728 液量盎司（经典：35.2）"},
                             LineCase{"1 公升 to 及耳", "1 公升 = 7.039015946 及耳（经典：7.038783698）"},
                             LineCase{"1 千克 to 英磅", "1 千克 = 2.204622622 英磅（经典：2.205）"},
                             LineCase{"1 千克 to 打兰", "1 千克 = 564.383391193 打兰（经典：564）"},
                             LineCase{"1 千克 to 盎司", "1 千克 = 35.27396195 盎司（经典：35.27）"},
                             LineCase{"1000 千克 to 长吨", "1000 千克 = 0.984206528 长吨(英吨)（经典：0.984）"},
                             LineCase{"1000 千克 to 短吨", "1000 千克 = 1.102311311 短吨(美吨)（经典：1.1023）"},
                             LineCase{"1 米/秒 to 千米/小时", "1 米/秒 = 3.6 千米/小时（速度）"},
                             LineCase{"1 米/秒 to 节", "1 米/秒 = 1.943844492 节（速度）"},
                             LineCase{"1 帕 to 托", "1 帕 = 0.007500617 托（经典：0.007500244）"},
                             LineCase{"1 帕 to 毫米汞柱", "1 帕 = 0.007500616 毫米汞柱（经典：0.007500638）"},
                             LineCase{"1 旦尼尔 to 特克斯", "1 旦尼尔 = 0.111111111 特克斯（经典：0.111112）"},
                             LineCase{"1 安培每米 to 奥斯特", "1 安培每米 = 0.012566371 奥斯特（磁场强度）"},
                             LineCase{"1 barn to 平方米", "1 barn = 1E-28 平方米（经典：0）"},
                             LineCase{"1 贝可 to 居里", "1 贝可 = 2.702702703E-11 居里（经典：0）"},
                             LineCase{"1e30 mile to fm", "1e30 mile = 1.609344E48 飞米（经典：1.609E48）"},
                             LineCase{"-40 F to C", "-40 F = -40 摄氏度（温度）"},
                             LineCase{"0 K to °F", "0 K = -459.67 华氏度（温度）"},
                             LineCase{"1 列氏度 to 华氏度", "1 列氏度 = 34.25 华氏度（温度）"},
                             LineCase{"0.000000001 秒 to 年", "0.000000001 秒 = 3.170979198E-17 年（经典：0）"},
                             LineCase{"1 托 to 毫米汞柱", "1 托 = 0.999999858 毫米汞柱（经典：1.000052504）"}));

// SI prefixes on every unit that takes them, in their case, through the unit's true size; a
// name that exists keeps its unit.
INSTANTIATE_TEST_SUITE_P(Prefixes, QueryLine,
                         testing::Values(
                             LineCase{"1 µs to 秒", "1 µs = 0.000001 秒（时间）"},
                             LineCase{"1 us to ns", "1 us = 1000 ns（时间）"},
                             LineCase{"1 Ms to 天", "1 Ms = 11.574074074 天（时间）"},
                             LineCase{"1 ms to s", "1 ms = 0.001 秒（时间）"},
                             LineCase{"1 Mm to km", "1 Mm = 1000 公里（长度）"},
                             LineCase{"2 GPa to bar", "2 GPa = 20000 巴（压强）"},
                             LineCase{"1 µg to mg", "1 µg = 0.001 毫克（质量）"},
                             LineCase{"1 mL to 毫升", "1 mL = 1 毫升（容积）"},
                             LineCase{"1 kBq to 居里", "1 kBq = 0.000000027 居里（放射性活度）"},
                             LineCase{"1 Bq to 居里", "1 Bq = 2.702702703E-11 居里（经典：0）"},
                             LineCase{"5 dtex to 旦尼尔", "5 dtex = 4.5 旦尼尔（经典：4.499964）"},
                             LineCase{"1 mSv to rem", "1 mSv = 0.1 雷姆（剂量当量）"},
                             LineCase{"1 mT to 高斯", "1 mT = 10 高斯（磁感应强度）"},
                             LineCase{"2 Gs to T", "2 Gs = 0.0002 特(斯拉)（磁感应强度）"}));

// A word that names two units of one quantity answers for each, the page's first, each
// amount naming its unit.
TEST(QueryReadings, BothGallons) {
    // Each amount gets its unit's name in brackets, because otherwise both lines would begin with
    // the same "2 gallon". The first is 2*4.54609=9.09218 and the second
    // 2*3.785411784=7.570823568. The first line carries a classic value, as its box computes a
    // different figure; the second has none and shows the quantity instead.
    EXPECT_EQ(lines("2 gallon to L"),
              (std::vector<std::string>{"2 gallon（加仑） = 9.09218 公升（经典：9.090909091）",
                                        "2 gallon（美制加仑） = 7.570823568 公升（容积）"}));
    // A name that fits one gallon gives one line, and the bracketed unit name disappears with the
    // ambiguity.
    EXPECT_EQ(lines("1 US gallon to L"),
              (std::vector<std::string>{"1 US gallon = 3.785411784 公升（容积）"}));
    // The Chinese word 加仑 means the first of the two gallons alone, although "gallon" names both.
    EXPECT_EQ(lines("1 加仑 to L"),
              (std::vector<std::string>{"1 加仑 = 4.54609 公升（经典：4.545454545）"}));
}

// The classic answers are the boxes' texts; a number of significant digits is kept to.
TEST(QueryOptions, ClassicOrSignificantDigits) {
    // In classic mode the box's figure is the answer itself, so the brackets hold the quantity
    // rather than a second value.
    EXPECT_EQ(answer("1 lb in g", {.classic = true}).front().text,
              "1 lb = 453.514739229 克（质量）");
    // The classic text has no digits left for something this small and reads "0", where the
    // true-size answer is 1E-15.
    EXPECT_EQ(answer("1 fm to m", {.classic = true}).front().value, "0");
    // The digit limit applies to value alone: 453.59237 to four significant digits is 453.6.
    // fullValue, requested by its own option, and classicValue both keep their digits.
    const Answer pound = answer("1 lb in g", {.digits = 4, .fullValues = true}).front();
    EXPECT_EQ(pound.value, "453.6");
    EXPECT_EQ(pound.fullValue, "453.59237");
    EXPECT_EQ(pound.classicValue, "453.514739229");
    // A digit limit of three does not pad the mantissa with zeros, so this stays 1E-15.
    EXPECT_EQ(answer("1 fm to m", {.digits = 3}).front().value, "1E-15");
    // Asking for more digits than the number has adds none: no zeros are appended and no binary
    // rounding noise shows up in the last places.
    EXPECT_EQ(answer("1 mile to m", {.digits = 18}).front().value, "1609.344");
    // A value that never ends fills the whole limit, here 18 threes.
    EXPECT_EQ(answer("1/3 m to m", {.digits = 18}).front().value, "0.333333333333333333");
    // boxes that write true sizes agree with every answer: nothing beside it
    const Answer agreed = answer("1 lb in g", {.boxesExact = true}).front();
    // With no classic value to show, the brackets fall back to naming the quantity, and
    // classicValue is empty rather than a copy of value.
    EXPECT_EQ(agreed.text, "1 lb = 453.59237 克（质量）");
    EXPECT_EQ(agreed.classicValue, "");
}

// A word with several readings answers each, the likeliest first; a target settles it.
TEST(QueryReadings, ListsEveryReadingOfAnAmbiguousWord) {
    // With no target, 分 stays open between its readings, and each reading answers with several
    // lines of its own.
    const std::vector<Answer> answers = answer("3分");
    std::vector<std::string> quantities;
    // Collapses runs of the same quantity into one entry. Since only neighbours are compared, a
    // quantity that came back after another would be listed twice and fail the check, so this also
    // proves that the answers of one reading stay together.
    for (const Answer& a : answers)
        if (quantities.empty() || quantities.back() != a.quantity)
            quantities.push_back(a.quantity);
    EXPECT_EQ(quantities, (std::vector<std::string>{"时间", "长度", "质量", "面积"}));
    // The likeliest reading is time, and its first line is in 秒: 3*60=180.
    EXPECT_EQ(answers.front().text, "3分 = 180 秒（时间）");

    // The target's quantity drops every reading that cannot convert to it, leaving one line where
    // the bare query gave four quantities.
    EXPECT_EQ(lines("3分 to 秒"), (std::vector<std::string>{"3分 = 180 秒（时间）"}));
    // The same word now has to be a length: a 分 is a hundredth of a 尺, which is a third of a
    // metre, so three of them make 1 厘米.
    EXPECT_EQ(lines("3分 to 厘米"), (std::vector<std::string>{"3分 = 1 厘米（长度）"}));
    // Letter case and target together pick the unit: capital T against 高斯 is the magnetic unit, at
    // 10000 高斯 each.
    EXPECT_EQ(lines("2 T to 高斯").front(), "2 T = 20000 高斯（磁感应强度）");
    EXPECT_EQ(lines("2 t to 千克"), (std::vector<std::string>{"2 t = 2000 千克(公斤)（质量）"}));
    // Case is a preference and not a bar. Against a mass target the capital T still reads as the
    // tonne and gives the same result as the lower-case t.
    const std::vector<std::string> capitalT = lines("2 T to 千克");
    EXPECT_EQ(capitalT, (std::vector<std::string>{"2 T = 2000 千克(公斤)（质量）"}));
}

// With no target, every box of the quantity in tab order, each answer going to its own box.
TEST(QueryReadings, WithoutATargetAnswersEveryBoxOfThePage) {
    // Temperature suits this test because its page yields just three answers, few enough to pin
    // down the count and a position.
    const std::vector<Answer> answers = answer("37℃");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[1].text, "37℃ = 98.6 华氏度（温度）");
    // Together these fields say where an answer leads: the page to open, the box that receives the
    // amount, the text put there, and the box that then shows the result. Source and focus differ
    // because 37 goes in as Celsius while this answer is read in Fahrenheit, 37*1.8+32=98.6.
    EXPECT_EQ(answers[1].page, 7);
    EXPECT_EQ(answers[1].sourceField, "edSS");
    EXPECT_EQ(answers[1].amountText, "37");
    EXPECT_EQ(answers[1].focusField, "edHS");
}

// Shared by the Chinese and English fault suites; line holds the full message in the language of
// the suite that uses it.
struct FaultCase {
    const char* query;
    const char* line;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.query;
}

class QueryFault : public testing::TestWithParam<FaultCase> {};

// A faulty query yields one error and no partial answers, even when its start was readable.
TEST_P(QueryFault, SaysWhatAndWhere) {
    const std::vector<Answer> answers = answer(GetParam().query);
    ASSERT_EQ(answers.size(), 1u) << GetParam().query;
    EXPECT_EQ(answers[0].kind, AnswerKind::error);
    EXPECT_EQ(answers[0].text, GetParam().line);
    // A fault belongs to no page, and -1 marks that; 0 would not do as a marker if it could be a
    // page index.
    EXPECT_EQ(answers[0].page, -1);
}

// Places count characters from 1, not bytes, with spaces included: in "5 米 to 斤斤计较" the unknown 计
// is the tenth. What gets blamed depends on the fault: the operator for a division by zero or a
// sum of temperatures, the second unit for a sum of unlike quantities, the target for an
// impossible conversion, the opening bracket when its partner is missing, and the number that
// starts the larger unit in 5寸3尺. Amounts out of range point at the number, even with a target
// behind it.
INSTANTIATE_TEST_SUITE_P(
    Faults, QueryFault,
    testing::Values(FaultCase{"xyz", "第1个字：不认识“xyz”"},
                    FaultCase{"5 米 to 斤斤计较", "第10个字：不认识“计较”"},
                    FaultCase{"5 qq", "第3个字：不认识“qq”"},
                    FaultCase{"5斤 to 米", "第7个字：质量不能换算成长度"},
                    FaultCase{"3 m + 2 kg", "第9个字：长度不能和质量相加"},
                    FaultCase{"37℃ + 1℃", "第5个字：温度不能相加"},
                    FaultCase{"米 to 尺", "第1个字：“米”前缺少数字"},
                    FaultCase{"5 + 3米", "第1个字：缺少单位"}, FaultCase{"12", "第1个字：缺少单位"},
                    FaultCase{"2+3*4米", "第1个字：缺少单位"},
                    FaultCase{"(5米", "第1个字：缺少“)”"}, FaultCase{"5米)", "第3个字：多余的“)”"},
                    FaultCase{"5/0 米", "第2个字：不能除以零"},
                    FaultCase{"5寸3尺", "第3个字：混合单位要从大到小写"},
                    FaultCase{"1e99999 米", "第1个字：数值超出范围"},
                    FaultCase{"1e4930 米 to 毫米", "第1个字：数值超出范围"},
                    FaultCase{"5 米 * 3 米", "第5个字：两个量不能相乘或相除"}));

// The same faults in English, as the console says them under an English locale: the same
// place, the same words, the quantities by their English names.
class QueryFaultInEnglish : public testing::TestWithParam<FaultCase> {};

// The query is answered once, with no language given, and errorText words that same answer in
// English, so the error has to carry its details and not just its Chinese text.
TEST_P(QueryFaultInEnglish, SaysWhatAndWhere) {
    const std::vector<Answer> answers = answer(GetParam().query);
    ASSERT_EQ(answers.size(), 1u) << GetParam().query;
    EXPECT_EQ(errorText(answers[0], Language::english), GetParam().line);
}

// Some faults appear only in this table. 37℃5℉ is blamed on the second number, since temperatures
// cannot form a mixed amount. 5秒3 is a fault at the 3, whereas 五尺三 among the conversions takes its
// last digit as 寸. In a failed sum or conversion the left-hand quantity is named first, as in the
// Chinese.
INSTANTIATE_TEST_SUITE_P(
    Faults, QueryFaultInEnglish,
    testing::Values(
        FaultCase{"xyz", "character 1: unknown word “xyz”"},
        FaultCase{"5 米 to 斤斤计较", "character 10: unknown word “计较”"},
        FaultCase{"5斤 to 米", "character 7: mass cannot be converted to length"},
        FaultCase{"3 m + 2 kg", "character 9: length cannot be added to mass"},
        FaultCase{"2 lx to sb", "character 9: illuminance cannot be converted to luminance"},
        FaultCase{"37℃ + 1℃", "character 5: temperatures cannot be added"},
        FaultCase{"37℃5℉", "character 4: temperatures cannot be mixed"},
        FaultCase{"米 to 尺", "character 1: missing number before “米”"},
        FaultCase{"12", "character 1: missing unit"}, FaultCase{"(5米", "character 1: missing “)”"},
        FaultCase{"5米)", "character 3: unexpected “)”"},
        FaultCase{"5秒3", "character 3: the number after “秒” lacks a unit"},
        FaultCase{"5/0 米", "character 2: division by zero"},
        FaultCase{"5寸3尺", "character 3: mixed units must go from the largest to the smallest"},
        FaultCase{"1e99999 米", "character 1: number out of range"},
        FaultCase{"5 米 * 3 米", "character 5: two quantities cannot be multiplied or divided"}));

// Every fault has a message of its own in each language, and the two name the same words.
TEST(QueryFaultMessages, EveryFaultIsSaidInBothLanguages) {
    // One set per language: insert() reports false when a text is already present, which is how
    // two faults sharing a message are caught.
    std::set<std::string> chinese, english;
    // Walks the enumeration by number from 0 through missingUnit, so a fault added after
    // missingUnit would escape this test until the bound is moved.
    for (int kind = 0; kind <= int(Fault::missingUnit); ++kind) {
        // Every field is filled for every fault, whether or not its message uses it. The word is a
        // letter that neither language's wording would contain by itself, so finding it means that
        // the message quoted it.
        const FaultDetail detail{.fault = Fault(kind),
                                 .word = "Ω",
                                 .quantity = {"长度", "length"},
                                 .other = {"质量", "mass"}};
        const std::string inChinese = faultMessage(detail, Language::chinese);
        const std::string inEnglish = faultMessage(detail, Language::english);
        EXPECT_TRUE(chinese.insert(inChinese).second) << inChinese;
        EXPECT_TRUE(english.insert(inEnglish).second) << inEnglish;
        // Compares absence with absence: a message may leave the word out, but then the other
        // language must leave it out too.
        EXPECT_EQ(inChinese.find("Ω") == std::string::npos,
                  inEnglish.find("Ω") == std::string::npos)
            << inChinese << " / " << inEnglish;
        // The same check for the second quantity, which is looked up under its own name in each
        // language.
        EXPECT_EQ(inChinese.find("质量") == std::string::npos,
                  inEnglish.find("mass") == std::string::npos)
            << inChinese << " / " << inEnglish;
    }
}

// A word alone finds its unit by name, symbol, English name, pinyin or its initials.
TEST(QueryUnits, FindsAUnitByAnyOfItsNames) {
    // initials may stand for more than one unit: 英寸 is among what yc finds
    bool initialsFindIt = false;
    // Accepts the unit at any position among the hits, because the order among units with the same
    // initials is not what is tested.
    for (const Answer& hit : answer("yc"))
        initialsFindIt = initialsFindIt || hit.focusField == "edInch";
    EXPECT_TRUE(initialsFindIt);
    // Unlike the initials, each of these must put the unit first. Pinyin matches whatever its
    // capitals and with a space between the syllables.
    for (const char* word : {"英寸", "inch", "in", "yingcun", "YingCun", "ying cun"}) {
        const std::vector<Answer> answers = answer(word);
        ASSERT_FALSE(answers.empty()) << word;
        // Without an amount the answer is a unit hit, not a conversion and not the missing-number
        // fault that "米 to 尺" gets.
        EXPECT_EQ(answers.front().kind, AnswerKind::unit) << word;
        EXPECT_EQ(answers.front().text, "英寸（长度）— “长度”页") << word;
        EXPECT_EQ(answers.front().page, 1) << word;
        EXPECT_EQ(answers.front().focusField, "edInch") << word;
        // With nothing typed to convert, the answer leads to the box but brings no text for it.
        EXPECT_TRUE(answers.front().amountText.empty()) << word;
    }
    // The word typed lacks the brackets of the unit's displayed name 勒(克斯) and still matches. The
    // page title after the dash is separate from the quantity, and here the two differ.
    EXPECT_EQ(answer("勒克斯").front().text, "勒(克斯)（光照度）— “光照、光强度”页");
    EXPECT_EQ(answer("坪").front().text, "坪（面积）— “面积”页");
    // The hit is shown as 坪, yet the box it leads to is edM2, so a hit's focus field need not be
    // named after its unit.
    EXPECT_EQ(answer("坪").front().focusField, "edM2");
    // A blank query is not a fault: it gives no answers at all, so callers must expect an empty
    // list.
    EXPECT_TRUE(answer("").empty());
    // The last of these blanks is the full-width space, which counts as blank like the ASCII ones.
    EXPECT_TRUE(answer("  　").empty());
}

} // namespace
} // namespace hdb::query
