// The vocabulary table held against the page tables and its sources: every word names a box that
// exists, no word means two things by accident, every series counts down one group, and every
// defined unit gives its source's value through the number type's own steps.
#include "fields/display_format.h"
#include "fields/number_parser.h"
#include "pages/pages.h"
#include "pages/vocabulary.h"
#include "tests/support/test_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

namespace hdb::pages {
namespace {

struct Box {
    int page = -1; // in tab order
    const Group* group = nullptr;
    const Field* field = nullptr;
};

Box findBox(std::string_view name) {
    const auto& pages = allPages();
    for (int p = 0; p < int(pages.size()); ++p)
        for (const Group& group : pages[std::size_t(p)]->groups)
            for (const Field& field : group.fields)
                if (field.name == name)
                    return {p, &group, &field};
    return {};
}

const DefinedUnit* findDefined(std::string_view id) {
    for (const DefinedUnit& unit : definedUnits())
        if (unit.id == id)
            return &unit;
    return nullptr;
}

// A series member, a box or a defined unit, as the box it is measured in and one of it there.
struct Member {
    Box box;
    Number oneInBox = 0;
};

Member resolve(std::string_view name) {
    if (const DefinedUnit* unit = findDefined(name))
        return {findBox(unit->box), unit->toBox.apply(Number(1))};
    return {findBox(name), Number(1)};
}

Number parse(std::string_view text) {
    return parseNumberOrThrow(text, ".");
}

std::string format(Number x) {
    return formatValue(x, DisplayFormat{});
}

// Han characters in UTF-8 text; with `outsideParentheses`, those of "千克" in "千克(公斤)".
int hanCount(std::string_view text, bool outsideParentheses = false) {
    int count = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        depth += code == U'(' ? 1 : code == U')' ? -1 : 0;
        if (code >= 0x4E00 && code <= 0x9FFF && (!outsideParentheses || depth == 0))
            ++count;
        i += std::size_t(length);
    }
    return count;
}

bool isPinyin(std::string_view pinyin) {
    static const std::regex syllables("[a-z]{1,6}( [a-z]{1,6})*");
    return std::regex_match(pinyin.begin(), pinyin.end(), syllables);
}

int syllableCount(std::string_view pinyin) {
    return pinyin.empty() ? 0 : 1 + int(std::count(pinyin.begin(), pinyin.end(), ' '));
}

TEST(Vocabulary, EveryRowNamesABoxThatExistsAndCitesItsSource) {
    for (const Alias& alias : aliases()) {
        SCOPED_TRACE(std::string(alias.word));
        EXPECT_FALSE(alias.word.empty());
        EXPECT_TRUE(findBox(alias.box).field != nullptr || findDefined(alias.box) != nullptr)
            << alias.box;
        EXPECT_FALSE(alias.source.empty());
    }
    std::set<std::string_view> ids;
    for (const DefinedUnit& unit : definedUnits()) {
        SCOPED_TRACE(std::string(unit.id));
        EXPECT_TRUE(ids.insert(unit.id).second) << "id used twice";
        EXPECT_EQ(findBox(unit.id).field, nullptr) << "id is a box's name";
        EXPECT_FALSE(unit.words.empty());
        EXPECT_NE(findBox(unit.box).field, nullptr) << unit.box;
        EXPECT_FALSE(unit.source.empty());
    }
}

// The words that really do mean several units: the minute's box and the 分 and 厘 of mass,
// length and area. Which one a query means follows from the unit before it ("3钱2分").
// The English gallon is the page's imperial one and the US one alike: a query lists both.
const std::set<std::string_view> kWordsOfSeveralUnits = {"分", "厘", "gal", "gallon",
                                                         "gallons"};
// The radioactivity and exposure boxes count 10^10 Bq and 10^-4 C/kg under the symbols Bq and
// C/kg: typed in a query, the symbol means the plain unit, which the vocabulary defines.
const std::set<std::string_view> kSymbolsOfScaledBoxes = {"Bq", "C/kg"};

TEST(Vocabulary, NoWordMeansTwoUnitsByAccident) {
    std::map<std::string, std::set<std::string>> meanings; // word -> box names and unit ids
    std::set<std::string> boxWords;
    for (const Page* page : allPages())
        for (const Group& group : page->groups)
            for (const Field& field : group.fields) {
                std::string name(field.name);
                meanings[unitName(field)].insert(name);
                boxWords.insert(unitName(field));
                if (!field.symbol.empty()) {
                    meanings[std::string(field.symbol)].insert(name);
                    boxWords.insert(std::string(field.symbol));
                }
            }
    for (const Alias& alias : aliases()) {
        // the page tables already give a box's own name and symbol
        EXPECT_EQ(boxWords.count(std::string(alias.word)), 0u) << alias.word << " is a box's name";
        meanings[std::string(alias.word)].insert(std::string(alias.box));
    }
    for (const DefinedUnit& unit : definedUnits())
        for (std::string_view word : unit.words)
            meanings[std::string(word)].insert(std::string(unit.id));
    for (const auto& [word, units] : meanings) {
        if (kWordsOfSeveralUnits.count(word) || kSymbolsOfScaledBoxes.count(word))
            continue;
        EXPECT_EQ(units.size(), 1u)
            << word << " means " << *units.begin() << " and " << *units.rbegin();
    }
    for (std::string_view word : kSymbolsOfScaledBoxes)
        EXPECT_EQ(meanings[std::string(word)].size(), 2u) << word;
}

// Faults name quantities in English too: every group has an English name of its own, in the
// lower case a message runs on in, and no two groups share one.
TEST(Vocabulary, EveryQuantityHasItsOwnEnglishName) {
    std::set<std::string_view> names;
    for (const Page* page : allPages())
        for (const Group& group : page->groups) {
            const std::string_view english = englishQuantityOf(*page, group);
            EXPECT_FALSE(english.empty()) << quantityOf(*page, group);
            EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || c == ' ';
            })) << english;
            EXPECT_TRUE(names.insert(english).second) << english;
        }
}

