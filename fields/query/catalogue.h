// Every unit a query can name, from the page tables and the vocabulary table: the boxes' own
// units and the defined units over them, each with all its names, its pinyin, its group and
// its place in a series. Built once; looked up by the longest name at a place in the text.
#pragma once

#include "fields/query/decimal.h"
#include "fields/query/fault.h"
#include "fields/rule.h"
#include "pages/page_table.h"

#include <array>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hdb::query {

struct CatalogueUnit {
    int page = 0;  // in tab order
    int group = 0; // within the page
    int box = 0;   // the field: the unit's own box, or the box a defined unit is defined over
    bool ownBox = true;
    const Rule* toBox = nullptr; // a defined unit's rules; null for a box's own unit
    const Rule* fromBox = nullptr;
    std::string name;     // as the list shows it: "英寸", "两"
    std::string pinyin;   // without blanks, "yingcun"
    std::string initials; // "yc"
    int series = -1;      // index into the series list, -1 for none
    int seriesPlace = -1; // 0 for the series' largest unit
    bool prefixed = false; // made from an SI prefix and a unit's symbol: "µs", "GPa"
};

struct CatalogueSeries {
    std::vector<int> units;      // largest first
    std::vector<Decimal> inNext; // inNext[i]: how many of units[i + 1] one units[i] holds
};

struct CatalogueGroup {
    const pages::Page* page = nullptr;
    const pages::Group* group = nullptr;
    GroupPlan plan;
    std::string quantity;             // "长度"
    std::string_view englishQuantity; // "length"
    bool addsConstants = false;       // temperature: its points cannot be summed or mixed
    std::vector<int> boxUnits;        // the unit of each field, in tab order

    QuantityName name() const { return {quantity, englishQuantity}; }
};

// The units whose name starts at a place in the text, the longest name that fits. The lists
// point into the catalogue, so a lookup allocates nothing.
struct NameMatch {
    std::size_t length = 0;        // in bytes; 0: no unit starts here
    std::span<const int> exact;    // the readings of the name in its own case
    std::span<const int> caseless; // those matched ignoring case, some perhaps among `exact`

    // The readings in order, exact-case first, each once.
    void appendUnitsTo(std::vector<int>& units) const;
};

class Catalogue {
  public:
    static const Catalogue& instance();

    const std::vector<CatalogueUnit>& units() const { return units_; }
    const CatalogueUnit& unit(int id) const { return units_[std::size_t(id)]; }
    const CatalogueSeries& series(int id) const { return series_[std::size_t(id)]; }
    const CatalogueGroup& groupOf(const CatalogueUnit& unit) const;
    const CatalogueGroup& group(int page, int group) const;
    int groupIndex(const CatalogueUnit& unit) const;

    // The longest unit name at the start of `text`. An ASCII name ending in a letter must not
    // run on into another letter ("m" does not match "mx").
    NameMatch longestNameAt(std::string_view text) const;
    // Every unit with exactly this name (exact case first, then ignoring case).
    std::vector<int> unitsNamed(std::string_view name) const;
    // The units with exactly this name in this case.
    std::span<const int> exactlyNamed(std::string_view name) const;
    // Every name of every unit, in catalogue order, for finding units by a word's start.
    const std::vector<std::pair<std::string, int>>& names() const { return names_; }

  private:
    Catalogue();
    // `caseless`: also found in another case ("KG" as kg); prefixed symbols are not.
    void addName(std::string name, int unit, bool caseless = true);
    // Every prefixed symbol of the prefixed units that no word names already.
    void addPrefixedUnits(const std::map<std::string_view, int>& byBox);
    struct TrieNode {
        std::vector<std::pair<unsigned char, int>> next;
        std::vector<int> units;
    };
    // The names byte by byte; the first byte, where most names part, is looked up directly.
    struct Trie {
        std::vector<TrieNode> nodes{TrieNode{}};
        std::array<int, 256> first{};
    };
    static int child(Trie& trie, int node, unsigned char byte);
    // False when the unit has this name in the trie already.
    static bool insert(Trie& trie, std::string_view name, int unit);
    NameMatch walk(const Trie& trie, std::string_view text, bool fold) const;

    std::vector<CatalogueUnit> units_;
    std::vector<CatalogueSeries> series_;
    std::deque<Rule> prefixRules_;        // the prefixed units' rules, which units point to
    std::deque<std::string> powerLiterals_; // "1E-6": the text their steps keep a view of
    std::vector<std::vector<CatalogueGroup>> groups_; // [page][group]
    std::vector<std::pair<std::string, int>> names_;
    Trie exact_;
    Trie folded_; // names in ASCII lower case
};

} // namespace hdb::query
