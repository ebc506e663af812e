// The length page: metric, nautical, British/US and market units, through the metre.
// The nautical mile, mile, inch and yard keep one constant per direction, not inverses.
#include "pages.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& lengthPage() {
    static const Page page{
        .sheet = "TabSheet2",
        .caption = "长度",
        .groups = {{
            .handler = "edMKeyUp",
            .hub = "edM",
            .fields = {
                {.name = "edM",     .at = {32, 24},   .caption = {"Label10", "米 ＝ ", {107, 28}}, .symbol = "m"},
                {.name = "edMM",    .at = {137, 24},  .caption = {"Label11", "毫米 ＝ ", {213, 28}}, .symbol = "mm", .toHub = {div("1000")},          .fromHub = {mul("1000")}},
                {.name = "edCm",    .at = {254, 24},  .caption = {"Label12", "厘米 ＝ ", {330, 28}}, .symbol = "cm", .toHub = {div("100")},           .fromHub = {mul("100")}},
                {.name = "EdDm",    .at = {371, 24},  .caption = {"Label13", "分米 ＝ ", {447, 28}}, .symbol = "dm", .toHub = {div("10")},            .fromHub = {mul("10")}},
                {.name = "EdKm",    .at = {491, 24},  .caption = {"Label14", "公里", {571, 28}}, .symbol = "km",     .toHub = {mul("1000")},          .fromHub = {div("1000")}},
                {.name = "EdSm",    .at = {137, 48},  .caption = {"Label15", "海里 ＝", {213, 52}}, .symbol = "n Mile",  .toHub = {mul("1852")},          .fromHub = {mul("0.00054")}},
                {.name = "edMile",  .at = {254, 48},  .caption = {"Label16", "英里 ＝ ", {330, 52}}, .symbol = "mi", .toHub = {mul("1609")},          .fromHub = {mul("0.000621")}},
                {.name = "Edlm",    .at = {371, 48},  .caption = {"Label17", "里 ", {447, 52}},      .toHub = {mul("500")},           .fromHub = {div("500")}},
                {.name = "edRul",   .at = {137, 72},  .caption = {"Label21", "尺   ＝", {213, 76}},  .toHub = {div("3")},             .fromHub = {mul("3")}},
                {.name = "edFeet",  .at = {254, 72},  .caption = {"Label23", "英尺", {330, 76}}, .symbol = "ft",     .toHub = {div("3.281")},         .fromHub = {mul("3.281")}},
                {.name = "edCun",   .at = {137, 96},  .caption = {"Label24", "寸   ＝", {213, 100}}, .toHub = {div("30")},            .fromHub = {mul("30")}},
                {.name = "edInch",  .at = {254, 96},  .caption = {"Label25", "英寸 ＝", {330, 100}}, .symbol = "in", .toHub = {mul("0.0254")},        .fromHub = {mul("39.37")}},
                {.name = "edYard",  .at = {374, 96},  .caption = {"Label26", "码", {450, 100}}, .symbol = "yd",      .toHub = {mul("0.9144")},        .fromHub = {mul("1.0936")}},
                // ten chi of a third of a metre each: times 10 before the division, so 3 丈 is 10 m exactly
                {.name = "edZhang", .at = {137, 120}, .caption = {"Label28", "丈", {213, 124}},      .toHub = {mul("10"), div("3")},  .fromHub = {mul("0.3")}},
            },
        }},
        .labels = {
            // rows 2 to 5 continue the metre's "米 ＝"
            {"Label19", " ＝ ", {118, 52}},
            {"Label20", " ＝ ", {118, 76}},
            {"Label22", " ＝ ", {118, 100}},
            {"Label27", " ＝ ", {118, 124}},
            // the three blanks after each "10" leave room for its exponent label
            {"Label18", "1光年=94,605亿公里   1飞米（费密）=10   米    1埃＝10   米", {27, 257}},
            {.name = "Label147", .caption = "-15", .at = {250, 253}, .font = LabelFont::exponent},
            {.name = "Label148", .caption = "-10", .at = {346, 253}, .font = LabelFont::exponent},
            {"Label140", "英文单位符号: 米(m)、毫米(mm)、厘米(cm)、分米(dm)、公里(km)、海里(n Mile)、英里(mi)、英尺(ft)、英寸(in)、码(yd)。", {24, 288}},
        },
    };
    return page;
}
// clang-format on

} // namespace hdb::pages
