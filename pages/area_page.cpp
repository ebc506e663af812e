// The area page: seventeen units of area, through the square metre.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& areaPage() {
    static const Page page{.sheet = "TabSheet3", .caption = "面积"};
    return page;
}

} // namespace hdb::pages
