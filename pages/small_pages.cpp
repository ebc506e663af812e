// The seven small tabs: two or three units each, one or two groups per tab. The hub of every
// group is its left field.
#include "pages/pages.h"
#include "pages/sources.h"

namespace hdb::pages {

// One row per field reads better than any wrapping.
// clang-format off
const Page& linearDensityPage() {
    // The page is built on the first call, and later calls get the same object. Hub and base
    // differ here: the steps convert against the hub, denier, while sizes are given in tex, so
    // edDne has a size but no steps and edTex has steps but no size.
    static const Page page{
        .sheet = "TabSheet10",
        .caption = "线密度",
        .englishCaption = "linear density",
        .groups = {{
            .hub = "edDne",
            .base = "tex",
            .fields = {
                {.name = "edDne", .at = {32, 24},  .caption = {.caption = "旦尼尔 ＝", .at = {108, 28}}, .symbol = "denier", .pinyin = "dan ni er", .size = {div("9")}, .sizeSource = kTextile},
                // 0.111112 tex per denier, a little more than 1/9
                {.name = "edTex", .at = {161, 24}, .caption = {.caption = "特克斯 ", .at = {245, 28}}, .symbol = "tex", .pinyin = "te ke si", .toHub = {div("0.111112")}, .fromHub = {mul("0.111112")}, .sizeSource = kTextile},
            },
        }},
        .labels = {
            {.caption = "英文单位符号: 旦尼尔(denier )、特克斯(tex)。", .at = {24, 288}},
        },
    };
    // The rounded step and the exact size disagree slightly: 9 denier becomes 9 × 0.111112 =
    // 1.000008 tex by the steps and 1 tex by the size.
    return page;
}

// Tesla is both hub and base here, so the gauss step toward the hub and the gauss size are the
// same division. A change to one has to be made to the other.
const Page& magneticInductionPage() {
    // 25000 Gs divided by 10000 gives 2.5 T, and fromHub multiplies that back to 25000.
    static const Page page{
        .sheet = "TabSheet11",
        .caption = "磁感应强度",
        .englishCaption = "magnetic induction",
        .groups = {{
            .hub = "edTsl",
            .base = "T",
            .fields = {
                {.name = "edTsl", .at = {32, 24},  .caption = {.caption = "特(斯拉) ＝", .at = {108, 28}}, .symbol = "T", .pinyin = "te si la", .sizeSource = kSI},
                {.name = "edGs",  .at = {178, 24}, .caption = {.caption = "高斯", .at = {258, 28}}, .symbol = "Gs", .pinyin = "gao si", .toHub = {div("10000")}, .fromHub = {mul("10000")}, .size = {div("10000")}, .sizeSource = kGaussian},
            },
        }},
        .labels = {
            {.caption = "英文单位符号: 特斯拉(T )、高斯(Gs)。", .at = {24, 288}},
        },
    };
    return page;
}

// The two non-hub fields meet in edAm: 2 Oe goes to about 159.155 A/m by toHub, and edLc, having
// no steps, takes that same number.
const Page& magneticFieldPage() {
    // Both directions use the same value of π, since 4 × 3.14159265 = 12.5663706 exactly; one
    // divides by the product, the other multiplies by its factors in turn. The size carries many
    // more digits of π, so it is not quite the factor used between the boxes.
    static const Page page{
        .sheet = "TabSheet12",
        .caption = "磁场强度",
        .englishCaption = "magnetic field strength",
        .groups = {{
            .hub = "edAm",
            .base = "A/m",
            .fields = {
                {.name = "edAm", .at = {32, 24},  .caption = {.caption = "安培每米 ＝", .at = {107, 28}}, .symbol = "A/m", .pinyin = "an pei mei mi", .sizeSource = kSI},
                // the lenz is the ampere per metre: a plain copy both ways
                {.name = "edLc", .at = {177, 24}, .caption = {.caption = "楞次＝ ", .at = {253, 28}}, .pinyin = "leng ci", .sizeSource = kSI},
                // 1 Oe = 1000/4π A/m; the two directions round at different steps
                {.name = "edOe", .at = {294, 24}, .caption = {.caption = "奥斯特", .at = {372, 28}}, .symbol = "Oe", .pinyin = "ao si te",
                 .toHub = {mul("1000"), div("12.5663706")}, .fromHub = {div("1000"), mul("4"), mul("3.14159265")}, .size = {mul("1000"), div("4"), div("3.141592653589793238462643383279502884")}, .sizeSource = kGaussian},
            },
        }},
        .labels = {
            {.caption = "英文单位符号: 安培每米(A/m )、奥斯特(Oe)。", .at = {24, 288}},
        },
    };
    // 1000 A/m runs through fromHub as 1, then 4, then 12.5663706 Oe.
    return page;
}

// Two independent groups share the tab, each with its own hub, base and quantity name. The tables
// hold no step from one to the other, so lux cannot be turned into a luminance even though both
// groups use the factor 10000.
const Page& lightPage() {
    // Each group's heading label sits 20 above its fields, at y 12 over 32 and y 68 over 88, and
    // has to move with them.
    static const Page page{
        .sheet = "TabSheet13",
        .caption = "光照、光强度",
        .englishCaption = "light",
        .groups = {
            {
                .hub = "edLx",
                .base = "lx",
                .quantity = "光照度",
                .englishQuantity = "illuminance",
                .fields = {
                    {.name = "edLx", .at = {32, 32},  .caption = {.caption = "勒(克斯) ＝", .at = {107, 36}}, .symbol = "lx", .pinyin = "le ke si", .sizeSource = kSI},
                    {.name = "edPh", .at = {177, 32}, .caption = {.caption = "福透", .at = {253, 36}}, .symbol = "ph", .pinyin = "fu tou", .toHub = {mul("10000")}, .fromHub = {div("10000")}, .size = {mul("10000")}, .sizeSource = kGaussian},
                },
            },
            {
                .hub = "edKanm",
                .base = "cd/m²",
                .quantity = "光亮度",
                .englishQuantity = "luminance",
                .fields = {
                    {.name = "edKanm", .at = {32, 88},  .caption = {.caption = "坎/米2 ＝", .at = {107, 92}}, .symbol = "cd/m2", .pinyin = "kan mi", .sizeSource = kSI},
                    {.name = "edSb",   .at = {177, 88}, .caption = {.caption = "熙提", .at = {253, 92}}, .symbol = "sb", .pinyin = "xi ti", .toHub = {mul("10000")}, .fromHub = {div("10000")}, .size = {mul("10000")}, .sizeSource = kGaussian},
                },
            },
        },
        .labels = {
            {.caption = "光照度：", .at = {16, 12}},
            {.caption = "光亮度：", .at = {16, 68}},
            {.caption = "英文单位符号: 坎德拉(cd)、勒克斯(lx)、辐透(ph)、坎/米2 (cd/m2)、熙提(sb)。", .at = {24, 288}},
        },
    };
    // 0.5 ph gives 5000 lx in the first group, and 5000 cd/m² gives 0.5 sb in the second.
    return page;
}

// The hub holds multiples of 10^10 Bq: one curie shows as 3.7.
const Page& radioactivityPage() {
    // The steps work in the scaled numbers of the hub box and the sizes in plain becquerels, so
    // edCi's size must equal its step times the hub's size: 3.7 × 10000000000 = 37000000000. A new
    // scale means changing the steps, the hub's size, its unit text, the exponent label and the
    // becquerel row of the vocabulary together.
    static const Page page{
        .sheet = "TabSheet14",
        .caption = "放射性活度",
        .englishCaption = "radioactivity",
        .groups = {{
            .hub = "edBq",
            .base = "Bq",
            .fields = {
                {.name = "edBq", .at = {32, 32},  .caption = {.caption = "贝可  ＝", .at = {133, 36}}, .unit = "10¹⁰ 贝可", .symbol = "Bq", .pinyin = "bei ke", .size = {mul("10000000000")}, .sizeSource = kSI},
                {.name = "edCi", .at = {185, 32}, .caption = {.caption = "居里", .at = {261, 36}}, .symbol = "Ci", .pinyin = "ju li", .toHub = {mul("3.7")}, .fromHub = {div("3.7")}, .size = {mul("37000000000")}, .sizeSource = kRadiation},
            },
        }},
        .labels = {
            // the power of ten in front of the hub's unit name
            {.caption = "10", .at = {107, 36}},
            {.caption = "10", .at = {122, 31}, .font = LabelFont::exponent, .width = 10, .height = 9},
            {.caption = "英文单位符号: 贝可(Bq)、居里(Ci)。", .at = {24, 288}},
        },
    };
    // A hub value of 7.4 stands for 74000000000 Bq and divides by 3.7 to give 2 Ci.
    return page;
}

// Absorbed dose and dose equivalent stay in separate groups although rad and rem share the factor
// 100, because equal numbers of gray and sievert are still different quantities.
const Page& dosePage() {
    // 250 rad becomes 2.5 Gy, and 0.05 Sv becomes 5 rem.
    static const Page page{
        .sheet = "TabSheet15",
        .caption = "吸收剂量、剂量当量",
        .englishCaption = "dose",
        .groups = {
            {
                .hub = "edGy",
                .base = "Gy",
                .quantity = "吸收剂量",
                .englishQuantity = "absorbed dose",
                .fields = {
                    {.name = "edGy",  .at = {32, 32},  .caption = {.caption = "戈(瑞) ＝", .at = {107, 36}}, .symbol = "Gy", .pinyin = "ge rui", .sizeSource = kSI},
                    {.name = "edRad", .at = {164, 32}, .caption = {.caption = "拉德", .at = {240, 36}}, .symbol = "rad", .pinyin = "la de", .toHub = {div("100")}, .fromHub = {mul("100")}, .size = {div("100")}, .sizeSource = kGaussian},
                },
            },
            {
                .hub = "edSv",
                .base = "Sv",
                .quantity = "剂量当量",
                .englishQuantity = "dose equivalent",
                .fields = {
                    {.name = "edSv",  .at = {32, 88},  .caption = {.caption = "希(沃特)＝", .at = {107, 92}}, .symbol = "Sv", .pinyin = "xi wo te", .sizeSource = kSI},
                    {.name = "edRem", .at = {166, 88}, .caption = {.caption = "雷姆", .at = {242, 92}}, .symbol = "rem", .pinyin = "lei mu", .toHub = {div("100")}, .fromHub = {mul("100")}, .size = {div("100")}, .sizeSource = kGaussian},
                },
            },
        },
        .labels = {
            {.caption = "吸收剂量：", .at = {16, 12}},
            {.caption = "剂量当量：", .at = {16, 68}},
            {.caption = "英文单位符号: 戈瑞(Gy)、拉德(rad)、希沃特(Sv)、雷姆(rem) 。", .at = {24, 288}},
        },
    };
    return page;
}

// The hub holds multiples of 10^-4 C/kg: one roentgen shows as 2.58.
const Page& exposurePage() {
    // As with the curie, the roentgen's size is its step times the hub's size: 2.58 × 0.0001 =
    // 0.000258. The power of ten is written in the unit text, the "-4" label and the hub's size,
    // and these have to agree.
    static const Page page{
        .sheet = "TabSheet16",
        .caption = "照射量",
        .englishCaption = "exposure",
        .groups = {{
            .hub = "edKkg",
            .base = "C/kg",
            .fields = {
                {.name = "edKkg", .at = {32, 32},  .caption = {.caption = "库仑每千克 ＝", .at = {133, 36}}, .unit = "10⁻⁴ 库仑每千克", .symbol = "C/kg", .pinyin = "ku lun mei qian ke", .size = {mul("0.0001")}, .sizeSource = kSI},
                {.name = "edR",   .at = {212, 32}, .caption = {.caption = "伦琴", .at = {288, 36}}, .symbol = "R", .pinyin = "lun qin", .toHub = {mul("2.58")}, .fromHub = {div("2.58")}, .size = {mul("0.000258")}, .sizeSource = kRadiation},
            },
        }},
        .labels = {
            // the power of ten in front of the hub's unit name
            {.caption = "10", .at = {107, 36}},
            {.caption = "-4", .at = {122, 31}, .font = LabelFont::exponent, .width = 10, .height = 9},
            {.caption = "英文单位符号: 库仑每千克(C/kg)、伦琴(R)。", .at = {24, 288}},
        },
    };
    // 5.16 in the hub box means 0.000516 C/kg and gives 2 R.
    return page;
}
// clang-format on

} // namespace hdb::pages
