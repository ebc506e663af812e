// Where the tables' values come from, one line each: the vocabulary cites them for its words,
// the page tables for their units' true sizes.
#pragma once

#include <string_view>

namespace hdb::pages {

inline constexpr std::string_view kMarket = "国务院关于统一我国计量制度的命令 (1959): 市制";
inline constexpr std::string_view kTaiwan = "度量衡法 (Taiwan): customary units";
inline constexpr std::string_view kHongKong =
    "Weights and Measures Ordinance (Cap. 68), Schedule 1";
inline constexpr std::string_view kYardPound =
    "the international yard and pound (1959): 1 yd = 0.9144 m, 1 lb = 0.45359237 kg";
inline constexpr std::string_view kSI = "SI Brochure (BIPM): units, prefixes and accepted units";
// Names of a box's unit used in the page itself, outside the caption.
inline constexpr std::string_view kPageNote = "the page's own note or symbol line";

// The sizes of the boxes' units beyond the ones above.
inline constexpr std::string_view kNauticalMile =
    "the international nautical mile (1929): 1852 m";
inline constexpr std::string_view kImperial =
    "UK Weights and Measures Act 1985: 1 gallon = 4.54609 L; pint 1/8, quart 1/4, peck 2, "
    "bushel 8, fluid ounce 1/160, gill 1/32 gallon";
inline constexpr std::string_view kUsGallon =
    "the US gallon: 231 cubic inches = 3.785411784 L (NIST Handbook 44)";
inline constexpr std::string_view kAvoirdupois =
    "avoirdupois, from the international pound: dram 1/256, ounce 1/16, grain 1/7000 lb, "
    "long ton 2240 lb, short ton 2000 lb";
inline constexpr std::string_view kAtmosphere =
    "the standard atmosphere (10th CGPM, 1954): 101325 Pa; 1 Torr = 1/760 atm; the technical "
    "atmosphere 1 kgf/cm² = 98066.5 Pa";
inline constexpr std::string_view kMercury =
    "the conventional millimetre of mercury: 13.5951 g/cm³ × gₙ × 1 mm = 133.322387415 Pa";
inline constexpr std::string_view kTextile = "ISO 1144: 1 tex = 1 g/km, 1 denier = 1 g/9 km";
inline constexpr std::string_view kGaussian =
    "the CGS units by definition: 1 Gs = 10⁻⁴ T, 1 Oe = 1000/(4π) A/m, 1 ph = 10⁴ lx, "
    "1 sb = 10⁴ cd/m², 1 rad = 0.01 Gy, 1 rem = 0.01 Sv";
inline constexpr std::string_view kRadiation =
    "1 Ci = 3.7×10¹⁰ Bq (CIPM 1964); 1 R = 2.58×10⁻⁴ C/kg (ICRU)";
inline constexpr std::string_view kTemperature =
    "t/°C = (t/°F − 32) × 5/9 = t/°Ré × 1.25, exact by definition";
inline constexpr std::string_view kYear = "the page's own note: 一年按365天换算";

} // namespace hdb::pages
