// The speed page: metres per second, kilometres per hour and knots.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& speedPage() {
    static const Page page{.sheet = "TabSheet7", .caption = "速度"};
    return page;
}

} // namespace hdb::pages
