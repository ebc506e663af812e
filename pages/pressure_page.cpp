// The pressure page: the pascal and the older units of pressure.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& pressurePage() {
    static const Page page{.sheet = "TabSheet9", .caption = "压强"};
    return page;
}

} // namespace hdb::pages
