// The volume page: cubic metric and market units and the cubic inch, through the cubic metre.
// Every pair of rules uses one constant both ways; the cubic cun and zhang carry their true sizes.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& volumePage() {
    static const Page page{
        .sheet = "TabSheet4",
        .caption = "体积",
        .englishCaption = "volume",
        .groups = {{
            .hub = "edM3",
            .base = "m³",
            .fields = {
                {.name = "edM3",     .at = {32, 24},  .caption = {.name = "Label50", .caption = "立方米 ＝ ", .at = {107, 28}}, .symbol = "m³", .pinyin = "li fang mi", .sizeSource = kSI},
                {.name = "edMm3",    .at = {161, 24}, .caption = {.name = "Label51", .caption = "立方毫米 ＝ ", .at = {237, 28}}, .symbol = "mm³", .pinyin = "li fang hao mi", .toHub = {div("1000000000")},   .fromHub = {mul("1000000000")}, .size = {div("1000000000")}, .sizeSource = kSI},
                {.name = "edCm3",    .at = {302, 24}, .caption = {.name = "Label52", .caption = "立方厘米 ＝ ", .at = {378, 28}}, .symbol = "cm³", .pinyin = "li fang li mi", .toHub = {div("1000000")},      .fromHub = {mul("1000000")}, .size = {div("1000000")}, .sizeSource = kSI},
                {.name = "edDm3",    .at = {443, 24}, .caption = {.name = "Label53", .caption = "立方分米 ", .at = {519, 28}}, .symbol = "dm³", .pinyin = "li fang fen mi",    .toHub = {div("1000")},         .fromHub = {mul("1000")}, .size = {div("1000")}, .sizeSource = kSI},
                // 30 寸 and 0.3 丈 to the metre, cubed
                {.name = "edCun3",   .at = {161, 48}, .caption = {.name = "Label55", .caption = "立方寸 ＝", .at = {237, 52}}, .pinyin = "li fang cun",    .toHub = {div("27000")},        .fromHub = {mul("27000")}, .size = {div("27000")}, .sizeSource = kMarket},
                {.name = "edInch3",  .at = {302, 48}, .caption = {.name = "Label56", .caption = "立方英寸 ＝ ", .at = {378, 52}}, .pinyin = "li fang ying cun", .toHub = {div("60975.609756")}, .fromHub = {mul("60975.609756")}, .size = {mul("0.000016387064")}, .sizeSource = kYardPound},
                {.name = "edZhang3", .at = {443, 48}, .caption = {.name = "Label57", .caption = "立方丈 ", .at = {519, 52}}, .pinyin = "li fang zhang",      .toHub = {div("0.027")},        .fromHub = {mul("0.027")}, .size = {div("0.027")}, .sizeSource = kMarket},
            },
        }},
        .labels = {
            // row 2 continues the cubic metre's "立方米 ＝"
            {.name = "Label58", .caption = " ＝ ", .at = {142, 52}},
            // each "3" sits in the blank after its symbol
            {.name = "Label156", .caption = "英文单位符号: 立方米(m )、立方毫米(mm )、立方厘米(cm )、立方分米(dm )、立方公里(km )。", .at = {24, 280}},
            {.name = "Label151", .caption = "3", .at = {155, 275}, .font = LabelFont::exponent},
            {.name = "Label152", .caption = "3", .at = {246, 279}, .font = LabelFont::exponent},
            {.name = "Label153", .caption = "3", .at = {336, 275}, .font = LabelFont::exponent},
            {.name = "Label154", .caption = "3", .at = {427, 276}, .font = LabelFont::exponent},
            {.name = "Label155", .caption = "3", .at = {517, 277}, .font = LabelFont::exponent},
        },
    };
    return page;
}
// clang-format on

} // namespace hdb::pages
