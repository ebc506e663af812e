// The temperature page: Celsius, Fahrenheit and Reaumur by their linear rules, through Celsius.
// The one page whose rules add a constant, so 0 need not give 0 and results can be negative.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& temperaturePage() {
    static const Page page{
        .sheet = "TabSheet8",
        .caption = "温度",
        .englishCaption = "temperature",
        .groups = {{
            .hub = "edSS",
            .base = "°C",
            .fields = {
                {.name = "edSS", .at = {32, 24},  .caption = {.name = "Label100", .caption = "摄氏度 ＝", .at = {107, 28}}, .symbol = "°C", .pinyin = "she shi du", .sizeSource = kTemperature},
                // evaluated left to right, each step rounded: (F - 32) / 9 * 5 and C / 5 * 9 + 32
                {.name = "edHS", .at = {161, 24}, .caption = {.name = "Label101", .caption = "华氏度＝ ", .at = {237, 28}}, .symbol = "°F", .pinyin = "hua shi du", .toHub = {sub("32"), div("9"), mul("5")}, .fromHub = {div("5"), mul("9"), add("32")}, .size = {sub("32"), div("9"), mul("5")}, .sizeSource = kTemperature},
                {.name = "edLs", .at = {302, 24}, .caption = {.name = "Label102", .caption = "列氏度", .at = {380, 28}}, .symbol = "°R", .pinyin = "lie shi du",    .toHub = {mul("1.25")},                  .fromHub = {div("1.25")}, .size = {mul("1.25")}, .sizeSource = kTemperature},
            },
        }},
        .labels = {
            {.name = "Label161", .caption = "英文单位符号: 开尔文(K )、摄氏度( C)、华氏度( F)、列氏度( R)。", .at = {24, 288}},
            // raised zeros standing for the degree signs, over the blanks in front of C, F and R
            {.name = "Label162", .caption = "0", .at = {223, 285}, .font = LabelFont::exponent, .spokenAs = "°"},
            {.name = "Label163", .caption = "0", .at = {295, 284}, .font = LabelFont::exponent, .spokenAs = "°"},
            {.name = "Label164", .caption = "0", .at = {367, 285}, .font = LabelFont::exponent, .spokenAs = "°"},
        },
    };
    return page;
}
// clang-format on

} // namespace hdb::pages
