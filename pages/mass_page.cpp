// The mass page: metric, market and British/US units, through the gram.
// The kilogram's, the tonne's, the jin's and the grain's constants are grams per unit; every
// other constant is units per gram.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& massPage() {
    static const Page page{
        .sheet = "TabSheet6",
        .caption = "质量",
        .englishCaption = "mass",
        .groups = {{
            .hub = "edG",
            .base = "kg",
            .fields = {
                {.name = "edG",     .at = {32, 24},  .caption = {.caption = "克 ＝ ", .at = {107, 28}}, .symbol = "g", .pinyin = "ke", .size = {div("1000")}, .sizeSource = kSI},
                {.name = "edMg",    .at = {161, 24}, .caption = {.caption = "毫克＝ ", .at = {237, 28}}, .pinyin = "hao ke",       .toHub = {div("1000")},         .fromHub = {mul("1000")}, .size = {div("1000000")}, .sizeSource = kSI},
                {.name = "edKg",    .at = {302, 24}, .caption = {.caption = "千克(公斤) ＝", .at = {378, 28}}, .symbol = "kg", .pinyin = "qian ke", .toHub = {mul("1000")},         .fromHub = {div("1000")}, .sizeSource = kSI},
                {.name = "EdJin",   .at = {161, 48}, .caption = {.caption = "市斤 ＝", .at = {237, 52}}, .pinyin = "shi jin",       .toHub = {mul("500")},          .fromHub = {div("500")}, .size = {mul("0.5")}, .sizeSource = kMarket},
                {.name = "edPound", .at = {302, 48}, .caption = {.caption = "英磅 ＝ ", .at = {378, 52}}, .symbol = "lb", .pinyin = "ying bang",      .toHub = {div("0.002205")},     .fromHub = {mul("0.002205")}, .size = {mul("0.45359237")}, .sizeSource = kYardPound},
                {.name = "Eddram",  .at = {463, 48}, .caption = {.caption = "打兰", .at = {539, 52}}, .symbol = "dr", .pinyin = "da lan",          .toHub = {div("0.564")},        .fromHub = {mul("0.564")}, .size = {mul("0.0017718451953125")}, .sizeSource = kAvoirdupois},
                {.name = "edOunce", .at = {161, 72}, .caption = {.caption = "盎司 ＝", .at = {237, 76}}, .symbol = "oz", .pinyin = "ang si",       .toHub = {div("0.03527")},      .fromHub = {mul("0.03527")}, .size = {mul("0.028349523125")}, .sizeSource = kAvoirdupois},
                {.name = "edGrain", .at = {302, 72}, .caption = {.caption = "谷 ＝ ", .at = {378, 76}}, .pinyin = "gu",        .toHub = {mul("0.06479891")},   .fromHub = {div("0.06479891")}, .size = {mul("0.00006479891")}, .sizeSource = kAvoirdupois},
                {.name = "edLton",  .at = {463, 72}, .caption = {.caption = "长吨(英吨)", .at = {539, 76}}, .symbol = "ton", .pinyin = "chang dun",    .toHub = {div("0.000000984")},  .fromHub = {mul("0.000000984")}, .size = {mul("1016.0469088")}, .sizeSource = kAvoirdupois},
                {.name = "edSton",  .at = {161, 96}, .caption = {.caption = "短吨(美吨) ", .at = {237, 100}}, .symbol = "sh ton", .pinyin = "duan dun",  .toHub = {div("0.0000011023")}, .fromHub = {mul("0.0000011023")}, .size = {mul("907.18474")}, .sizeSource = kAvoirdupois},
                // the tonne ends the first row but comes last in the tab order
                {.name = "edTon",   .at = {463, 24}, .caption = {.caption = "吨", .at = {543, 28}}, .symbol = "t", .pinyin = "dun",            .toHub = {mul("1000000")},      .fromHub = {div("1000000")}, .size = {mul("1000")}, .sizeSource = kSI},
            },
            // the rows of the page: the tonne third, after the kilogram
            .writeOrder = {"edMg", "edKg", "edTon", "EdJin", "edPound", "Eddram", "edOunce", "edGrain", "edLton", "edSton"},
        }},
        .labels = {
            {.caption = " ＝ ", .at = {142, 52}},
            {.caption = " ＝ ", .at = {142, 76}},
            {.caption = "英文单位符号: 千克(kg )、克(g )、吨(t )、磅(lb )、打兰(dr )、盎司(oz)、长吨(ton)、短吨(sh ton)。", .at = {24, 288}},
        },
    };
    return page;
}
// clang-format on

} // namespace hdb::pages
