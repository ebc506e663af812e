// Unit identities that hold whatever the hub: each amount of a row is typed into its field in
// turn, through the real page plan and the one recompute, and every other amount of the row is
// read back. A mistyped digit in a constant shows as a broken identity.
#include "fields/group.h"
#include "fields/number_parser.h"
#include "pages/pages.h"
#include "tests/support/test_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace hdb {
namespace {

// Exact conversions: only the number type's steps and the display's eighteen digits round.
constexpr long double kExact = 1e-15L;

struct Amount {
    std::string_view field;
    std::string_view text; // the amount in the field's unit, as typed
};

struct Identity {
    std::vector<Amount> amounts;     // equal amounts of one quantity
    long double tolerance = kExact;  // relative; absolute for an amount of 0
    std::string_view allowsFor = ""; // the approximate constants the tolerance allows for
    bool firstTypedOnly = false;     // the other way round has a row of its own
};

// Amounts are large where the hub would otherwise be rounded to nine decimals, so that its
// eighteen digits show every digit of every constant.
// clang-format off
const Identity kIdentities[] = {
    // time: 1 year (of 365 days) = 365 d, 1 d = 24 h = 1440 min = 86400 s
    {.amounts = {{"edYear", "1"}, {"edDay", "365"}, {"edHour", "8760"}, {"edMin", "525600"}, {"edSec", "31536000"}}},
    {.amounts = {{"edDay", "1"}, {"edHour", "24"}, {"edMin", "1440"}, {"edSec", "86400"}}},
    // length: 1 丈 = 10 尺 = 100 寸 = 10/3 m, 1 里 = 500 m, 1 n mile = 1852 m, 1 in = 2.54 cm,
    // 1 yd = 0.9144 m, 1 ft = 0.3048 m, 1 mi = 1609.344 m
    {.amounts = {{"edZhang", "3"}, {"edRul", "30"}, {"edCun", "300"}, {"edM", "10"}}},
    {.amounts = {{"Edlm", "1"}, {"edM", "500"}, {"edZhang", "150"}, {"edRul", "1500"}, {"edCun", "15000"}}},
    {.amounts = {{"EdKm", "1"}, {"edM", "1000"}, {"EdDm", "10000"}, {"edCm", "100000"}, {"edMM", "1000000"}}},
    {.amounts = {{"EdSm", "1"}, {"edM", "1852"}}, .firstTypedOnly = true},
    {.amounts = {{"edM", "1852"}, {"EdSm", "1"}}, .tolerance = 8.1e-5L, .allowsFor = "0.00054 nautical miles to the metre", .firstTypedOnly = true},
    {.amounts = {{"edInch", "1000000"}, {"edCm", "2540000"}, {"edM", "25400"}}, .firstTypedOnly = true},
    {.amounts = {{"edM", "25400"}, {"edInch", "1000000"}}, .tolerance = 2.1e-6L, .allowsFor = "39.37 inches to the metre", .firstTypedOnly = true},
    {.amounts = {{"edYard", "1000000"}, {"edM", "914400"}}, .firstTypedOnly = true},
    {.amounts = {{"edM", "914400"}, {"edYard", "1000000"}}, .tolerance = 1.3e-5L, .allowsFor = "1.0936 yards to the metre", .firstTypedOnly = true},
    {.amounts = {{"edFeet", "1000000"}, {"edM", "304800"}}, .tolerance = 5e-5L, .allowsFor = "3.281 feet to the metre"},
    {.amounts = {{"edMile", "1"}, {"edM", "1609.344"}}, .tolerance = 2.2e-4L, .allowsFor = "the mile's 1609 m", .firstTypedOnly = true},
    {.amounts = {{"edM", "1609.344"}, {"edMile", "1"}}, .tolerance = 6e-4L, .allowsFor = "0.000621 miles to the metre", .firstTypedOnly = true},
    // area: 1 亩 = 60 平方丈 = 10000/15 m², 1 acre = 4840 yd² = 4046.8564224 m², 1 ha = 100 a
    {.amounts = {{"edMu2", "3"}, {"edM2", "2000"}, {"edZhang2", "180"}, {"EdChi2", "18000"}, {"edCun2", "1800000"}}},
    {.amounts = {{"EdAcre2", "1000000"}, {"edM2", "4046856422.4"}, {"edYard2", "4840000000"}, {"EdGm2", "40468564.224"}, {"EdHt2", "404685.64224"}}},
    {.amounts = {{"EdHt2", "1"}, {"edM2", "10000"}, {"EdGm2", "100"}, {"edKm2", "0.01"}, {"edDm2", "1000000"}, {"edCm2", "100000000"}, {"edMm2", "10000000000"}}},
    {.amounts = {{"EdFeet2", "1000000"}, {"edM2", "92903.04"}}, .tolerance = 9.8e-5L, .allowsFor = "10.76496 and 10.764961 square feet to the square metre"},
    {.amounts = {{"edInch2", "1000000"}, {"edM2", "645.16"}}, .tolerance = 4.1e-6L, .allowsFor = "1549.9969 square inches to the square metre"},
    {.amounts = {{"edMile2", "1"}, {"EdAcre2", "640"}}, .tolerance = 1.2e-3L, .allowsFor = "the square mile's 0.000000385641, 0.12 % small"},
    {.amounts = {{"edSm2", "1"}, {"edM2", "3429904"}}, .tolerance = 1.61e-4L, .allowsFor = "0.0000002916 square nautical miles to the square metre"},
    // volume: 1 立方丈 = 27000 立方寸 = 1/0.027 m³, 1 in³ = 16.387064 cm³
    {.amounts = {{"edZhang3", "0.027"}, {"edM3", "1"}, {"edCun3", "27000"}, {"edDm3", "1000"}, {"edCm3", "1000000"}, {"edMm3", "1000000000"}}},
    {.amounts = {{"edInch3", "1000000"}, {"edCm3", "16387064"}}, .tolerance = 8e-4L, .allowsFor = "60975.609756 cubic inches to the cubic metre, which is 1/0.0000164"},
    // capacity: 1 gal (UK) = 4 qt = 8 pt = 160 fl oz = 4.54609 L, 1 bushel = 4 pecks = 8 gal,
    // 1 gill = 142.0653125 ml
    {.amounts = {{"edGallon", "1000000"}, {"edPint", "8000000"}, {"edQuart", "4000000"}, {"edFoz", "160000000"}, {"edPeck", "500000"}, {"edBushel", "125000"}}},
    {.amounts = {{"edGallon", "1000000"}, {"edL", "4546090"}}, .tolerance = 1.5e-4L, .allowsFor = "0.22 gallons to the litre"},
    {.amounts = {{"edL", "1"}, {"edml", "1000"}, {"edcl", "100"}, {"edDl", "10"}, {"edSl", "1"}}},
    {.amounts = {{"edJe", "1000000"}, {"edml", "142065312.5"}}, .tolerance = 3.4e-5L, .allowsFor = "the gill's 0.14207 L"},
    // mass: 1 市斤 = 500 g, 1 t = 1000 kg, 1 lb = 16 oz = 256 dr = 7000 grains = 453.59237 g,
    // 1 long ton = 2240 lb, 1 short ton = 2000 lb
    {.amounts = {{"EdJin", "1"}, {"edG", "500"}, {"edKg", "0.5"}, {"edMg", "500000"}}},
    {.amounts = {{"edTon", "1"}, {"edKg", "1000"}, {"edG", "1000000"}}},
    {.amounts = {{"edGrain", "7000"}, {"edG", "453.59237"}, {"edKg", "0.45359237"}}},
    {.amounts = {{"edGrain", "7000"}, {"edPound", "1"}}, .tolerance = 1.8e-4L, .allowsFor = "0.002205 pounds to the gram"},
    {.amounts = {{"edGrain", "7000"}, {"edOunce", "16"}}, .tolerance = 1.2e-4L, .allowsFor = "0.03527 ounces to the gram"},
    {.amounts = {{"edGrain", "7000"}, {"Eddram", "256"}}, .tolerance = 7e-4L, .allowsFor = "0.564 drams to the gram"},
    {.amounts = {{"edGrain", "15680000"}, {"edLton", "1"}}, .tolerance = 2.2e-4L, .allowsFor = "0.000000984 long tons to the gram"},
    {.amounts = {{"edGrain", "14000000"}, {"edSton", "1"}}, .tolerance = 1.1e-5L, .allowsFor = "0.0000011023 short tons to the gram"},
    // speed: 1 km/h = 1/3.6 m/s, 1 kn = 1852/3600 m/s = 1.852 km/h
    {.amounts = {{"edKmh", "3600000000"}, {"edms", "1000000000"}}, .tolerance = 1e-13L, .allowsFor = "5/18 as 0.2777777777778"},
    {.amounts = {{"edJie", "3600000000"}, {"edms", "1852000000"}}, .tolerance = 1e-13L, .allowsFor = "1852/3600 as 0.5144444444444"},
    {.amounts = {{"edJie", "1000000000"}, {"edKmh", "1852000000"}}, .tolerance = 2e-13L, .allowsFor = "both constants' thirteen decimals"},
    // temperature: 0 °C = 32 °F = 0 °R, 100 °C = 212 °F = 80 °R, -50 °C = -58 °F = -40 °R
    {.amounts = {{"edSS", "0"}, {"edHS", "32"}, {"edLs", "0"}}},
    {.amounts = {{"edSS", "100"}, {"edHS", "212"}, {"edLs", "80"}}},
    {.amounts = {{"edSS", "-50"}, {"edHS", "-58"}, {"edLs", "-40"}}},
    // pressure: 1 atm = 101325 Pa = 1.01325 bar = 760 mmHg = 760 Torr, 1 at = 98066.5 Pa
    {.amounts = {{"edStddqy", "1"}, {"edPa", "101325"}, {"edBa", "1.01325"}, {"edHb", "1013.25"}}},
    {.amounts = {{"edStddqy", "1"}, {"edHmgz", "760"}}, .tolerance = 3e-6L, .allowsFor = "the mmHg's 133.322 Pa"},
    {.amounts = {{"edStddqy", "1"}, {"edTuo", "760"}}, .tolerance = 5e-5L, .allowsFor = "the torr's 133.329 Pa"},
    {.amounts = {{"edGcdqy", "1"}, {"edPa", "98066.5"}}},
    // the small tabs: 1 tex = 9 denier, 1 T = 10^4 Gs, 1 Oe = 1000/4π A/m, 1 ph = 10^4 lx,
    // 1 sb = 10^4 cd/m², 1 Ci = 3.7 * 10^10 Bq, 1 Gy = 100 rad, 1 Sv = 100 rem, 1 R = 2.58 * 10^-4 C/kg
    {.amounts = {{"edDne", "9"}, {"edTex", "1"}}, .tolerance = 8.1e-6L, .allowsFor = "0.111112 tex per denier"},
    {.amounts = {{"edTsl", "1"}, {"edGs", "10000"}}},
    {.amounts = {{"edAm", "1000"}, {"edLc", "1000"}}},
    {.amounts = {{"edOe", "12.5663706143591729539"}, {"edAm", "1000"}}, .tolerance = 1.2e-9L, .allowsFor = "4π as 12.5663706 and π as 3.14159265"},
    {.amounts = {{"edPh", "1"}, {"edLx", "10000"}}},
    {.amounts = {{"edSb", "1"}, {"edKanm", "10000"}}},
    {.amounts = {{"edCi", "1"}, {"edBq", "3.7"}}},
    {.amounts = {{"edRad", "100"}, {"edGy", "1"}}},
    {.amounts = {{"edRem", "100"}, {"edSv", "1"}}},
    {.amounts = {{"edR", "1"}, {"edKkg", "2.58"}}},
};
// clang-format on

struct Place {
    const pages::Group* group = nullptr;
    int field = 0;
};

Place placeOf(std::string_view name) {
    for (const pages::Page* page : pages::allPages())
        for (const pages::Group& group : page->groups)
            for (std::size_t i = 0; i < group.fields.size(); ++i)
                if (group.fields[i].name == name)
                    return {&group, int(i)};
    return {};
}

class Texts : public FieldTexts {
  public:
    explicit Texts(std::size_t size) : texts(size) {}
    std::string text(int field) const override { return texts.at(std::size_t(field)); }
    void setText(int field, std::string_view text) override { texts.at(std::size_t(field)) = text; }
    std::vector<std::string> texts;
};

Number valueOf(std::string_view text) {
    const ParseResult parsed = parseNumber(text, ".");
    EXPECT_TRUE(parsed) << text;
    return parsed.value;
}

TEST(UnitIdentities, HoldThroughThePagePlans) {
    for (const Identity& identity : kIdentities) {
        for (const Amount& typed : identity.amounts) {
            if (identity.firstTypedOnly && &typed != &identity.amounts.front())
                break;
            SCOPED_TRACE(std::string(typed.text) + " typed in " + std::string(typed.field) +
                         (identity.allowsFor.empty() ? "" : ", allowing for ") +
                         std::string(identity.allowsFor));
            const Place sender = placeOf(typed.field);
            ASSERT_NE(sender.group, nullptr) << typed.field;
            Texts texts(sender.group->fields.size());
            texts.texts[std::size_t(sender.field)] = typed.text;
            recomputeGroup(pages::planFor(*sender.group), sender.field, texts, ".");
            for (const Amount& read : identity.amounts) {
                if (&read == &typed)
                    continue;
                const Place place = placeOf(read.field);
                ASSERT_EQ(place.group, sender.group) << read.field << " is in another group";
                const std::string& shown = texts.texts[std::size_t(place.field)];
                // Tolerances are coarse: long double compares them on every platform.
                const long double expected = testing::toLongDouble(valueOf(read.text));
                const long double got = testing::toLongDouble(valueOf(shown));
                const long double allowed =
                    identity.tolerance * (expected == 0 ? 1 : std::fabs(expected));
                EXPECT_LE(std::fabs(got - expected), allowed)
                    << read.field << " shows " << shown << " where the identity gives " << read.text
                    << " (relative error " << double(std::fabs(got / expected - 1)) << ")";
            }
        }
    }
}

} // namespace
} // namespace hdb
