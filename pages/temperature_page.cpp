// The temperature page: Celsius, Fahrenheit and Reaumur by their linear rules.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& temperaturePage() {
    static const Page page{.sheet = "TabSheet8", .caption = "温度"};
    return page;
}

} // namespace hdb::pages
