// The list is built from the query language's catalogue, so it names exactly the words a
// query may use.
#include "console/unit_list.h"

#include "console/text_width.h"
#include "fields/query/catalogue.h"
#include "fields/query/text_reading.h"

#include <algorithm>
#include <map>
#include <vector>

namespace hdb::console {
namespace {

using query::Catalogue;
using query::CatalogueGroup;
using query::CatalogueUnit;

struct Row {
    std::string name;
    std::string otherNames;
    std::string pinyin;
};

bool names(const CatalogueGroup& group, std::string_view quantity) {
    return group.quantity == quantity ||
           query::foldAsciiCase(group.englishQuantity) == query::foldAsciiCase(quantity);
}

std::string table(const CatalogueGroup& group, const std::vector<Row>& rows) {
    std::size_t nameWidth = 0, otherWidth = 0;
    for (const Row& row : rows) {
        nameWidth = std::max(nameWidth, displayWidth(row.name));
        otherWidth = std::max(otherWidth, displayWidth(row.otherNames));
    }
    std::string text = group.quantity + " (" + std::string(group.englishQuantity) + ")\n";
    for (const Row& row : rows) {
        std::string line = "  " + padded(row.name, nameWidth + 2) +
                           padded(row.otherNames, otherWidth + 2) + row.pinyin;
        while (line.ends_with(' '))
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

} // namespace

std::optional<std::string> unitList(std::optional<std::string_view> quantity) {
    const Catalogue& catalogue = Catalogue::instance();
    std::map<int, std::vector<std::string>> otherNames; // unit -> its names but the first
    for (const auto& [name, unit] : catalogue.names()) {
        std::vector<std::string>& list = otherNames[unit];
        if (name != catalogue.unit(unit).name &&
            std::find(list.begin(), list.end(), name) == list.end())
            list.push_back(name);
    }
    // Groups in tab order, units in catalogue order (the boxes first, then the defined units).
    std::map<std::pair<int, int>, std::vector<Row>> groups; // (page, group) -> rows
    for (std::size_t id = 0; id < catalogue.units().size(); ++id) {
        const CatalogueUnit& unit = catalogue.units()[id];
        if (unit.prefixed) // every SI prefix on a symbol: a rule, not a list to read
            continue;
        if (quantity && !names(catalogue.groupOf(unit), *quantity))
            continue;
        Row row{.name = unit.name, .pinyin = unit.pinyin};
        for (const std::string& other : otherNames[int(id)])
            row.otherNames += (row.otherNames.empty() ? "" : ", ") + other;
        groups[{unit.page, unit.group}].push_back(std::move(row));
    }
    if (groups.empty())
        return std::nullopt;
    std::string text;
    for (const auto& [place, rows] : groups) {
        if (!text.empty())
            text += '\n'; // a blank line between quantities
        text += table(catalogue.group(place.first, place.second), rows);
    }
    return text;
}

} // namespace hdb::console
