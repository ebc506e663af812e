// The catalogue is read from the tables once: the boxes page by page in tab order, then the
// defined units in the vocabulary's order, so that a word with several readings lists them
// in that order (分: the time box's minute first).
#include "fields/query/catalogue.h"

#include "fields/query/text_reading.h"
#include "pages/pages.h"
#include "pages/vocabulary.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace hdb::query {
namespace {

constexpr std::size_t kTrieNodesReserved = 4096;

// True when the rule has an additive step, so that it is more than a plain scaling. One such field
// marks its whole group in the catalogue.
bool addsConstants(const Rule& rule) {
    for (std::size_t i = 0; i < rule.size(); ++i)
        if (rule[i].kind == StepKind::add || rule[i].kind == StepKind::subtract)
            return true;
    return false;
}

std::string withoutBlanks(std::string_view text) {
    std::string result;
    for (char c : text)
        if (c != ' ')
            result += c;
    return result;
}

// Takes the first byte of each blank-separated syllable, so "qian ke" gives "qk". It needs the
// pinyin with its blanks, which is why callers pass the table's text and not the result of
// withoutBlanks.
std::string initialsOf(std::string_view pinyin) {
    std::string result;
    bool atStart = true;
    for (char c : pinyin) {
        if (c == ' ') {
            atStart = true;
        } else if (atStart) {
            result += c;
            atStart = false;
        }
    }
    return result;
}

// The names a box's caption gives: "千克(公斤)" is also 千克 and 公斤, "特(斯拉)" also 特 and
// 特斯拉. A caption that scales its unit ("10¹⁰ 贝可") is known only by its whole name.
std::vector<std::string> captionNames(const pages::Field& field) {
    const std::string full = pages::unitName(field);
    std::vector<std::string> names{full};
    if (!field.unit.empty())
        return names;
    const std::size_t open = full.find('(');
    const std::size_t close = full.find(')');
    if (open != std::string::npos && close != std::string::npos && open < close) {
        const std::string before = full.substr(0, open);
        const std::string inside = full.substr(open + 1, close - open - 1);
        names.push_back(before);
        names.push_back(before + inside);
        // The part in brackets stands alone only if both parts have two characters or more: 公斤 in
        // "千克(公斤)" does, but 斯拉 in "特(斯拉)" is just the rest of a word.
        if (characterCount(before) >= 2 && characterCount(inside) >= 2)
            names.push_back(inside);
    }
    if (!field.symbol.empty()) {
        names.emplace_back(field.symbol);
        // A degree symbol is also known without its sign, so "°C" adds "C". The sign takes more
        // than one byte in UTF-8, hence the measured length.
        if (field.symbol.starts_with("°"))
            names.emplace_back(field.symbol.substr(std::string_view("°").size()));
    }
    return names;
}

} // namespace

const Catalogue& Catalogue::instance() {
    // Built on the first call and shared from then on. If the constructor throws over an
    // inconsistent vocabulary, the exception reaches that caller and the next call tries again.
    static const Catalogue catalogue;
    return catalogue;
}

