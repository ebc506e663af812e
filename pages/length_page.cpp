// The length page: metric, nautical, British/US and market units, through the metre.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& lengthPage() {
    static const Page page{.sheet = "TabSheet2", .caption = "长度"};
    return page;
}

} // namespace hdb::pages
