// The capacity page: the litre, the market litre and the imperial measures, through the litre.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& capacityPage() {
    static const Page page{.sheet = "TabSheet5", .caption = "容积"};
    return page;
}

} // namespace hdb::pages
