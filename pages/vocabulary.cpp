// The vocabulary table: rows only; see vocabulary.h for what each column means.
// A word here never repeats a box's own name or symbol: the page tables already give those.
#include "pages/vocabulary.h"

#include "pages/sources.h"

namespace hdb::pages {

// One row per word reads better than any wrapping.
// clang-format off
const std::vector<Alias>& aliases() {
    // Each row ties one spelling to one unit, so plurals, British and American forms and typed
    // variants need rows of their own: ' and ′ both lead to edFeet, " and ″ both to edInch. The
    // box is normally the name of a field on a page, copied with its exact capitals (edM but
    // EdKm), yet it may also be the id of a row in definedUnits(), as us-gallon is. Rows written
    // in Chinese characters carry their pinyin; Latin words and bare symbols have none. Here
    // edKanm has the symbol cd/m2 on its page, so the row for it adds just the form cd/m².
    static const std::vector<Alias> rows{
        // time
        {.word = "s",       .box = "edSec", .source = kSI},
        {.word = "sec",     .box = "edSec", .source = kSI},
        {.word = "secs",    .box = "edSec", .source = kSI},
        {.word = "second",  .box = "edSec", .source = kSI},
        {.word = "seconds", .box = "edSec", .source = kSI},
        {.word = "秒钟",    .box = "edSec", .pinyin = "miao zhong", .source = kSI},
        {.word = "mins",    .box = "edMin", .source = kSI},
        {.word = "minute",  .box = "edMin", .source = kSI},
        {.word = "minutes", .box = "edMin", .source = kSI},
        {.word = "分钟",    .box = "edMin", .pinyin = "fen zhong", .source = kSI},
        {.word = "h",       .box = "edHour", .source = kSI},
        {.word = "hr",      .box = "edHour", .source = kSI},
        {.word = "hrs",     .box = "edHour", .source = kSI},
        {.word = "hour",    .box = "edHour", .source = kSI},
        {.word = "hours",   .box = "edHour", .source = kSI},
        {.word = "钟头",    .box = "edHour", .pinyin = "zhong tou", .source = kSI},
        {.word = "day",     .box = "edDay", .source = kSI},
        {.word = "days",    .box = "edDay", .source = kSI},
        {.word = "yr",      .box = "edYear", .source = kPageNote},
        {.word = "year",    .box = "edYear", .source = kPageNote},
        {.word = "years",   .box = "edYear", .source = kPageNote},

        // length: metric
        {.word = "metre",        .box = "edM", .source = kSI},
        {.word = "metres",       .box = "edM", .source = kSI},
        {.word = "meter",        .box = "edM", .source = kSI},
        {.word = "meters",       .box = "edM", .source = kSI},
        {.word = "公尺",         .box = "edM", .pinyin = "gong chi", .source = kSI},
        {.word = "millimetre",   .box = "edMM", .source = kSI},
        {.word = "millimetres",  .box = "edMM", .source = kSI},
        {.word = "millimeter",   .box = "edMM", .source = kSI},
        {.word = "millimeters",  .box = "edMM", .source = kSI},
        {.word = "centimetre",   .box = "edCm", .source = kSI},
        {.word = "centimetres",  .box = "edCm", .source = kSI},
        {.word = "centimeter",   .box = "edCm", .source = kSI},
        {.word = "centimeters",  .box = "edCm", .source = kSI},
        {.word = "公分",         .box = "edCm", .pinyin = "gong fen", .source = kSI},
        {.word = "decimetre",    .box = "EdDm", .source = kSI},
        {.word = "decimeter",    .box = "EdDm", .source = kSI},
        {.word = "kilometre",    .box = "EdKm", .source = kSI},
        {.word = "kilometres",   .box = "EdKm", .source = kSI},
        {.word = "kilometer",    .box = "EdKm", .source = kSI},
        {.word = "kilometers",   .box = "EdKm", .source = kSI},
        {.word = "千米",         .box = "EdKm", .pinyin = "qian mi", .source = kSI},
        {.word = "nmi",            .box = "EdSm", .source = kSI},
        {.word = "nautical mile",  .box = "EdSm", .source = kSI},
        {.word = "nautical miles", .box = "EdSm", .source = kSI},
        // length: market
        {.word = "市里", .box = "Edlm",    .pinyin = "shi li",    .source = kMarket},
        {.word = "市丈", .box = "edZhang", .pinyin = "shi zhang", .source = kMarket},
        {.word = "市尺", .box = "edRul",   .pinyin = "shi chi",   .source = kMarket},
        {.word = "市寸", .box = "edCun",   .pinyin = "shi cun",   .source = kMarket},
        // length: British/US
        {.word = "mile",   .box = "edMile", .source = kYardPound},
        {.word = "miles",  .box = "edMile", .source = kYardPound},
        {.word = "yard",   .box = "edYard", .source = kYardPound},
        {.word = "yards",  .box = "edYard", .source = kYardPound},
        {.word = "yds",    .box = "edYard", .source = kYardPound},
        {.word = "foot",   .box = "edFeet", .source = kYardPound},
        {.word = "feet",   .box = "edFeet", .source = kYardPound},
        {.word = "'",      .box = "edFeet", .source = kYardPound},
        {.word = "′",      .box = "edFeet", .source = kYardPound},
        {.word = "inch",   .box = "edInch", .source = kYardPound},
        {.word = "inches", .box = "edInch", .source = kYardPound},
        {.word = "\"",     .box = "edInch", .source = kYardPound},
        {.word = "″",      .box = "edInch", .source = kYardPound},
        {.word = "吋",     .box = "edInch", .pinyin = "cun", .source = kYardPound},

        // area: metric
        {.word = "m2",            .box = "edM2",  .source = kSI},
        {.word = "sq m",          .box = "edM2",  .source = kSI},
        {.word = "square metre",  .box = "edM2",  .source = kSI},
        {.word = "square metres", .box = "edM2",  .source = kSI},
        {.word = "square meter",  .box = "edM2",  .source = kSI},
        {.word = "square meters", .box = "edM2",  .source = kSI},
        {.word = "平米",          .box = "edM2",  .pinyin = "ping mi", .source = kSI},
        {.word = "mm2",           .box = "edMm2", .source = kSI},
        {.word = "cm2",           .box = "edCm2", .source = kSI},
        {.word = "dm2",           .box = "edDm2", .source = kSI},
        {.word = "km2",           .box = "edKm2", .source = kSI},
        {.word = "sq km",         .box = "edKm2", .source = kSI},
        {.word = "平方千米",      .box = "edKm2", .pinyin = "ping fang qian mi", .source = kSI},
        {.word = "hectare",       .box = "EdHt2", .source = kSI},
        {.word = "hectares",      .box = "EdHt2", .source = kSI},
        // area: market
        {.word = "市亩", .box = "edMu2", .pinyin = "shi mu", .source = kMarket},
        {.word = "mu",   .box = "edMu2", .source = kMarket},
        // area: British/US
        {.word = "mi2",           .box = "edMile2", .source = kYardPound},
        {.word = "mi²",           .box = "edMile2", .source = kYardPound},
        {.word = "sq mi",         .box = "edMile2", .source = kYardPound},
        {.word = "square mile",   .box = "edMile2", .source = kYardPound},
        {.word = "square miles",  .box = "edMile2", .source = kYardPound},
        {.word = "ft2",           .box = "EdFeet2", .source = kYardPound},
        {.word = "ft²",           .box = "EdFeet2", .source = kYardPound},
        {.word = "sq ft",         .box = "EdFeet2", .source = kYardPound},
        {.word = "square foot",   .box = "EdFeet2", .source = kYardPound},
        {.word = "square feet",   .box = "EdFeet2", .source = kYardPound},
        {.word = "in2",           .box = "edInch2", .source = kYardPound},
        {.word = "in²",           .box = "edInch2", .source = kYardPound},
        {.word = "sq in",         .box = "edInch2", .source = kYardPound},
        {.word = "square inch",   .box = "edInch2", .source = kYardPound},
        {.word = "square inches", .box = "edInch2", .source = kYardPound},
        {.word = "yd2",           .box = "edYard2", .source = kYardPound},
        {.word = "yd²",           .box = "edYard2", .source = kYardPound},
        {.word = "sq yd",         .box = "edYard2", .source = kYardPound},
        {.word = "square yard",   .box = "edYard2", .source = kYardPound},
        {.word = "square yards",  .box = "edYard2", .source = kYardPound},
        {.word = "acre",          .box = "EdAcre2", .source = kYardPound},
        {.word = "acres",         .box = "EdAcre2", .source = kYardPound},

        // volume
        {.word = "m3",            .box = "edM3",    .source = kSI},
        {.word = "cu m",          .box = "edM3",    .source = kSI},
        {.word = "cubic metre",   .box = "edM3",    .source = kSI},
        {.word = "cubic meter",   .box = "edM3",    .source = kSI},
        {.word = "mm3",           .box = "edMm3",   .source = kSI},
        {.word = "cm3",           .box = "edCm3",   .source = kSI},
        {.word = "cc",            .box = "edCm3",   .source = kSI},
        {.word = "dm3",           .box = "edDm3",   .source = kSI},
        {.word = "in3",           .box = "edInch3", .source = kYardPound},
        {.word = "in³",           .box = "edInch3", .source = kYardPound},
        {.word = "cu in",         .box = "edInch3", .source = kYardPound},
        {.word = "cubic inch",    .box = "edInch3", .source = kYardPound},
        {.word = "cubic inches",  .box = "edInch3", .source = kYardPound},

        // capacity
        {.word = "升",            .box = "edL",  .pinyin = "sheng", .source = kSI},
        {.word = "l",             .box = "edL",  .source = kSI},
        {.word = "litre",         .box = "edL",  .source = kSI},
        {.word = "litres",        .box = "edL",  .source = kSI},
        {.word = "liter",         .box = "edL",  .source = kSI},
        {.word = "liters",        .box = "edL",  .source = kSI},
        {.word = "mL",            .box = "edml", .source = kSI},
        {.word = "millilitre",    .box = "edml", .source = kSI},
        {.word = "milliliter",    .box = "edml", .source = kSI},
        {.word = "cL",            .box = "edcl", .source = kSI},
        {.word = "dL",            .box = "edDl", .source = kSI},
        {.word = "gal",           .box = "edGallon", .source = kYardPound},
        {.word = "gallon",        .box = "edGallon", .source = kYardPound},
        {.word = "gallons",       .box = "edGallon", .source = kYardPound},
        // the page's 加仑 is the imperial gallon; the English words name the US one too
        {.word = "gal",           .box = "us-gallon", .source = kUsGallon},
        {.word = "gallon",        .box = "us-gallon", .source = kUsGallon},
        {.word = "gallons",       .box = "us-gallon", .source = kUsGallon},
        {.word = "pint",          .box = "edPint",   .source = kYardPound},
        {.word = "pints",         .box = "edPint",   .source = kYardPound},
        {.word = "quart",         .box = "edQuart",  .source = kYardPound},
        {.word = "quarts",        .box = "edQuart",  .source = kYardPound},
        {.word = "peck",          .box = "edPeck",   .source = kYardPound},
        {.word = "pecks",         .box = "edPeck",   .source = kYardPound},
        {.word = "bushel",        .box = "edBushel", .source = kYardPound},
        {.word = "bushels",       .box = "edBushel", .source = kYardPound},
        {.word = "fl oz",         .box = "edFoz",    .source = kYardPound},
        {.word = "fluid ounce",   .box = "edFoz",    .source = kYardPound},
        {.word = "fluid ounces",  .box = "edFoz",    .source = kYardPound},
        {.word = "英液盎司",      .box = "edFoz",    .pinyin = "ying ye ang si", .source = kPageNote},
        {.word = "gill",          .box = "edJe",     .source = kYardPound},
        {.word = "gills",         .box = "edJe",     .source = kYardPound},

        // mass: metric
        {.word = "gram",       .box = "edG",   .source = kSI},
        {.word = "grams",      .box = "edG",   .source = kSI},
        {.word = "公克",       .box = "edG",   .pinyin = "gong ke", .source = kSI},
        {.word = "mg",         .box = "edMg",  .source = kSI},
        {.word = "milligram",  .box = "edMg",  .source = kSI},
        {.word = "milligrams", .box = "edMg",  .source = kSI},
        {.word = "公斤",       .box = "edKg",  .pinyin = "gong jin", .source = kSI},
        {.word = "kilogram",   .box = "edKg",  .source = kSI},
        {.word = "kilograms",  .box = "edKg",  .source = kSI},
        {.word = "tonne",      .box = "edTon", .source = kSI},
        {.word = "tonnes",     .box = "edTon", .source = kSI},
        {.word = "公吨",       .box = "edTon", .pinyin = "gong dun", .source = kSI},
        // mass: market
        {.word = "斤", .box = "EdJin", .pinyin = "jin", .source = kMarket},
        // mass: British/US
        {.word = "磅",        .box = "edPound", .pinyin = "bang", .source = kYardPound},
        {.word = "lbs",       .box = "edPound", .source = kYardPound},
        {.word = "pound",     .box = "edPound", .source = kYardPound},
        {.word = "pounds",    .box = "edPound", .source = kYardPound},
        {.word = "ounce",     .box = "edOunce", .source = kYardPound},
        {.word = "ounces",    .box = "edOunce", .source = kYardPound},
        {.word = "dram",      .box = "Eddram",  .source = kYardPound},
        {.word = "drams",     .box = "Eddram",  .source = kYardPound},
        {.word = "grain",     .box = "edGrain", .source = kYardPound},
        {.word = "grains",    .box = "edGrain", .source = kYardPound},
        {.word = "gr",        .box = "edGrain", .source = kYardPound},
        {.word = "长吨",      .box = "edLton",  .pinyin = "chang dun", .source = kYardPound},
        {.word = "英吨",      .box = "edLton",  .pinyin = "ying dun", .source = kYardPound},
        {.word = "long ton",  .box = "edLton",  .source = kYardPound},
        {.word = "long tons", .box = "edLton",  .source = kYardPound},
        {.word = "短吨",      .box = "edSton",  .pinyin = "duan dun", .source = kYardPound},
        {.word = "美吨",      .box = "edSton",  .pinyin = "mei dun", .source = kYardPound},
        {.word = "short ton", .box = "edSton",  .source = kYardPound},
        {.word = "short tons", .box = "edSton",  .source = kYardPound},

        // speed
        {.word = "米每秒",       .box = "edms",  .pinyin = "mi mei miao", .source = kSI},
        {.word = "mps",          .box = "edms",  .source = kSI},
        {.word = "km/h",         .box = "edKmh", .source = kSI},
        {.word = "kph",          .box = "edKmh", .source = kSI},
        {.word = "千米每小时",   .box = "edKmh", .pinyin = "qian mi mei xiao shi", .source = kSI},
        {.word = "kmh",          .box = "edKmh", .source = kSI},
        {.word = "公里每小时",   .box = "edKmh", .pinyin = "gong li mei xiao shi", .source = kSI},
        {.word = "公里/小时",    .box = "edKmh", .pinyin = "gong li xiao shi", .source = kSI},
        {.word = "knot",         .box = "edJie", .source = kSI},
        {.word = "knots",        .box = "edJie", .source = kSI},

        // temperature
        {.word = "℃",          .box = "edSS", .source = kSI},
        {.word = "摄氏",       .box = "edSS", .pinyin = "she shi", .source = kSI},
        {.word = "celsius",    .box = "edSS", .source = kSI},
        {.word = "℉",          .box = "edHS", .source = kPageNote},
        {.word = "华氏",       .box = "edHS", .pinyin = "hua shi", .source = kPageNote},
        {.word = "fahrenheit", .box = "edHS", .source = kPageNote},
        {.word = "列氏",       .box = "edLs", .pinyin = "lie shi", .source = kPageNote},

        // pressure
        {.word = "帕斯卡",     .box = "edPa",     .pinyin = "pa si ka", .source = kSI},
        {.word = "pascal",     .box = "edPa",     .source = kSI},
        {.word = "pascals",    .box = "edPa",     .source = kSI},
        {.word = "millibar",   .box = "edHb",     .source = kPageNote},
        {.word = "torr",       .box = "edTuo",    .source = kPageNote},
        {.word = "大气压",     .box = "edStddqy", .pinyin = "da qi ya", .source = kPageNote},
        {.word = "kgf/cm2",    .box = "edGcdqy",  .source = kPageNote},
        {.word = "kgf/cm²",    .box = "edGcdqy",  .source = kPageNote},
        {.word = "毫米水银柱", .box = "edHmgz",   .pinyin = "hao mi shui yin zhu", .source = kPageNote},

        // the seven small pages
        {.word = "旦",           .box = "edDne",  .pinyin = "dan", .source = kPageNote},
        {.word = "特斯拉",       .box = "edTsl",  .pinyin = "te si la", .source = kSI},
        {.word = "tesla",        .box = "edTsl",  .source = kSI},
        {.word = "G",            .box = "edGs",   .source = kPageNote},
        {.word = "gauss",        .box = "edGs",   .source = kPageNote},
        {.word = "安每米",       .box = "edAm",   .pinyin = "an mei mi", .source = kSI},
        {.word = "oersted",      .box = "edOe",   .source = kPageNote},
        {.word = "勒克斯",       .box = "edLx",   .pinyin = "le ke si", .source = kSI},
        {.word = "lux",          .box = "edLx",   .source = kSI},
        {.word = "辐透",         .box = "edPh",   .pinyin = "fu tou", .source = kPageNote},
        {.word = "phot",         .box = "edPh",   .source = kPageNote},
        {.word = "cd/m²",        .box = "edKanm", .source = kSI},
        {.word = "坎德拉每平方米", .box = "edKanm", .pinyin = "kan de la mei ping fang mi", .source = kSI},
        {.word = "nit",          .box = "edKanm", .source = kSI},
        {.word = "stilb",        .box = "edSb",   .source = kPageNote},
        {.word = "curie",        .box = "edCi",   .source = kPageNote},
        {.word = "戈瑞",         .box = "edGy",   .pinyin = "ge rui", .source = kSI},
        {.word = "gray",         .box = "edGy",   .source = kSI},
        {.word = "希沃特",       .box = "edSv",   .pinyin = "xi wo te", .source = kSI},
        {.word = "sievert",      .box = "edSv",   .source = kSI},
        {.word = "roentgen",     .box = "edR",    .source = kPageNote},
    };
    // A word is not a unique key. "gal", "gallon" and "gallons" each appear twice, once for
    // edGallon and once for us-gallon, so a search that stops at its first match would lose the
    // American reading, and loading the rows into a map with one value per word would drop one of
    // the two. The imperial rows stand before the American ones, and a caller that walks the table
    // from the top meets them in that order. The vector is a local static: it is filled on the
    // first call, and the returned reference stays usable afterwards without a copy.
    return rows;
}

// These units have no field of their own, so each row borrows one: toBox turns a number of the
// unit into the number the named field would hold, and fromBox undoes it. From there the field's
// own page steps take over. For example, 37000000000 Bq is divided by 10000000000 to give 3.7 in
// edBq, and the page's division by 3.7 then makes it 1 Ci. The factor is relative to the field,
// not to an SI unit: 顷 multiplies by 100 because edMu2 counts in 亩, and 担 and 两 both multiply by
// 50, one into kilograms and the other into grams.
const std::vector<DefinedUnit>& definedUnits() {
    // The two step lists of a row must be exact inverses, or a value drifts on its way there and
    // back. Where a factor has no finite decimal it is written as a division or a fraction: 分 of
    // length divides by 300, and 坪 multiplies by 400 and divides by 121, so 3 坪 is 1200 / 121,
    // about 9.917 m². The other constants are products worked out beforehand: 2934 × 400 = 1173600
    // for 甲, 604.78982 / 16 = 37.79936375 for the tael, 1609.344 / 3600 = 0.44704 for mph and 14 ×
    // 0.45359237 = 6.35029318 for the stone.
    static const std::vector<DefinedUnit> rows{
        // 分 and 厘 name a unit of length, of mass and (分) of area: a query lists its readings in
        // this order, after the minute's box.
        // 市制: 1 寸 = 10 分 = 100 厘, 1 尺 = 1/3 m
        {.id = "fen-length", .words = {"分"}, .pinyin = "fen", .box = "edM", .toBox = {div("300")},  .fromBox = {mul("300")},  .source = kMarket},
        {.id = "li-length",  .words = {"厘"}, .pinyin = "li",  .box = "edM", .toBox = {div("3000")}, .fromBox = {mul("3000")}, .source = kMarket},
        // 市制: 1 斤 = 10 两 = 100 钱 = 1000 分 = 10000 厘 = 500 g; 1 担 = 100 斤
        {.id = "dan",      .words = {"担", "市担"}, .pinyin = "dan",   .box = "edKg", .toBox = {mul("50")},  .fromBox = {div("50")},  .source = kMarket},
        {.id = "liang",    .words = {"两", "市两"}, .pinyin = "liang", .box = "edG",  .toBox = {mul("50")},  .fromBox = {div("50")},  .source = kMarket},
        {.id = "qian",     .words = {"钱", "市钱"}, .pinyin = "qian",  .box = "edG",  .toBox = {mul("5")},   .fromBox = {div("5")},   .source = kMarket},
        {.id = "fen-mass", .words = {"分", "市分"}, .pinyin = "fen",   .box = "edG",  .toBox = {mul("0.5")}, .fromBox = {div("0.5")}, .source = kMarket},
        {.id = "li-mass",  .words = {"厘", "市厘"}, .pinyin = "li",    .box = "edG",  .toBox = {div("20")},  .fromBox = {mul("20")},  .source = kMarket},
        // 市制: 1 顷 = 100 亩, 1 亩 = 10 分
        {.id = "qing",     .words = {"顷", "市顷"}, .pinyin = "qing", .box = "edMu2", .toBox = {mul("100")}, .fromBox = {div("100")}, .source = kMarket},
        {.id = "fen-area", .words = {"分"},         .pinyin = "fen",  .box = "edMu2", .toBox = {div("10")},  .fromBox = {mul("10")},  .source = kMarket},

        // Taiwan: 1 台斤 = 16 台两 = 600 g; 1 坪 = (6 台尺)² = (60/33 m)² = 400/121 m²; 1 甲 = 2934 坪
        {.id = "tai-jin",   .words = {"台斤"}, .pinyin = "tai jin",   .box = "edG",  .toBox = {mul("600")},  .fromBox = {div("600")},  .source = kTaiwan},
        {.id = "tai-liang", .words = {"台两"}, .pinyin = "tai liang", .box = "edG",  .toBox = {mul("37.5")}, .fromBox = {div("37.5")}, .source = kTaiwan},
        {.id = "ping",      .words = {"坪"},   .pinyin = "ping",      .box = "edM2", .toBox = {mul("400"), div("121")},     .fromBox = {mul("121"), div("400")},     .source = kTaiwan},
        {.id = "jia",       .words = {"甲"},   .pinyin = "jia",       .box = "edM2", .toBox = {mul("1173600"), div("121")}, .fromBox = {mul("121"), div("1173600")}, .source = kTaiwan},

        // Hong Kong: 1 司马斤 = 16 司马两 = 0.60478982 kg; 1 港尺 = 10 港寸 = 0.371475 m
        {.id = "catty", .words = {"司马斤", "catty", "catties"}, .pinyin = "si ma jin",   .box = "edG", .toBox = {mul("604.78982")},   .fromBox = {div("604.78982")},   .source = kHongKong},
        {.id = "tael",  .words = {"司马两", "tael", "taels"},    .pinyin = "si ma liang", .box = "edG", .toBox = {mul("37.79936375")}, .fromBox = {div("37.79936375")}, .source = kHongKong},
        {.id = "chek",  .words = {"港尺", "chek"},               .pinyin = "gang chi",    .box = "edM", .toBox = {mul("0.371475")},    .fromBox = {div("0.371475")},    .source = kHongKong},
        {.id = "tsun",  .words = {"港寸", "tsun"},               .pinyin = "gang cun",    .box = "edM", .toBox = {mul("0.0371475")},   .fromBox = {div("0.0371475")},   .source = kHongKong},

        // the international mile (1609.344 m) per hour; the stone of 14 international pounds
        {.id = "mph",   .words = {"英里每小时", "英里/小时", "mph"}, .pinyin = "ying li mei xiao shi", .box = "edms", .toBox = {mul("0.44704")},    .fromBox = {div("0.44704")},    .source = kYardPound},
        {.id = "us-gallon", .words = {"美制加仑", "美加仑", "US gallon", "US gal"}, .pinyin = "mei zhi jia lun", .box = "edL", .toBox = {mul("3.785411784")}, .fromBox = {div("3.785411784")}, .source = kUsGallon},
        {.id = "stone", .words = {"英石", "stone", "st"},           .pinyin = "ying shi",             .box = "edKg", .toBox = {mul("6.35029318")}, .fromBox = {div("6.35029318")}, .source = kYardPound},

        // SI: the kelvin, and the length page's note (光年, 飞米, 埃) with the prefixes a user types
        {.id = "kelvin",      .words = {"开尔文", "开", "K"},              .pinyin = "kai er wen", .box = "edSS", .toBox = {sub("273.15")},             .fromBox = {add("273.15")},             .source = kSI},
        {.id = "micrometre",  .words = {"微米", "μm", "µm", "um"},         .pinyin = "wei mi",     .box = "edM",  .toBox = {div("1000000")},            .fromBox = {mul("1000000")},            .source = kSI},
        {.id = "nanometre",   .words = {"纳米", "nm"},                     .pinyin = "na mi",      .box = "edM",  .toBox = {div("1000000000")},         .fromBox = {mul("1000000000")},         .source = kSI},
        {.id = "angstrom",    .words = {"埃", "Å", "Å"},                  .pinyin = "ai",         .box = "edM",  .toBox = {div("10000000000")},        .fromBox = {mul("10000000000")},        .source = kSI},
        {.id = "femtometre",  .words = {"飞米", "费密", "fm"},             .pinyin = "fei mi",     .box = "edM",  .toBox = {div("1000000000000000")},   .fromBox = {mul("1000000000000000")},   .source = kSI},
        // the IAU's light-year: c (299792458 m/s) times the Julian year of 365.25 days
        {.id = "light-year",  .words = {"光年", "ly"},                     .pinyin = "guang nian", .box = "edM",  .toBox = {mul("9460730472580800")},   .fromBox = {div("9460730472580800")},   .source = kSI},
        {.id = "millisecond", .words = {"毫秒", "ms", "MS"},                    .pinyin = "hao miao",   .box = "edSec", .toBox = {div("1000")},              .fromBox = {mul("1000")},               .source = kSI},
        // the area page's note: 1 靶恩 = 10^-28 m²
        {.id = "barn",        .words = {"靶恩", "barn"},                   .pinyin = "ba en",      .box = "edM2", .toBox = {div("10000000000000000000000000000")}, .fromBox = {mul("10000000000000000000000000000")}, .source = kSI},
        // pressure: prefixed pascals, and the pound-force (0.45359237 kg × 9.80665 m/s²) per square inch (0.0254 m)²
        {.id = "hectopascal", .words = {"百帕", "hPa"},                    .pinyin = "bai pa",     .box = "edPa", .toBox = {mul("100")},                .fromBox = {div("100")},                .source = kSI},
        {.id = "kilopascal",  .words = {"千帕", "kPa"},                    .pinyin = "qian pa",    .box = "edPa", .toBox = {mul("1000")},               .fromBox = {div("1000")},               .source = kSI},
        {.id = "megapascal",  .words = {"兆帕", "MPa"},                    .pinyin = "zhao pa",    .box = "edPa", .toBox = {mul("1000000")},            .fromBox = {div("1000000")},            .source = kSI},
        {.id = "psi",         .words = {"磅力每平方英寸", "psi"},          .pinyin = "bang li mei ping fang ying cun", .box = "edPa", .toBox = {mul("4.4482216152605"), div("0.00064516")}, .fromBox = {mul("0.00064516"), div("4.4482216152605")}, .source = kYardPound},
        // the radioactivity and exposure boxes count 10^10 Bq and 10^-4 C/kg: the plain units
        {.id = "becquerel",        .words = {"贝可勒尔", "贝可", "Bq", "becquerel"}, .pinyin = "bei ke le er",       .box = "edBq",  .toBox = {div("10000000000")}, .fromBox = {mul("10000000000")}, .source = kSI},
        {.id = "coulomb-per-kilogram", .words = {"库仑每千克", "C/kg"},               .pinyin = "ku lun mei qian ke", .box = "edKkg", .toBox = {mul("10000")},       .fromBox = {div("10000")},       .source = kSI},
    };
    // Kelvin is the one row that shifts instead of scaling: 300 K gives 300 − 273.15 = 26.85 °C,
    // so code using these rows has to run the steps and cannot reduce them to a single factor. The
    // ids are referred to from elsewhere: series() names many of them, aliases() names us-gallon
    // and prefixedUnits() names becquerel, so renaming one means changing those strings too, and
    // the compiler will not notice a miss. Sorting the rows by id would also put fen-area ahead of
    // fen-length and change the order in which the readings of 分 are listed.
    return rows;
}

// Each row is a ladder of units from the largest to the smallest. An entry in counts says how many
// of the next unit make one of the unit at the same position, so counts is one shorter than units:
// four units from day to second go with 24, 60 and 60. Multiplying neighbouring counts relates
// units further apart, as in 24 × 60 × 60 = 86400 seconds to the day, or 1760 × 3 × 12 = 63360
// inches to the mile. Adding or removing a unit in the middle means correcting the counts on both
// sides of it.
const std::vector<Series>& series() {
    // Units are named as in the other tables, by field name or by the id of a defined unit, and
    // one row may mix the two: 担 is the id dan, while 斤 below it is the field EdJin. A row keeps
    // to one system, because the ratios differ between systems: 斤 holds 10 两, but 台斤 holds 16 台两
    // and the catty 16 taels. Ladders need not list every unit of their kind. The metric length
    // row steps by 1000 from kilometre to metre and then by tens, and the time row starts at the
    // day, leaving out the year.
    static const std::vector<Series> rows{
        // 1 里 = 150 丈, 1 丈 = 10 尺 = 100 寸 = 1000 分 = 10000 厘
        {.units = {"Edlm", "edZhang", "edRul", "edCun", "fen-length", "li-length"}, .counts = {"150", "10", "10", "10", "10"}, .source = kMarket},
        {.units = {"dan", "EdJin", "liang", "qian", "fen-mass", "li-mass"},         .counts = {"100", "10", "10", "10", "10"}, .source = kMarket},
        {.units = {"qing", "edMu2", "fen-area"},                                    .counts = {"100", "10"},                   .source = kMarket},
        {.units = {"EdKm", "edM", "EdDm", "edCm", "edMM"},  .counts = {"1000", "10", "10", "10"}, .source = kSI},
        {.units = {"edTon", "edKg", "edG", "edMg"},         .counts = {"1000", "1000", "1000"},  .source = kSI},
        {.units = {"edL", "edDl", "edcl", "edml"},          .counts = {"10", "10", "10"},        .source = kSI},
        {.units = {"edDay", "edHour", "edMin", "edSec"},    .counts = {"24", "60", "60"},        .source = kSI},
        {.units = {"edMile", "edYard", "edFeet", "edInch"}, .counts = {"1760", "3", "12"},       .source = kYardPound},
        {.units = {"stone", "edPound", "edOunce", "Eddram"}, .counts = {"14", "16", "16"},       .source = kYardPound},
        {.units = {"tai-jin", "tai-liang"}, .counts = {"16"}, .source = kTaiwan},
        {.units = {"catty", "tael"},        .counts = {"16"}, .source = kHongKong},
        {.units = {"chek", "tsun"},         .counts = {"10"}, .source = kHongKong},
    };
    // The counts repeat ratios that the conversion steps also hold, and nothing here checks one
    // against the other, so both have to be kept in agreement. For 担, 100 × 10 = 1000 两 at 50 g
    // each is 50000 g, the same as the 50 kg of its own row. For 里, 150 × 10 × 10 × 10 × 10 =
    // 1500000 厘, which divided by 3000 is 500 m. For the stone, 14 × 16 = 224 ounces and 224 × 16
    // = 3584 drams. A changed factor in definedUnits() or on a page calls for the same sums again.
    return rows;
}
// Each row pairs a prefix symbol with its power of ten, not with the factor itself; 10^30 would
// not fit in a 64-bit integer. A negative power stands for a division, so h before Pa means 100 Pa
// and m before bar means a thousandth of a bar, the same 100 Pa that edHb has as its factor.
// Letter case carries meaning and must survive until the lookup: M is 6 but m is −3, P is 15 but p
// is −12, and Y, Z, R and Q likewise differ from y, z, r and q.
const std::vector<Prefix>& siPrefixes() {
    // The micro prefix has three rows with the same power: the micro sign, the Greek letter mu and
    // a plain u. The first two look alike but are different characters, so neither is a duplicate
    // to be removed. "d" is also the beginning of "da", which means that matching the start of a
    // word is not enough; what remains has to be a known symbol as well. In "dag", taking "d"
    // leaves "ag", which is no listed unit, while taking "da" leaves "g". The fields are filled by
    // position, so symbol and power must stay in this order.
    static const std::vector<Prefix> rows{
        {"Q", 30},  {"R", 27},  {"Y", 24},  {"Z", 21},  {"E", 18},  {"P", 15},  {"T", 12},
        {"G", 9},   {"M", 6},   {"k", 3},   {"h", 2},   {"da", 1},  {"d", -1},  {"c", -2},
        {"m", -3},  {"µ", -6},  {"μ", -6},  {"u", -6},  {"n", -9},  {"p", -12}, {"f", -15},
        {"a", -18}, {"z", -21}, {"y", -24}, {"r", -27}, {"q", -30},
    };
    // No row has the power 0, so a unit written without a prefix finds nothing here and has to be
    // matched through the other tables. Kilo is listed as a small k alone, since a capital K is
    // already a word for the kelvin in definedUnits(). Some symbols are both prefix and unit: m is
    // milli and also the metre, T is tera and also the tesla. "mm" and "mT" are therefore split by
    // position, with the prefix in front and the unit behind. Apart from the repeated micro rows,
    // the powers fall steadily from 30 to −30.
    return rows;
}

// The units people write with a prefix. The tonne, the minute, hour and day and the older CGS
// units take none here: "ft", "pt" and "Gs" already name other units.
const std::vector<PrefixedUnit>& prefixedUnits() {
    // The box gives what one unprefixed unit means, and the prefix scales that. Bq therefore
    // points to the defined unit becquerel and not to the field edBq, which counts in steps of
    // 10^10: 5 MBq is 5000000 Bq, which the becquerel row divides down to 0.0005 in the field.
    // Pointing straight at edBq would make the result 10^10 times too large. Mass starts from the
    // gram, not the SI base unit, because the prefixes attach to g: kg is k and g, or 1000 g. The
    // litre has two rows, for L and l, so mL and ml both resolve.
    static const std::vector<PrefixedUnit> rows{
        {.symbol = "m",   .box = "edM",       .source = kSI},
        {.symbol = "s",   .box = "edSec",     .source = kSI},
        {.symbol = "g",   .box = "edG",       .source = kSI},
        {.symbol = "L",   .box = "edL",       .source = kSI},
        {.symbol = "l",   .box = "edL",       .source = kSI},
        {.symbol = "Pa",  .box = "edPa",      .source = kSI},
        {.symbol = "bar", .box = "edBa",      .source = kSI},
        {.symbol = "T",   .box = "edTsl",     .source = kSI},
        {.symbol = "lx",  .box = "edLx",      .source = kSI},
        {.symbol = "Bq",  .box = "becquerel", .source = kSI},
        {.symbol = "Gy",  .box = "edGy",      .source = kSI},
        {.symbol = "Sv",  .box = "edSv",      .source = kSI},
        {.symbol = "tex", .box = "edTex",     .source = kTextile}, // the decitex of yarns
        {.symbol = "Ci",  .box = "edCi",      .source = kRadiation},
        {.symbol = "rem", .box = "edRem",     .source = kSI},
    };
    // Some combinations are also spelled out in other tables, and the two routes have to give the
    // same value: ms is a word of the millisecond row, dividing by 1000, and also m before s, with
    // power −3. "Gs" can be split into G and s too, although it is the gauss's own symbol on its
    // page, so a caller has to choose between the readings. For a unit that is not a hub the page
    // steps follow the prefix: 100 mrem is 0.1 rem, then 0.001 Sv, and 167 dtex is 16.7 tex, then
    // about 150.3 denier.
    return rows;
}
// clang-format on

} // namespace hdb::pages
