// The languages are those whose usual locales write "1,5"; the few territories where the same
// language writes a point are listed apart.
#include "console/decimal_comma.h"

#include <algorithm>
#include <array>
#include <string>

namespace hdb::console {
namespace {

using namespace std::string_view_literals;

constexpr std::array kCommaLanguages{
    "af"sv, "az"sv, "be"sv, "bg"sv, "bs"sv, "ca"sv, "cs"sv, "da"sv, "de"sv, "el"sv, "es"sv, "et"sv,
    "eu"sv, "fi"sv, "fo"sv, "fr"sv, "gl"sv, "hr"sv, "hu"sv, "hy"sv, "id"sv, "is"sv, "it"sv, "ka"sv,
    "kk"sv, "ky"sv, "lt"sv, "lv"sv, "mk"sv, "mn"sv, "nb"sv, "nl"sv, "nn"sv, "no"sv, "pl"sv, "pt"sv,
    "ro"sv, "ru"sv, "sk"sv, "sl"sv, "sq"sv, "sr"sv, "sv"sv, "tr"sv, "uk"sv, "uz"sv, "vi"sv};

constexpr std::array kPointTerritories{"de_CH"sv, "de_LI"sv, "it_CH"sv, "es_MX"sv,
                                       "es_US"sv, "es_PR"sv, "es_DO"sv, "es_GT"sv,
                                       "es_HN"sv, "es_NI"sv, "es_PA"sv, "es_SV"sv};

bool contains(const auto& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

} // namespace

bool namesDecimalComma(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@")); // "de_DE.UTF-8@euro" -> "de_DE"
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    // Windows names a territory with a hyphen, "de-CH".
    std::string territory(locale);
    std::replace(territory.begin(), territory.end(), '-', '_');
    return contains(kCommaLanguages, language) && !contains(kPointTerritories, territory);
}

} // namespace hdb::console
