// The mass page: metric, market and British/US units, through the gram.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& massPage() {
    static const Page page{.sheet = "TabSheet6", .caption = "质量"};
    return page;
}

} // namespace hdb::pages
