// The speed page: metres per second, kilometres per hour and knots, through metres per second.
// The two constants are decimal literals, not the fractions 5/18 and 1852/3600 they stand for.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& speedPage() {
    static const Page page{
        .sheet = "TabSheet7",
        .caption = "速度",
        .englishCaption = "speed",
        .groups = {{
            .hub = "edms",
            .base = "m/s",
            .fields = {
                {.name = "edms",  .at = {32, 24},  .caption = {.name = "Label97", .caption = "米/秒 ＝ ", .at = {107, 28}}, .symbol = "m/s", .pinyin = "mi miao", .sizeSource = kSI},
                {.name = "edKmh", .at = {161, 24}, .caption = {.name = "Label98", .caption = "千米/小时＝ ", .at = {237, 28}}, .symbol = "km/hr", .pinyin = "qian mi xiao shi", .toHub = {mul("0.2777777777778")}, .fromHub = {div("0.2777777777778")}, .size = {div("3.6")}, .sizeSource = kSI},
                {.name = "edJie", .at = {302, 24}, .caption = {.name = "Label99", .caption = "节", .at = {380, 28}}, .symbol = "kn", .pinyin = "jie",          .toHub = {mul("0.5144444444444")}, .fromHub = {div("0.5144444444444")}, .size = {mul("1852"), div("3600")}, .sizeSource = kNauticalMile},
            },
        }},
        .labels = {
            {.name = "Label160", .caption = "英文单位符号: 米每秒(m/s )、千米每小时(km/hr )、节(kn )。", .at = {24, 288}},
        },
    };
    return page;
}
// clang-format on

} // namespace hdb::pages