TEST(Vocabulary, ChineseWordsCarryPinyinOfEveryCharacter) {
    for (const Page* page : allPages())
        for (const Group& group : page->groups)
            for (const Field& field : group.fields) {
                std::string name = unitName(field);
                SCOPED_TRACE(name);
                EXPECT_TRUE(isPinyin(field.pinyin)) << '"' << field.pinyin << '"';
                // "qian ke" for 千克(公斤), "te si la" for 特(斯拉)
                int syllables = syllableCount(field.pinyin);
                EXPECT_TRUE(syllables == hanCount(name) || syllables == hanCount(name, true))
                    << field.pinyin;
            }
    for (const Alias& alias : aliases()) {
        SCOPED_TRACE(std::string(alias.word));
        int han = hanCount(alias.word);
        EXPECT_EQ(syllableCount(alias.pinyin), han) << alias.pinyin;
        if (han > 0) {
            EXPECT_TRUE(isPinyin(alias.pinyin)) << '"' << alias.pinyin << '"';
        }
    }
    for (const DefinedUnit& unit : definedUnits()) {
        SCOPED_TRACE(std::string(unit.id));
        ASSERT_FALSE(unit.words.empty());
        EXPECT_EQ(syllableCount(unit.pinyin), hanCount(unit.words.front())) << unit.pinyin;
        if (!unit.pinyin.empty()) {
            EXPECT_TRUE(isPinyin(unit.pinyin)) << '"' << unit.pinyin << '"';
        }
    }
}

TEST(Vocabulary, SeriesCountDownOneGroupInWholeSteps) {
    for (const Series& row : series()) {
        SCOPED_TRACE(std::string(row.units.front()));
        ASSERT_GE(row.units.size(), 2u);
        ASSERT_EQ(row.counts.size(), row.units.size() - 1);
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < row.units.size(); ++i) {
            EXPECT_TRUE(seen.insert(row.units[i]).second) << row.units[i] << " twice";
            Member member = resolve(row.units[i]);
            ASSERT_NE(member.box.field, nullptr) << row.units[i];
            Member first = resolve(row.units.front());
            EXPECT_EQ(member.box.page, first.box.page) << row.units[i];
            EXPECT_EQ(member.box.group, first.box.group) << row.units[i];
        }
        for (std::size_t i = 0; i + 1 < row.units.size(); ++i) {
            Number count = parse(row.counts[i]);
            EXPECT_EQ(format(count), row.counts[i]) << "not a plain whole number";
            long double whole = testing::toLongDouble(count);
            EXPECT_TRUE(whole == std::floor(whole) && whole > 1) << row.counts[i];
            // One of a unit is `count` of the next, within the boxes' own rounded constants
            // (the mile's 1609 m, the pound's 0.002205 to the gram): a wrong count is far off.
            Member larger = resolve(row.units[i]);
            Member smaller = resolve(row.units[i + 1]);
            long double inHub =
                testing::toLongDouble(larger.box.field->toHub.apply(larger.oneInBox));
            long double countedInHub =
                testing::toLongDouble(count * smaller.box.field->toHub.apply(smaller.oneInBox));
            EXPECT_NEAR(inHub / countedInHub, 1.0L, 1e-3L)
                << row.units[i] << " = " << row.counts[i] << " " << row.units[i + 1];
        }
    }
}

