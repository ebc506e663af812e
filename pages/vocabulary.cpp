// The vocabulary table: rows only; see vocabulary.h for what each column means.
#include "pages/vocabulary.h"

namespace hdb::pages {

const std::vector<Alias>& aliases() {
    static const std::vector<Alias> rows{};
    return rows;
}

const std::vector<DefinedUnit>& definedUnits() {
    static const std::vector<DefinedUnit> rows{};
    return rows;
}

const std::vector<Series>& series() {
    static const std::vector<Series> rows{};
    return rows;
}

} // namespace hdb::pages
