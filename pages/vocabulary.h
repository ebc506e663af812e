// The words a query may use beyond the boxes' own names: other names of a box's unit, units
// that have no box, and the series that mixed amounts ("5尺3寸", "5'11\"") count in. Each row
// cites where its value comes from, so the table reads like a definitions file.
#pragma once

#include "fields/rule.h"

#include <string_view>
#include <vector>

namespace hdb::pages {

// Another name of a box's unit: "公斤" and "kg" for 千克, "'" for 英尺, "℃" for 摄氏度.
struct Alias {
    std::string_view word;
    std::string_view box;    // the box's objectName, "edKg"
    std::string_view pinyin; // syllables with blanks between, "gong jin"; empty for non-Chinese
    std::string_view source;
};

// A unit without a box, defined over a box of its quantity: a value in the word's unit goes
// through `toBox` into that box's unit, as a box's to-hub rule does.
struct DefinedUnit {
    std::string_view id;                 // unique, used by series: "liang"
    std::vector<std::string_view> words; // every name, the main one first: {"两", "市两"}
    std::string_view pinyin;             // of the main word, "liang"
    std::string_view box;                // "edG"
    Rule toBox;                          // {mul("50")}
    Rule fromBox;                        // {div("50")}
    std::string_view source;
};

// Units of one quantity largest first, each holding a whole number of the next: a mix such as
// 1丈2尺3寸 counts down a series, and a bare number after a unit ("一米八") counts in the next.
// Members are box objectNames or DefinedUnit ids.
struct Series {
    std::vector<std::string_view> units;  // {"edZhang", "edRul", "edCun", "fen-length"}
    std::vector<std::string_view> counts; // how many of the next each holds: {"10", "10", "10"}
    std::string_view source;
};

// An SI prefix: "k" is 10³, "µ" (and "u") 10⁻⁶.
struct Prefix {
    std::string_view symbol;
    int power; // of ten
};

// A unit whose symbol takes the SI prefixes, in their case: "m" over edM gives "Mm" and "nm",
// "s" gives "Ms" and "ms". Every prefixed symbol that no other word names is a unit of its
// own, defined over the same box; a name that exists wins ("km" stays the 公里 box, "Gs" the
// gauss). `box` is a box's objectName or a DefinedUnit id ("becquerel").
struct PrefixedUnit {
    std::string_view symbol;
    std::string_view box;
    std::string_view source;
};

const std::vector<Alias>& aliases();
const std::vector<Prefix>& siPrefixes();
const std::vector<PrefixedUnit>& prefixedUnits();
const std::vector<DefinedUnit>& definedUnits();
const std::vector<Series>& series();

} // namespace hdb::pages