struct SourceValue {
    std::string_view id;
    std::string_view amount;   // typed in the word's unit
    std::string_view expected; // shown in its box's unit, nine decimals
};

// clang-format off
const SourceValue kSourceValues[] = {
    // 市制 (grams, kilograms, metres, 亩)
    {"dan", "1", "50"}, {"liang", "1", "50"}, {"qian", "1", "5"}, {"fen-mass", "1", "0.5"}, {"li-mass", "1", "0.05"},
    {"fen-length", "1", "0.003333333"}, {"fen-length", "3", "0.01"}, {"li-length", "1", "0.000333333"}, {"li-length", "30", "0.01"},
    {"qing", "1", "100"}, {"fen-area", "1", "0.1"},
    // Taiwan (grams, square metres)
    {"tai-jin", "1", "600"}, {"tai-liang", "1", "37.5"}, {"tai-liang", "16", "600"},
    {"ping", "1", "3.305785124"}, {"ping", "121", "400"}, {"jia", "1", "9699.173553719"}, {"jia", "121", "1173600"},
    // Hong Kong (grams, metres)
    {"catty", "1", "604.78982"}, {"tael", "1", "37.79936375"}, {"tael", "16", "604.78982"},
    {"chek", "1", "0.371475"}, {"tsun", "1", "0.0371475"},
    // the international yard and pound (metres per second, kilograms, pascals)
    {"mph", "1", "0.44704"}, {"stone", "1", "6.35029318"}, {"psi", "1", "6894.757293168"},
    // the US gallon (litres)
    {"us-gallon", "1", "3.785411784"},
    // SI (°C, metres, seconds, square metres, pascals, the boxes' 10^10 Bq and 10^-4 C/kg)
    {"kelvin", "0", "-273.15"}, {"kelvin", "273.15", "0"}, {"kelvin", "373.15", "100"},
    {"micrometre", "1", "0.000001"}, {"nanometre", "1", "0.000000001"}, {"angstrom", "1e10", "1"},
    {"femtometre", "1e15", "1"}, {"light-year", "1", "9460730472580800"}, {"millisecond", "1", "0.001"},
    {"barn", "1e28", "1"}, {"hectopascal", "1", "100"}, {"kilopascal", "1", "1000"}, {"megapascal", "1", "1000000"},
    {"becquerel", "37000000000", "3.7"}, {"coulomb-per-kilogram", "1", "10000"},
};
// clang-format on

TEST(Vocabulary, DefinedUnitsGiveTheirSourcesValues) {
    for (const SourceValue& row : kSourceValues) {
        SCOPED_TRACE(std::string(row.id) + " " + std::string(row.amount));
        const DefinedUnit* unit = findDefined(row.id);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(format(unit->toBox.apply(parse(row.amount))), row.expected);
    }
    for (const DefinedUnit& unit : definedUnits()) {
        bool checked = false;
        for (const SourceValue& row : kSourceValues)
            checked = checked || row.id == unit.id;
        EXPECT_TRUE(checked) << unit.id << " has no value checked against its source";
    }
}

TEST(Vocabulary, FromBoxUndoesToBox) {
    for (const DefinedUnit& unit : definedUnits())
        for (std::string_view amount : {"1", "2.5", "0.125", "1234.5678", "-40"}) {
            SCOPED_TRACE(std::string(unit.id) + " " + std::string(amount));
            EXPECT_EQ(format(unit.fromBox.apply(unit.toBox.apply(parse(amount)))), amount);
        }
}

} // namespace
} // namespace hdb::pages
