// The web page's binding layer: its JSON, its session of key releases and the error text it
// shows, held to what the desktop window does with the same tables.
#include "pages/pages.h"
#include "fields/query/json_writer.h"
#include "web/query_json.h"
#include "web/session.h"
#include "web/tables_json.h"

#include <gtest/gtest.h>

#include <string>

namespace hdb::web {
namespace {

TEST(WebJson, EscapesAndSeparates) {
    JsonWriter json;
    json.beginObject()
        .member("text", "a\"b\\c\nd\x01 平方米")
        .key("list")
        .beginArray()
        .value(1)
        .beginArray()
        .endArray()
        .value(false)
        .null()
        .endArray()
        .key("empty")
        .beginObject()
        .endObject()
        .endObject();
    EXPECT_EQ(json.text(),
              R"({"text":"a\"b\\c\u000ad\u0001 平方米","list":[1,[],false,null],"empty":{}})");
}

TEST(WebJson, TablesNameEveryFieldWithItsSpokenName) {
    const std::string tables = tablesJson();
    for (const pages::Page* page : pages::allPages())
        for (const pages::Group& group : page->groups)
            for (const pages::Field& field : group.fields) {
                const std::string entry = "{\"name\":\"" + std::string(field.name) + "\"";
                EXPECT_NE(tables.find(entry), std::string::npos) << field.name;
                EXPECT_NE(tables.find("\"label\":\"" + pages::accessibleName(field) + "\""),
                          std::string::npos)
                    << field.name;
            }
    EXPECT_NE(tables.find(R"("initialDate":[2001,4,3])"), std::string::npos);
    EXPECT_NE(tables.find(R"("closeCaption":"关闭")"), std::string::npos);
    EXPECT_NE(tables.find(R"("bannerText":"衡度宝 · 单位换算")"), std::string::npos);
}

constexpr int kAreaPage = 2;
constexpr int kSquareKilometre = 4; // edKm2 in the area group's tab order

TEST(WebSession, RecomputesOnlyChangedTextsAndReportsErrors) {
    Session session;
    const std::string first = session.keyRelease(kAreaPage, 0, kSquareKilometre, "1", ".");
    // The hub first, then the write order: 平方米, 平方毫米, ..., with the 亩 after the hectare.
    EXPECT_EQ(first.rfind(R"({"recomputed":true,"writes":[[0,"1000000"],[1,"1000000000000"],)", 0),
              0u)
        << first;
    EXPECT_NE(first.find(R"([7,"100"],[14,"1500"])"), std::string::npos) << first;
    EXPECT_EQ(first.substr(first.size() - 15), R"(],"error":null})");

    // The same text again (Tab, an arrow, Shift) recomputes nothing.
    EXPECT_EQ(session.keyRelease(kAreaPage, 0, kSquareKilometre, "1", "."),
              R"({"recomputed":false,"writes":[],"error":null})");
    // A text that is no number reports once, writes nothing, and is settled.
    EXPECT_EQ(
        session.keyRelease(kAreaPage, 0, kSquareKilometre, "1..5", "."),
        R"({"recomputed":true,"writes":[],"error":"'1..5' is not a valid floating point value."})");
    EXPECT_EQ(session.keyRelease(kAreaPage, 0, kSquareKilometre, "1..5", "."),
              R"({"recomputed":false,"writes":[],"error":null})");
    // The locale's separator is the parser's.
    EXPECT_NE(
        session.keyRelease(kAreaPage, 0, kSquareKilometre, "0,5", ",").find(R"([0,"500000"])"),
        std::string::npos);
    // The hub itself as the sender: its text is not rewritten, the others follow it.
    const std::string fromHub = session.keyRelease(kAreaPage, 0, 0, "15", ".");
    EXPECT_EQ(fromHub.find("[0,"), std::string::npos) << fromHub;
    EXPECT_NE(fromHub.find(R"([4,"0.000015"])"), std::string::npos) << fromHub;
}

TEST(WebSession, StartTextsCountAsSettledAndResetRestoresThem) {
    Session session;
    constexpr int kTimePage = 0, kSecond = 0; // edSec starts at "0"
    EXPECT_EQ(session.keyRelease(kTimePage, 0, kSecond, "0", "."),
              R"({"recomputed":false,"writes":[],"error":null})");
    EXPECT_NE(session.keyRelease(kTimePage, 0, kSecond, "60", ".").find("\"recomputed\":true"),
              std::string::npos);
    session.reset();
    EXPECT_EQ(session.keyRelease(kTimePage, 0, kSecond, "0", "."),
              R"({"recomputed":false,"writes":[],"error":null})");
    EXPECT_EQ(session.keyRelease(kTimePage, 7, 0, "1", "."),
              R"({"recomputed":false,"writes":[],"error":null})");
    EXPECT_EQ(session.keyRelease(99, 0, 0, "1", "."),
              R"({"recomputed":false,"writes":[],"error":null})");
}

// A change of writing rewrites each group typed into from the field last typed into, and only
// those; later key releases write the new way; a group whose text fails is left as it is.
TEST(WebSession, WritingRewritesTheGroupsTypedInto) {
    Session session;
    constexpr int kLengthPage = 1, kMetre = 0, kRul = 8; // edM, edRul in tab order
    session.keyRelease(kLengthPage, 0, kRul, "5.3", ".");
    const std::string exact = session.setWriting({.exact = true}, ".");
    EXPECT_EQ(exact.rfind(R"({"writes":[[1,0,0,"1.766666667"],)", 0), 0u) << exact;
    EXPECT_EQ(exact.find(R"([1,0,8,)"), std::string::npos) << exact; // the sender stays
    EXPECT_NE(exact.find(R"([1,0,10,"53"])"), std::string::npos) << exact; // 寸: no 53.00000001
    EXPECT_EQ(exact.find(R"([0,)"), std::string::npos) << exact; // the time tab untouched

    const std::string digits = session.setWriting({.exact = true, .significantDigits = 4}, ".");
    EXPECT_NE(digits.find(R"([1,0,0,"1.767"])"), std::string::npos) << digits;
    EXPECT_NE(session.keyRelease(kLengthPage, 0, kMetre, "2", ".").find(R"([8,"6"])"),
              std::string::npos);
    const std::string classic = session.setWriting({}, ".");
    EXPECT_NE(classic.find(R"([1,0,8,"6"])"), std::string::npos) << classic;

    session.keyRelease(kLengthPage, 0, kMetre, "1..", ".");
    EXPECT_EQ(session.setWriting({.exact = true}, "."), R"({"writes":[]})");
    session.reset();
    EXPECT_EQ(session.setWriting({}, "."), R"({"writes":[]})");
}

// The find box's answers: every member the page acts on, in the order the page reads them.
TEST(WebQuery, AnswersAsTheFindListShowsThem) {
    struct Case {
        const char* query;
        const char* json;
    };
    const Case cases[] = {
        {"", "[]"},
        {" \t ", "[]"},
        {"1.5米 to 厘米",
         R"([{"kind":"conversion","text":"1.5米 = 150 厘米（长度）","page":1,"sourceField":"edM",)"
         R"("amountText":"1.5","focusField":"edCm","position":0,"value":"150"}])"},
        {"英寸", R"([{"kind":"unit","text":"英寸（长度）— “长度”页","page":1,"sourceField":"",)"
                 R"("amountText":"","focusField":"edInch","position":0,"value":""}])"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(queryJson(c.query), c.json) << c.query;
}

// Where the boxes would show other digits, the answer carries them beside its own, unless the
// boxes write true sizes too; the browser's decimal comma reads "1,5" as one and a half.
TEST(WebQuery, ClassicDigitsBesideTrueSizesAndTheDecimalComma) {
    const std::string classic = queryJson("1 英磅 to 克");
    EXPECT_NE(classic.find(R"("text":"1 英磅 = 453.59237 克（经典：453.514739229）")"),
              std::string::npos)
        << classic;
    EXPECT_NE(classic.find(R"("value":"453.59237","classic":"453.514739229"})"),
              std::string::npos)
        << classic;
    const std::string exact = queryJson("1 英磅 to 克", {.boxesExact = true});
    EXPECT_NE(exact.find(R"("text":"1 英磅 = 453.59237 克（质量）")"), std::string::npos) << exact;
    EXPECT_EQ(exact.find("classic"), std::string::npos) << exact;
    EXPECT_NE(queryJson("1,5米 to 厘米", {.decimalComma = true}).find(R"("value":"150")"),
              std::string::npos);
}

// An error goes nowhere and says where its fault lies; the query's own quotes and backslashes,
// which it may repeat, stay inside its text.
TEST(WebQuery, ErrorsGoNowhereAndKeepTheQuerysQuotes) {
    const std::string error = queryJson("xyz\"\\");
    EXPECT_EQ(error.rfind(R"([{"kind":"error","text":"第1个字：)", 0), 0u) << error;
    EXPECT_NE(error.find(R"(","page":-1,"sourceField":"","amountText":"","focusField":"",)"
                         R"("position":1,"value":""}])"),
              std::string::npos)
        << error;
    EXPECT_EQ(error.find(R"(z"\)"), std::string::npos) << error;
}

} // namespace
} // namespace hdb::web
