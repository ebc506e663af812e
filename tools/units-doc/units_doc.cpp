// hengdubao-units-doc: writes docs/units.md, the table of every tab's units, symbols and
// factors, from the page tables themselves, so the document cannot drift from the code.
#include "pages/pages.h"

#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using hdb::StepKind;

std::string describe(const hdb::Rule& rule) {
    if (rule.size() == 0)
        return "copy";
    std::string text;
    for (std::size_t i = 0; i < rule.size(); ++i) {
        static const char* const kSigns[] = {"× ", "÷ ", "+ ", "− "};
        text += (i ? ", " : "") + std::string(kSigns[int(rule[i].kind)]) +
                std::string(rule[i].literal);
    }
    return text;
}

void writeGroup(const hdb::pages::Group& group, std::ostream& out) {
    std::string hubUnit;
    for (const hdb::pages::Field& field : group.fields)
        if (field.name == group.hub)
            hubUnit = hdb::pages::unitName(field);
    out << "| unit | symbol | into " << hubUnit << " | from " << hubUnit << " |\n"
        << "|---|---|---|---|\n";
    for (const hdb::pages::Field& field : group.fields) {
        const bool hub = field.name == group.hub;
        out << "| " << hdb::pages::unitName(field) << (hub ? " (hub)" : "") << " | "
            << field.symbol << " | " << (hub ? "" : describe(field.toHub)) << " | "
            << (hub ? "" : describe(field.fromHub)) << " |\n";
    }
}

} // namespace

int main() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // "\n" stays one LF, as in the committed file
#endif
    std::ostream& out = std::cout;
    out << "# Units\n\n"
        << "Generated from the page tables by `make units`; a test checks that it is current.\n"
        << "Each field converts into its group's hub unit and back by the steps shown, applied\n"
        << "left to right, each rounded in the 80-bit number type. Every other field is\n"
        << "computed from the hub's text.\n";
    for (const hdb::pages::Page* page : hdb::pages::allPages()) {
        out << "\n## " << page->caption << "\n";
        for (const hdb::pages::Group& group : page->groups) {
            out << '\n';
            writeGroup(group, out);
        }
    }
    return 0;
}
