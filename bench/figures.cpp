// The table of figures.
#include "bench/figures.h"

#include <cstdio>

namespace hdb::bench {

void printTable(const std::vector<Figure>& figures) {
    std::printf("\n%-48s %12s %12s %8s %8s  %s\n", "figure (ours / baseline)", "ours", "baseline",
                "ratio", "goal", "met");
    for (const Figure& f : figures) {
        const double ratio = f.base > 0 ? f.ours / f.base : 0;
        std::printf("%-48s %9.1f %-2s %9.1f %-2s %8.3f %8s  %s\n", f.name.c_str(), f.ours,
                    f.unit.c_str(), f.base, f.unit.c_str(), ratio, f.goal.c_str(),
                    ratio <= f.limit ? "yes" : "NO");
        std::printf("%-48s\n", ("  beside " + f.baseline).c_str());
    }
}

} // namespace hdb::bench
