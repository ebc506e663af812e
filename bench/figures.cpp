// The table of figures.
#include "bench/figures.h"

#include <cstdio>
#include <string>

namespace hdb::bench {
namespace {

// Columns a terminal gives `text`: two for each CJK character, one for any other.
std::size_t columns(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // U+3000 and up in three bytes: CJK punctuation, ideographs and full-width forms
        width += length == 3 && lead >= 0xE3 ? 2 : 1;
        i += length;
    }
    return width;
}

// `text` padded with blanks to `width` columns.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t used = columns(text);
    return used >= width ? text : text + std::string(width - used, ' ');
}

} // namespace

void printTable(const std::vector<Figure>& figures) {
    std::printf("\n%-48s %12s %12s %8s %8s  %s\n", "figure (ours / baseline)", "ours", "baseline",
                "ratio", "goal", "met");
    for (const Figure& f : figures) {
        const double ratio = f.base > 0 ? f.ours / f.base : 0;
        std::printf("%s %9.1f %-2s %9.1f %-2s %8.3f %8s  %s\n", padded(f.name, 48).c_str(), f.ours,
                    f.unit.c_str(), f.base, f.unit.c_str(), ratio, f.goal.c_str(),
                    ratio <= f.limit ? "yes" : "NO");
        std::printf("%s\n", padded("  beside " + f.baseline, 48).c_str());
    }
}

} // namespace hdb::bench
