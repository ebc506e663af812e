// The speed page: metres per second, kilometres per hour and knots, through metres per second.
// The two constants are decimal literals, not the fractions 5/18 and 1852/3600 they stand for.
#include "pages.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& speedPage() {
    static const Page page{
        .sheet = "TabSheet7",
        .caption = "速度",
        .groups = {{
            .handler = "edmsKeyUp",
            .hub = "edms",
            .fields = {
                {.name = "edms",  .at = {32, 24},  .caption = {"Label97", "米/秒 ＝ ", {107, 28}}, .symbol = "m/s"},
                {.name = "edKmh", .at = {161, 24}, .caption = {"Label98", "千米/小时＝ ", {237, 28}}, .symbol = "km/hr", .toHub = {mul("0.2777777777778")}, .fromHub = {div("0.2777777777778")}},
                {.name = "edJie", .at = {302, 24}, .caption = {"Label99", "节", {380, 28}}, .symbol = "kn",          .toHub = {mul("0.5144444444444")}, .fromHub = {div("0.5144444444444")}},
            },
        }},
        .labels = {
            {"Label160", "英文单位符号: 米每秒(m/s )、千米每小时(km/hr )、节(kn )。", {24, 288}},
        },
    };
    return page;
}
// clang-format on

} // namespace hdb::pages
