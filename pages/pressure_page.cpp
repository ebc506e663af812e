// The pressure page: the pascal and the older units of pressure, through the pascal.
// Every constant is the number of pascals in one unit of its field.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& pressurePage() {
    static const Page page{
        .sheet = "TabSheet9",
        .caption = "压强",
        .englishCaption = "pressure",
        .groups = {{
            .hub = "edPa",
            .base = "Pa",
            .fields = {
                {.name = "edPa",     .at = {32, 24},  .caption = {.caption = "帕 ＝", .at = {108, 28}}, .symbol = "Pa", .pinyin = "pa", .sizeSource = kSI},
                {.name = "edBa",     .at = {145, 24}, .caption = {.caption = "巴       =", .at = {229, 28}}, .symbol = "bar", .pinyin = "ba",   .toHub = {mul("100000")},  .fromHub = {div("100000")}, .size = {mul("100000")}, .sizeSource = kSI},
                {.name = "edHb",     .at = {294, 24}, .caption = {.caption = "毫巴  ＝", .at = {372, 28}}, .symbol = "mbar", .pinyin = "hao ba",     .toHub = {mul("100")},     .fromHub = {div("100")}, .size = {mul("100")}, .sizeSource = kSI},
                {.name = "edTuo",    .at = {446, 24}, .caption = {.caption = "托  ＝", .at = {524, 28}}, .symbol = "Torr", .pinyin = "tuo",       .toHub = {mul("133.329")}, .fromHub = {div("133.329")}, .size = {mul("101325"), div("760")}, .sizeSource = kAtmosphere},
                {.name = "edStddqy", .at = {146, 54}, .caption = {.caption = "标准大气压＝", .at = {224, 58}}, .symbol = "atm", .pinyin = "biao zhun da qi ya", .toHub = {mul("101325")},  .fromHub = {div("101325")}, .size = {mul("101325")}, .sizeSource = kAtmosphere},
                {.name = "edGcdqy",  .at = {295, 54}, .caption = {.caption = "工程大气压＝", .at = {373, 58}}, .symbol = "at", .pinyin = "gong cheng da qi ya", .toHub = {mul("98066.5")}, .fromHub = {div("98066.5")}, .size = {mul("98066.5")}, .sizeSource = kAtmosphere},
                {.name = "edHmgz",   .at = {447, 54}, .caption = {.caption = "毫米汞柱", .at = {525, 58}}, .symbol = "mmHg", .pinyin = "hao mi gong zhu",     .toHub = {mul("133.322")}, .fromHub = {div("133.322")}, .size = {mul("133.322387415")}, .sizeSource = kMercury},
            },
        }},
        .labels = {
            // leads the second row on from the first
            {.caption = "   ＝", .at = {111, 58}},
            {.name = "Label165", .caption = "英文单位符号: 帕斯卡(Pa )、巴(bar)、毫巴(mbar)、托(Torr)、标准大气压(atm)、工程大气压(at)、毫米汞柱(mmHg)。", .at = {24, 288}, .width = 642},
        },
    };
    return page;
}
// clang-format on

} // namespace hdb::pages
