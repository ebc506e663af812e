// The volume page: cubic metric and market units and the cubic inch, through the cubic metre.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& volumePage() {
    static const Page page{.sheet = "TabSheet4", .caption = "体积"};
    return page;
}

} // namespace hdb::pages
