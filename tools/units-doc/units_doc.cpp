// hengdubao-units-doc: writes docs/units.md, the table of every tab's units, symbols and
// factors, from the page tables themselves, so the document cannot drift from the code.
#include "pages/pages.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using hdb::StepKind;

// Steps are joined in the order they apply, and each literal is printed as the table spells it, so
// no digits are lost to number formatting. A rule without steps leaves the value as it is and
// reads "copy".
std::string describe(const hdb::Rule& rule) {
    if (rule.size() == 0)
        return "copy";
    std::string text;
    for (std::size_t i = 0; i < rule.size(); ++i) {
        // Indexed by the numeric value of StepKind, so the order here must follow the enumerators,
        // and a new kind needs its sign added.
        static const char* const kSigns[] = {"× ", "÷ ", "+ ", "− "};
        text += (i ? ", " : "") + std::string(kSigns[int(rule[i].kind)]) +
                std::string(rule[i].literal);
    }
    return text;
}

// One of the unit in the group's base unit: "1", "× 0.3048", "× 101325, ÷ 760".
std::string describeSize(const hdb::Rule& size) {
    // No steps means the unit is the base unit itself, so the size is 1 where a conversion would
    // say "copy".
    return size.size() == 0 ? "1" : describe(size);
}

// The sources in the order first cited; a table cites each by its number.
int sourceNumber(std::string_view source, std::vector<std::string_view>& sources) {
    // Sources are matched by their whole text: two citations share a number only when they are
    // spelled alike.
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (sources[i] == source)
            return int(i) + 1;
    // Only a view is kept, so the cited text must outlive the list, which main reads again at the
    // end.
    sources.push_back(source);
    return int(sources.size());
}

void writeGroup(const hdb::pages::Group& group, std::vector<std::string_view>& sources,
                std::ostream& out) {
    // The header names the hub's unit ahead of the rows, and the hub need not be the first field,
    // so it is looked up beforehand.
    std::string hubUnit;
    for (const hdb::pages::Field& field : group.fields)
        if (field.name == group.hub)
            hubUnit = hdb::pages::unitName(field);
    out << "| unit | symbol | into " << hubUnit << " | from " << hubUnit << " | true size in "
        << group.base << " | source |\n"
        << "|---|---|---|---|---|---|\n";
    for (const hdb::pages::Field& field : group.fields) {
        const bool hub = field.name == group.hub;
        // The hub's row leaves both conversion cells empty, since it would convert into itself;
        // its true size and source are still given.
        out << "| " << hdb::pages::unitName(field) << (hub ? " (hub)" : "") << " | "
            << field.symbol << " | " << (hub ? "" : describe(field.toHub)) << " | "
            << (hub ? "" : describe(field.fromHub)) << " | " << describeSize(field.size)
            << " | [" << sourceNumber(field.sizeSource, sources) << "] |\n";
    }
}

} // namespace

int main() {
#ifdef _WIN32
    // Set before anything is written, so that no line gets a CR.
    _setmode(_fileno(stdout), _O_BINARY); // "\n" stays one LF, as in the committed file
#endif
    std::ostream& out = std::cout;
    out << "# Units\n\n"
        << "Generated from the page tables by `make units`; a test checks that it is current.\n"
        << "Each field converts into its group's hub unit and back by the steps shown, applied\n"
        << "left to right, each rounded in the 80-bit number type. Every other field is\n"
        << "computed from the hub's text: these are the classic boxes, with each page's own\n"
        << "constants.\n\n"
        << "Answers outside the boxes convert at each unit's true size instead: one of the\n"
        << "unit in its group's base unit, as its statute or standard defines it, shown as\n"
        << "steps applied to an amount. The amount goes from the source unit's size to the\n"
        << "target's with no text in between. Where a page's constant already is the true\n"
        << "size, the size repeats it. Temperatures are points, not sizes: their steps are\n"
        << "the page's own rules, which are exact.\n";
    // One list serves all pages, so a source cited on several tabs keeps the number it got first.
    std::vector<std::string_view> sources;
    for (const hdb::pages::Page* page : hdb::pages::allPages()) {
        out << "\n## " << page->caption << "\n";
        for (const hdb::pages::Group& group : page->groups) {
            // The blank line ends the previous table; without it Markdown would take the next
            // group's header as another row.
            out << '\n';
            writeGroup(group, sources, out);
        }
    }
    out << "\n## Sources\n\n";
    // Comes after all groups, because writing them fills the list. Position i holds the source
    // that sourceNumber answered as i + 1, so the citations match.
    for (std::size_t i = 0; i < sources.size(); ++i)
        out << i + 1 << ". " << sources[i] << "\n";
    return 0;
}