// The stages depend on their order. Boxes and then defined units enter `byBox`, through which
// aliases, prefixed units and series find their unit. Prefixed units come after every other name
// because they give way to words already in the exact trie. A reference that `byBox` cannot
// resolve throws.
Catalogue::Catalogue() {
    // Today's names take about 2,600 nodes in each trie: reserving them spares the copies of
    // a growing vector, a third of the catalogue's cost to a one-query console process.
    exact_.nodes.reserve(kTrieNodesReserved);
    folded_.nodes.reserve(kTrieNodesReserved);
    std::map<std::string_view, int> byBox; // objectName or defined unit id -> unit
    const auto& pages = pages::allPages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const pages::Page& page = *pages[p];
        groups_.emplace_back();
        for (std::size_t g = 0; g < page.groups.size(); ++g) {
            const pages::Group& group = page.groups[g];
            CatalogueGroup entry{.page = &page,
                                 .group = &group,
                                 .plan = pages::planFor(group),
                                 .quantity = std::string(pages::quantityOf(page, group)),
                                 .englishQuantity = pages::englishQuantityOf(page, group)};
            for (std::size_t f = 0; f < group.fields.size(); ++f) {
                const pages::Field& field = group.fields[f];
                entry.addsConstants = entry.addsConstants || addsConstants(field.toHub);
                // A unit's id is its index in `units_`, taken before the push. Tries, groups and
                // series store these ids, so units may be appended but not reordered or removed.
                const int id = int(units_.size());
                const std::string pinyin = withoutBlanks(field.pinyin);
                units_.push_back({.page = int(p),
                                  .group = int(g),
                                  .box = int(f),
                                  .name = pages::unitName(field),
                                  .pinyin = pinyin,
                                  .initials = initialsOf(field.pinyin)});
                // Fields are visited in order, so boxUnits[f] is the unit of box f.
                entry.boxUnits.push_back(id);
                byBox[field.name] = id;
                for (std::string& name : captionNames(field))
                    addName(std::move(name), id);
            }
            groups_.back().push_back(std::move(entry));
        }
    }
    for (const pages::DefinedUnit& defined : pages::definedUnits()) {
        const auto box = byBox.find(defined.box);
        if (box == byBox.end() || defined.words.empty())
            throw std::logic_error("the vocabulary defines " + std::string(defined.id) +
                                   " over an unknown box");
        // Starts as a copy of the unit it is defined over, which gives it the same page, group and
        // box; only its names and its rules to and from that box differ.
        CatalogueUnit unit = units_[std::size_t(box->second)];
        unit.ownBox = false;
        // These point into the vocabulary's own entries, which must therefore stay in place as
        // long as the catalogue lives.
        unit.toBox = &defined.toBox;
        unit.fromBox = &defined.fromBox;
        unit.name = std::string(defined.words.front());
        unit.pinyin = withoutBlanks(defined.pinyin);
        unit.initials = initialsOf(defined.pinyin);
        const int id = int(units_.size());
        units_.push_back(std::move(unit));
        // Registering the id lets aliases, prefixed units and series refer to a defined unit just
        // as to a box.
        byBox[defined.id] = id;
        for (std::string_view word : defined.words)
            addName(std::string(word), id);
    }
    for (const pages::Alias& alias : pages::aliases()) {
        const auto box = byBox.find(alias.box);
        if (box == byBox.end())
            throw std::logic_error("the vocabulary names an unknown unit for " +
                                   std::string(alias.word));
        // An alias creates no unit: it is one more word for an existing id.
        addName(std::string(alias.word), box->second);
    }
    addPrefixedUnits(byBox);
    for (const pages::Series& row : pages::series()) {
        CatalogueSeries entry;
        for (std::string_view member : row.units) {
            const auto unit = byBox.find(member);
            if (unit == byBox.end())
                throw std::logic_error("a series names an unknown unit " + std::string(member));
            // Both values are read before the pushes below, so they are the indexes that the
            // series and the unit are about to get. A unit listed in two series keeps the later
            // one.
            units_[std::size_t(unit->second)].series = int(series_.size());
            units_[std::size_t(unit->second)].seriesPlace = int(entry.units.size());
            entry.units.push_back(unit->second);
        }
        for (std::string_view count : row.counts)
            entry.inNext.push_back(*Decimal::fromDigits(count));
        series_.push_back(std::move(entry));
    }
}

const CatalogueGroup& Catalogue::groupOf(const CatalogueUnit& unit) const {
    return group(unit.page, unit.group);
}

const CatalogueGroup& Catalogue::group(int page, int group) const {
    return groups_[std::size_t(page)][std::size_t(group)];
}

