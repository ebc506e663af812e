// The time page: seconds, minutes, hours, days and years (of 365 days), through the second.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& timePage() {
    // The hub is the base unit unscaled, so each size repeats its toHub step and the two must
    // change together. The larger factors build on the smaller: 24 × 3600 = 86400 for the day and
    // 365 × 86400 = 31536000 for the year. A different year length therefore touches all three
    // factors of edYear and the note in Label8.
    static const Page page{
        .sheet = "TabSheet1",
        .caption = "时间",
        .englishCaption = "time",
        .groups = {{
            .hub = "edSec",
            .base = "s",
            .fields = {
                {.name = "edSec",  .at = {32, 24},  .caption = {.name = "Label1", .caption = "秒 ＝ ", .at = {112, 28}}, .symbol = "S", .pinyin = "miao", .initialText = "0", .sizeSource = kSI},
                {.name = "edMin",  .at = {152, 24}, .caption = {.name = "Label2", .caption = "分 ＝ ", .at = {232, 28}}, .symbol = "min", .pinyin = "fen",   .toHub = {mul("60")},       .fromHub = {div("60")}, .size = {mul("60")}, .sizeSource = kSI},
                {.name = "edHour", .at = {264, 24}, .caption = {.name = "Label3", .caption = "小时 ＝ ", .at = {344, 28}}, .pinyin = "xiao shi", .toHub = {mul("3600")},     .fromHub = {div("3600")}, .size = {mul("3600")}, .sizeSource = kSI},
                {.name = "edDay",  .at = {392, 24}, .caption = {.name = "Label4", .caption = "天 ＝ ", .at = {472, 28}}, .symbol = "d", .pinyin = "tian",   .toHub = {mul("86400")},    .fromHub = {div("86400")}, .size = {mul("86400")}, .sizeSource = kSI},
                {.name = "edYear", .at = {504, 24}, .caption = {.name = "Label5", .caption = "年", .at = {584, 28}}, .symbol = "y", .pinyin = "nian",       .toHub = {mul("31536000")}, .fromHub = {div("31536000")}, .size = {mul("31536000")}, .sizeSource = kYear},
            },
        }},
        .labels = {
            {.name = "Label8", .caption = "注：一年按365天换算。", .at = {24, 252}},
            {.name = "Label139", .caption = "英文单位符号: 秒(S)、毫秒(MS)、分(min)、天(d)、年(y)。", .at = {24, 280}},
        },
        .hostsDateSpan = true,
    };
    // Fields convert to each other by way of seconds: 1.5 days is 129600 s, and 129600 / 3600 = 36
    // hours. A new field therefore needs steps to and from edSec alone, none for the other fields.
    return page;
}
// clang-format on

} // namespace hdb::pages
