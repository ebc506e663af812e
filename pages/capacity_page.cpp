// The capacity page: the litre, the market litre and the imperial measures, through the litre.
// The gill's constant is litres per gill; every other constant is units per litre.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& capacityPage() {
    // Most constants count units per litre, so toHub divides: 2 gallons are 2 / 0.22, about 9.0909
    // L, where .size gives 2 × 4.54609 = 9.09218 L. The imperial constants follow from the
    // gallon's: 0.22 × 4 = 0.88 quarts, × 8 = 1.76 pints, × 160 = 35.2 fluid ounces, / 2 = 0.11
    // pecks and / 8 = 0.0275 bushels to the litre. Changing one alone would break these ratios
    // between the boxes.
    static const Page page{
        .sheet = "TabSheet5",
        .caption = "容积",
        .englishCaption = "capacity",
        .groups = {{
            .hub = "edL",
            .base = "L",
            .fields = {
                {.name = "edL",      .at = {32, 24},  .caption = {.caption = "公升 ＝ ", .at = {107, 28}}, .symbol = "L", .pinyin = "gong sheng", .sizeSource = kSI},
                {.name = "edml",     .at = {161, 24}, .caption = {.caption = "毫升 ＝ ", .at = {237, 28}}, .symbol = "ml", .pinyin = "hao sheng", .toHub = {div("1000")},   .fromHub = {mul("1000")}, .size = {div("1000")}, .sizeSource = kSI},
                {.name = "edcl",     .at = {302, 24}, .caption = {.caption = "厘升 ＝ ", .at = {378, 28}}, .symbol = "cl", .pinyin = "li sheng", .toHub = {div("100")},    .fromHub = {mul("100")}, .size = {div("100")}, .sizeSource = kSI},
                {.name = "edDl",     .at = {443, 24}, .caption = {.caption = "分升 ", .at = {519, 28}}, .symbol = "dl", .pinyin = "fen sheng",    .toHub = {div("10")},     .fromHub = {mul("10")}, .size = {div("10")}, .sizeSource = kSI},
                // the market litre is the litre: a plain copy both ways
                {.name = "edSl",     .at = {569, 24}, .caption = {.caption = "市升", .at = {653, 28}}, .pinyin = "shi sheng", .sizeSource = kMarket},
                {.name = "edGallon", .at = {161, 72}, .caption = {.caption = "加仑 ", .at = {237, 76}}, .symbol = "Gallon", .pinyin = "jia lun",    .toHub = {div("0.22")},   .fromHub = {mul("0.22")}, .size = {mul("4.54609")}, .sizeSource = kImperial},
                {.name = "edPint",   .at = {302, 72}, .caption = {.caption = "品脱", .at = {378, 76}}, .symbol = "pt", .pinyin = "pin tuo",     .toHub = {div("1.76")},   .fromHub = {mul("1.76")}, .size = {mul("0.56826125")}, .sizeSource = kImperial},
                {.name = "edQuart",  .at = {443, 72}, .caption = {.caption = "夸脱", .at = {519, 76}}, .symbol = "qt", .pinyin = "kua tuo",     .toHub = {div("0.88")},   .fromHub = {mul("0.88")}, .size = {mul("1.1365225")}, .sizeSource = kImperial},
                {.name = "edPeck",   .at = {569, 72}, .caption = {.caption = "配克", .at = {645, 76}}, .symbol = "Peck", .pinyin = "pei ke",     .toHub = {div("0.11")},   .fromHub = {mul("0.11")}, .size = {mul("9.09218")}, .sizeSource = kImperial},
                {.name = "edBushel", .at = {161, 96}, .caption = {.caption = "蒲式耳", .at = {237, 100}}, .symbol = "Bushel", .pinyin = "pu shi er",  .toHub = {div("0.0275")}, .fromHub = {mul("0.0275")}, .size = {mul("36.36872")}, .sizeSource = kImperial},
                {.name = "edFoz",    .at = {301, 96}, .caption = {.caption = "液量盎司", .at = {377, 100}}, .symbol = "floz", .pinyin = "ye liang ang si", .toHub = {div("35.2")},   .fromHub = {mul("35.2")}, .size = {mul("0.0284130625")}, .sizeSource = kImperial},
                {.name = "edJe",     .at = {443, 96}, .caption = {.caption = "及耳", .at = {519, 100}}, .symbol = "gi", .pinyin = "ji er",    .toHub = {mul("0.14207")}, .fromHub = {div("0.14207")}, .size = {mul("0.1420653125")}, .sizeSource = kImperial},
            },
        }},
        .labels = {
            // the decilitre's caption has no "＝": this connector leads on to the market litre
            {.caption = " ＝ ", .at = {550, 28}},
            {.caption = "英制:", .at = {141, 52}},
            {.caption = "英文单位符号: 升(L )、分升(dl )、厘升(cl )、毫升(ml )、加仑(Gallon )、品脱(pt)、夸脱(qt)、配克(Peck)、蒲式耳((Bushel)。", .at = {24, 272}},
            {.caption = "及耳(gi )、英液盎司(floz)。", .at = {108, 295}},
        },
    };
    // The gill's constant is rounded by itself: 4 gills are 4 × 0.14207 = 0.56828 L, which × 1.76
    // shows as 1.0001728 pints, whereas by .size four gills are exactly one pint, 0.56826125 L.
    // Captions stand four units below the top of their fields, and rows are 24 apart; the heading
    // "英制:" at 52 takes the place of a row at 48, so the imperial fields start at 72. The table is
    // built on the first call; a literal that does not parse throws there, and the next call tries
    // again.
    return page;
}
// clang-format on

} // namespace hdb::pages