// Numbers the groups consecutively across pages: if page 0 has three groups, group 1 of page 1
// gets index 4.
int Catalogue::groupIndex(const CatalogueUnit& unit) const {
    int index = 0;
    for (int p = 0; p < unit.page; ++p)
        index += int(groups_[std::size_t(p)].size());
    return index + unit.group;
}

void Catalogue::addPrefixedUnits(const std::map<std::string_view, int>& byBox) {
    // Each prefix's step, read once: the same few serve every unit.
    std::vector<Rule> prefixSteps;
    for (const pages::Prefix& prefix : pages::siPrefixes()) {
        // A prefix of power 3 becomes a multiplication by "1E3", one of power -3 by "1E-3".
        const std::string& literal =
            powerLiterals_.emplace_back("1E" + std::to_string(prefix.power));
        prefixSteps.push_back(Rule{mul(literal)});
    }
    for (const pages::PrefixedUnit& row : pages::prefixedUnits()) {
        const auto over = byBox.find(row.box);
        if (over == byBox.end())
            throw std::logic_error("a prefixed unit names an unknown unit " +
                                   std::string(row.box));
        const CatalogueUnit base = units_[std::size_t(over->second)]; // units_ grows below
        for (std::size_t p = 0; p < pages::siPrefixes().size(); ++p) {
            std::string name = std::string(pages::siPrefixes()[p].symbol) + std::string(row.symbol);
            // The test is on the whole name and its exact case, so a shorter word at its start
            // does not block it. Names added by earlier rows count too: when two rows would form
            // the same name, the first keeps it.
            if (walk(exact_, name, false).length == name.size())
                continue; // a word of its own already: km, mbar, Gs
            // The prefix's step, then the unit's own way into its box.
            const Rule toBox =
                base.toBox ? prefixSteps[p].followedBy(*base.toBox) : prefixSteps[p];
            CatalogueUnit unit = base;
            unit.ownBox = false;
            // Units hold the addresses of these rules, so `prefixRules_` must be a container that
            // leaves its elements in place as it grows. The inverse is taken of the combined rule,
            // so it undoes the unit's own step as well as the prefix.
            unit.toBox = &prefixRules_.emplace_back(toBox);
            unit.fromBox = &prefixRules_.emplace_back(toBox.inverse());
            unit.name = name;
            unit.pinyin.clear();
            unit.initials.clear();
            unit.series = -1;
            unit.seriesPlace = -1;
            unit.prefixed = true;
            const int id = int(units_.size());
            units_.push_back(std::move(unit));
            // Case must count here, since it alone tells some prefixes apart: mW is a milliwatt
            // and MW a megawatt.
            addName(std::move(name), id, false);
        }
    }
}

// Enters a name for a unit in the exact trie, in `names_` and, if `caseless` and it has ASCII
// letters, in the folded trie. Several units may share a name and are then listed in the order
// they were added, but a repeated pair of name and unit is dropped, so captionNames may return
// duplicates.
void Catalogue::addName(std::string name, int unit, bool caseless) {
    if (name.empty())
        return;
    if (!insert(exact_, name, unit)) // the unit has this name already
        return;
    if (!caseless) {
        names_.emplace_back(std::move(name), unit);
        return;
    }
    // A name without ASCII letters folds to itself, and the exact trie finds it with the same
    // units: the folded trie holds only names that folding changes or may match (most Chinese
    // names stay out of it, a third of the catalogue's memory).
    if (std::any_of(name.begin(), name.end(), [](char c) { return isAsciiLetter(c); }))
        insert(folded_, foldAsciiCase(name), unit);
    names_.emplace_back(std::move(name), unit);
}

