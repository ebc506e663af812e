// The length page: metric, nautical, British/US and market units, through the metre.
// The nautical mile, mile, inch and yard keep one constant per direction, not inverses.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& lengthPage() {
    // Built once, on the first call. The hub edM has no rules, because its value already is in
    // metres, and no size, because the metre is also the base. In the other rows toHub and fromHub
    // serve the boxes and size the true-size answers, so they may differ: a mile is 1609 m through
    // toHub but 1609.344 m through size. Paired constants need not cancel either: 1 nautical mile
    // gives 1852 m, and 1852 * 0.00054 gives 1.00008 back. With no writeOrder here, planFor takes
    // the order of the rows, so moving a row changes both tab order and write order.
    static const Page page{
        .sheet = "TabSheet2",
        .caption = "长度",
        .englishCaption = "length",
        .groups = {{
            .hub = "edM",
            .base = "m",
            .fields = {
                {.name = "edM",     .at = {32, 24},   .caption = {.name = "Label10", .caption = "米 ＝ ", .at = {107, 28}}, .symbol = "m", .pinyin = "mi", .sizeSource = kSI},
                {.name = "edMM",    .at = {137, 24},  .caption = {.name = "Label11", .caption = "毫米 ＝ ", .at = {213, 28}}, .symbol = "mm", .pinyin = "hao mi", .toHub = {div("1000")},          .fromHub = {mul("1000")}, .size = {div("1000")}, .sizeSource = kSI},
                {.name = "edCm",    .at = {254, 24},  .caption = {.name = "Label12", .caption = "厘米 ＝ ", .at = {330, 28}}, .symbol = "cm", .pinyin = "li mi", .toHub = {div("100")},           .fromHub = {mul("100")}, .size = {div("100")}, .sizeSource = kSI},
                {.name = "EdDm",    .at = {371, 24},  .caption = {.name = "Label13", .caption = "分米 ＝ ", .at = {447, 28}}, .symbol = "dm", .pinyin = "fen mi", .toHub = {div("10")},            .fromHub = {mul("10")}, .size = {div("10")}, .sizeSource = kSI},
                {.name = "EdKm",    .at = {491, 24},  .caption = {.name = "Label14", .caption = "公里", .at = {571, 28}}, .symbol = "km", .pinyin = "gong li",     .toHub = {mul("1000")},          .fromHub = {div("1000")}, .size = {mul("1000")}, .sizeSource = kSI},
                {.name = "EdSm",    .at = {137, 48},  .caption = {.name = "Label15", .caption = "海里 ＝", .at = {213, 52}}, .symbol = "n Mile", .pinyin = "hai li",  .toHub = {mul("1852")},          .fromHub = {mul("0.00054")}, .size = {mul("1852")}, .sizeSource = kNauticalMile},
                {.name = "edMile",  .at = {254, 48},  .caption = {.name = "Label16", .caption = "英里 ＝ ", .at = {330, 52}}, .symbol = "mi", .pinyin = "ying li", .toHub = {mul("1609")},          .fromHub = {mul("0.000621")}, .size = {mul("1609.344")}, .sizeSource = kYardPound},
                {.name = "Edlm",    .at = {371, 48},  .caption = {.name = "Label17", .caption = "里 ", .at = {447, 52}}, .pinyin = "li",      .toHub = {mul("500")},           .fromHub = {div("500")}, .size = {mul("500")}, .sizeSource = kMarket},
                {.name = "edRul",   .at = {137, 72},  .caption = {.name = "Label21", .caption = "尺   ＝", .at = {213, 76}}, .pinyin = "chi",  .toHub = {div("3")},             .fromHub = {mul("3")}, .size = {div("3")}, .sizeSource = kMarket},
                {.name = "edFeet",  .at = {254, 72},  .caption = {.name = "Label23", .caption = "英尺", .at = {330, 76}}, .symbol = "ft", .pinyin = "ying chi",     .toHub = {div("3.281")},         .fromHub = {mul("3.281")}, .size = {mul("0.3048")}, .sizeSource = kYardPound},
                {.name = "edCun",   .at = {137, 96},  .caption = {.name = "Label24", .caption = "寸   ＝", .at = {213, 100}}, .pinyin = "cun", .toHub = {div("30")},            .fromHub = {mul("30")}, .size = {div("30")}, .sizeSource = kMarket},
                {.name = "edInch",  .at = {254, 96},  .caption = {.name = "Label25", .caption = "英寸 ＝", .at = {330, 100}}, .symbol = "in", .pinyin = "ying cun", .toHub = {mul("0.0254")},        .fromHub = {mul("39.37")}, .size = {mul("0.0254")}, .sizeSource = kYardPound},
                {.name = "edYard",  .at = {374, 96},  .caption = {.name = "Label26", .caption = "码", .at = {450, 100}}, .symbol = "yd", .pinyin = "ma",      .toHub = {mul("0.9144")},        .fromHub = {mul("1.0936")}, .size = {mul("0.9144")}, .sizeSource = kYardPound},
                // ten chi of a third of a metre each: times 10 before the division, so 3 丈 is 10 m exactly
                {.name = "edZhang", .at = {137, 120}, .caption = {.name = "Label28", .caption = "丈", .at = {213, 124}}, .pinyin = "zhang",      .toHub = {mul("10"), div("3")},  .fromHub = {mul("0.3")}, .size = {mul("10"), div("3")}, .sizeSource = kMarket},
            },
        }},
        .labels = {
            // rows 2 to 5 continue the metre's "米 ＝"
            {.name = "Label19", .caption = " ＝ ", .at = {118, 52}},
            {.name = "Label20", .caption = " ＝ ", .at = {118, 76}},
            {.name = "Label22", .caption = " ＝ ", .at = {118, 100}},
            {.name = "Label27", .caption = " ＝ ", .at = {118, 124}},
            // the three blanks after each "10" leave room for its exponent label
            {.name = "Label18", .caption = "1光年=94,605亿公里   1飞米（费密）=10   米    1埃＝10   米", .at = {27, 257}},
            {.name = "Label147", .caption = "-15", .at = {250, 253}, .font = LabelFont::exponent},
            {.name = "Label148", .caption = "-10", .at = {346, 253}, .font = LabelFont::exponent},
            {.name = "Label140", .caption = "英文单位符号: 米(m)、毫米(mm)、厘米(cm)、分米(dm)、公里(km)、海里(n Mile)、英里(mi)、英尺(ft)、英寸(in)、码(yd)。", .at = {24, 288}},
        },
    };
    // The exponent labels are tied to Label18 by position alone, so its caption, its blanks and
    // the three positions must change together. At 6 pixels for a half-width and 12 for a
    // full-width character, the blanks after the first "10" start 222 pixels into the note, and
    // "-15" stands at 250 - 27 = 223, over the first of them. The second run starts at 318, and
    // "-10" stands at 346 - 27 = 319. Both exponents are 4 pixels above the note's top, within the
    // 8 that notes.cpp accepts as the same line.
    return page;
}
// clang-format on

} // namespace hdb::pages
