// The area page: seventeen units of area, through the square metre.
// The 亩, acre, are and square yard carry their true sizes; the square foot keeps two constants.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& areaPage() {
    // Each field's toHub takes its value to square metres and fromHub brings it back: 3 亩 is 3 /
    // 0.0015 = 2000 m², and 2000 × 0.0015 is 3 again. The hub edM2 has no rules, and an empty rule
    // is a plain copy. A constant that counts units per square metre is divided by in toHub; one
    // that gives square metres per unit, such as the acre's, is multiplied by. The square foot's
    // two constants differ in the last digit, so 1 m² shows 10.764961 while 10.76496 square feet
    // make exactly 1 m².
    static const Page page{
        .sheet = "TabSheet3",
        .caption = "面积",
        .englishCaption = "area",
        .groups = {{
            .hub = "edM2",
            .base = "m²",
            .fields = {
                {.name = "edM2",     .at = {32, 24},   .caption = {.caption = "平方米 ＝ ", .at = {107, 28}}, .symbol = "m²", .pinyin = "ping fang mi", .sizeSource = kSI},
                {.name = "edMm2",    .at = {161, 24},  .caption = {.caption = "平方毫米 ＝ ", .at = {237, 28}}, .symbol = "mm²", .pinyin = "ping fang hao mi", .toHub = {div("1000000")},        .fromHub = {mul("1000000")}, .size = {div("1000000")}, .sizeSource = kSI},
                {.name = "edCm2",    .at = {302, 24},  .caption = {.caption = "平方厘米 ＝ ", .at = {378, 28}}, .symbol = "cm²", .pinyin = "ping fang li mi", .toHub = {div("10000")},          .fromHub = {mul("10000")}, .size = {div("10000")}, .sizeSource = kSI},
                {.name = "edDm2",    .at = {443, 24},  .caption = {.caption = "平方分米 ＝ ", .at = {519, 28}}, .symbol = "dm²", .pinyin = "ping fang fen mi", .toHub = {div("100")},            .fromHub = {mul("100")}, .size = {div("100")}, .sizeSource = kSI},
                {.name = "edKm2",    .at = {587, 24},  .caption = {.caption = "平方公里", .at = {667, 28}}, .symbol = "km²", .pinyin = "ping fang gong li",     .toHub = {mul("1000000")},        .fromHub = {div("1000000")}, .size = {mul("1000000")}, .sizeSource = kSI},
                {.name = "edSm2",    .at = {161, 48},  .caption = {.caption = "平方海里 ＝", .at = {237, 52}}, .pinyin = "ping fang hai li",  .toHub = {div("0.0000002916")},   .fromHub = {mul("0.0000002916")}, .size = {mul("3429904")}, .sizeSource = kNauticalMile},
                {.name = "edMile2",  .at = {302, 48},  .caption = {.caption = "平方英里 ＝ ", .at = {378, 52}}, .pinyin = "ping fang ying li", .toHub = {div("0.000000385641")}, .fromHub = {mul("0.000000385641")}, .size = {mul("2589988.110336")}, .sizeSource = kYardPound},
                {.name = "EdHt2",    .at = {443, 48},  .caption = {.caption = "公顷     ＝", .at = {519, 52}}, .symbol = "ha", .pinyin = "gong qing",  .toHub = {mul("10000")},          .fromHub = {div("10000")}, .size = {mul("10000")}, .sizeSource = kSI},
                {.name = "EdChi2",   .at = {161, 72},  .caption = {.caption = "平方尺   ＝", .at = {237, 76}}, .pinyin = "ping fang chi",  .toHub = {div("9")},              .fromHub = {mul("9")}, .size = {div("9")}, .sizeSource = kMarket},
                {.name = "EdFeet2",  .at = {302, 72},  .caption = {.caption = "平方英尺 ＝", .at = {378, 76}}, .pinyin = "ping fang ying chi",  .toHub = {div("10.76496")},       .fromHub = {mul("10.764961")}, .size = {mul("0.09290304")}, .sizeSource = kYardPound},
                {.name = "edCun2",   .at = {161, 96},  .caption = {.caption = "平方寸   ＝", .at = {237, 100}}, .pinyin = "ping fang cun", .toHub = {div("900")},            .fromHub = {mul("900")}, .size = {div("900")}, .sizeSource = kMarket},
                {.name = "edInch2",  .at = {302, 96},  .caption = {.caption = "平方英寸 ＝", .at = {378, 100}}, .pinyin = "ping fang ying cun", .toHub = {div("1549.9969")},      .fromHub = {mul("1549.9969")}, .size = {mul("0.00064516")}, .sizeSource = kYardPound},
                // 1 square yard is 0.83612736 m² exactly
                {.name = "edYard2",  .at = {443, 96},  .caption = {.caption = "平方码", .at = {519, 100}}, .pinyin = "ping fang ma",      .toHub = {mul("0.83612736")},     .fromHub = {div("0.83612736")}, .size = {mul("0.83612736")}, .sizeSource = kYardPound},
                {.name = "edZhang2", .at = {161, 120}, .caption = {.caption = "平方丈", .at = {237, 124}}, .pinyin = "ping fang zhang",      .toHub = {div("0.09")},           .fromHub = {mul("0.09")}, .size = {div("0.09")}, .sizeSource = kMarket},
                // the last three in tab order stand at the ends of rows 2 and 3
                // 1 亩 is 10000/15 m²: 0.0015 亩 to the square metre
                {.name = "edMu2",    .at = {587, 48},  .caption = {.caption = "亩", .at = {666, 52}}, .pinyin = "mu",           .toHub = {div("0.0015")},         .fromHub = {mul("0.0015")}, .size = {div("0.0015")}, .sizeSource = kMarket},
                {.name = "EdAcre2",  .at = {443, 72},  .caption = {.caption = "英亩     ＝", .at = {519, 76}}, .pinyin = "ying mu",  .toHub = {mul("4046.8564224")},   .fromHub = {div("4046.8564224")}, .size = {mul("4046.8564224")}, .sizeSource = kYardPound},
                {.name = "EdGm2",    .at = {587, 72},  .caption = {.caption = "公亩", .at = {663, 76}}, .symbol = "a", .pinyin = "gong mu",         .toHub = {mul("100")},            .fromHub = {div("100")}, .size = {mul("100")}, .sizeSource = kSI},
            },
            // row by row, left to right: the 亩 after the hectare, the acre and the are after the square foot
            .writeOrder = {"edMm2", "edCm2", "edDm2", "edKm2", "edSm2", "edMile2", "EdHt2", "edMu2",
                           "EdChi2", "EdFeet2", "EdAcre2", "EdGm2", "edCun2", "edInch2", "edYard2", "edZhang2"},
        }},
        .labels = {
            // rows 2 to 5 continue the square metre's "平方米 ＝"
            {.caption = " ＝ ", .at = {142, 52}},
            {.caption = " ＝ ", .at = {142, 76}},
            {.caption = " ＝ ", .at = {142, 100}},
            {.caption = " ＝ ", .at = {142, 124}},
            // the barn has no field; its exponent sits in the three blanks after "10"
            {.name = "Label149", .caption = "1靶恩＝10   平方米", .at = {27, 257}, .width = 108},
            {.name = "Label150", .caption = "-28", .at = {82, 253}, .font = LabelFont::exponent, .width = 15, .height = 9},
            // each "2" sits in the blank after its symbol
            {.name = "Label141", .caption = "英文单位符号: 平方米(m )、平方毫米(mm )、平方厘米(cm )、平方分米(dm )、平方公里(km )、公顷(ha)、公亩(a)。", .at = {24, 280}, .width = 630},
            {.name = "Label142", .caption = "2", .at = {155, 277}, .font = LabelFont::exponent, .width = 5, .height = 9},
            {.name = "Label143", .caption = "2", .at = {246, 279}, .font = LabelFont::exponent, .width = 5, .height = 9},
            {.name = "Label144", .caption = "2", .at = {336, 275}, .font = LabelFont::exponent, .width = 5, .height = 9},
            {.name = "Label145", .caption = "2", .at = {427, 276}, .font = LabelFont::exponent, .width = 5, .height = 9},
            {.name = "Label146", .caption = "2", .at = {517, 277}, .font = LabelFont::exponent, .width = 5, .height = 9},
        },
    };
    // The .size rules stand apart from toHub and may give another value: a square nautical mile is
    // 3429904 m² (1852 × 1852) by size, but about 3429355 m² by toHub, so changing one does not
    // change the other. The market units hang together: 900 / 9 = 100 square 寸 to the square 尺,
    // and 0.09 / 0.0015 = 60 square 丈 to the 亩. .writeOrder names the sixteen fields other than
    // the hub, spelled as in .fields with their mixed "ed" and "Ed"; a field added above needs its
    // place there too.
    return page;
}
// clang-format on

} // namespace hdb::pages