// Returns the child of `node` for this byte, adding it if there is none. Nodes refer to each other
// by index.
int Catalogue::child(Trie& trie, int node, unsigned char byte) {
    for (const auto& [key, next] : trie.nodes[std::size_t(node)].next)
        if (key == byte)
            return next;
    // This may move all the nodes, so the parent is looked up again afterwards and not held by
    // reference across the call.
    trie.nodes.emplace_back();
    const int added = int(trie.nodes.size() - 1);
    trie.nodes[std::size_t(node)].next.emplace_back(byte, added);
    // The root's children are mirrored in a table indexed by byte, which walk reads for the first
    // byte of a text; without this entry the name would never be found.
    if (node == 0)
        trie.first[byte] = added;
    return added;
}

bool Catalogue::insert(Trie& trie, std::string_view name, int unit) {
    int node = 0;
    for (unsigned char byte : name)
        node = child(trie, node, byte);
    // Taken only after the whole path exists, because child can move the nodes.
    auto& units = trie.nodes[std::size_t(node)].units;
    if (std::find(units.begin(), units.end(), unit) != units.end())
        return false;
    units.push_back(unit);
    return true;
}

// Follows the text byte by byte and remembers the last place where a name could end, so the
// longest name wins. The units found always go into `exact`, even for the folded trie, and the
// span points into that trie's node. With `fold` only the text is folded, so the trie must hold
// folded names already.
NameMatch Catalogue::walk(const Trie& trie, std::string_view text, bool fold) const {
    NameMatch best;
    int node = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte =
            fold ? static_cast<unsigned char>(foldAsciiCase(text[i])) : text[i];
        int next = 0; // the root is never anyone's child
        if (node == 0) {
            next = trie.first[byte];
        } else {
            for (const auto& [key, to] : trie.nodes[std::size_t(node)].next)
                if (key == byte) {
                    next = to;
                    break;
                }
        }
        if (next == 0)
            break;
        node = next;
        const TrieNode& here = trie.nodes[std::size_t(node)];
        if (here.units.empty())
            continue;
        const bool endsInLetter = isAsciiLetter(text[i]);
        const bool runsOn = i + 1 < text.size() && isAsciiLetter(text[i + 1]);
        // A name that ends in an ASCII letter must not stop inside a longer run of letters: "m" is
        // not found in "mx", but it is in "m2". Names ending in a Chinese character may be
        // followed by anything.
        if (endsInLetter && runsOn)
            continue;
        best.length = i + 1;
        best.exact = here.units;
    }
    return best;
}

NameMatch Catalogue::longestNameAt(std::string_view text) const {
    const NameMatch exact = walk(exact_, text, false);
    const NameMatch folded = walk(folded_, text, true);
    // A longer match wins even if only folding finds it: with "kg" as a name, "KG" is matched
    // whole. At equal length the units of both tries are kept apart, so that exact spellings can
    // come first; a name without ASCII letters is found by the exact trie alone.
    if (folded.length > exact.length)
        return folded;
    if (folded.length == exact.length)
        return {.length = exact.length, .exact = exact.exact, .caseless = folded.exact};
    return exact;
}

// Appends the exact units, then the caseless ones not among them. Only this match's own units are
// compared: exact {4} and caseless {4, 9} appended to {9} give {9, 4, 9}.
void NameMatch::appendUnitsTo(std::vector<int>& units) const {
    const std::size_t first = units.size();
    units.insert(units.end(), exact.begin(), exact.end());
    for (int unit : caseless)
        if (std::find(units.begin() + std::ptrdiff_t(first), units.end(), unit) == units.end())
            units.push_back(unit);
}

std::span<const int> Catalogue::exactlyNamed(std::string_view name) const {
    const NameMatch match = walk(exact_, name, false);
    // A match that covers only the start of the name counts as none.
    return match.length == name.size() ? match.exact : std::span<const int>();
}

// Unlike exactlyNamed, this also accepts other spellings in upper and lower case, and returns a
// list of its own instead of a view into the trie.
std::vector<int> Catalogue::unitsNamed(std::string_view name) const {
    const NameMatch match = longestNameAt(name);
    std::vector<int> units;
    if (match.length == name.size())
        match.appendUnitsTo(units);
    return units;
}

} // namespace hdb::query
