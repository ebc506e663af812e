// The page registry: the sixteen tabs in order.
#include "pages/pages.h"

namespace hdb::pages {

const std::vector<const Page*>& allPages() {
    // The order here is the tab order. The list keeps addresses, so a page function must return an
    // object that outlives the call, as areaPage does with its static table.
    static const std::vector<const Page*> pages{
        &timePage(),
        &lengthPage(),
        &areaPage(),
        &volumePage(),
        &capacityPage(),
        &massPage(),
        &speedPage(),
        &temperaturePage(),
        &pressurePage(),
        &linearDensityPage(),
        &magneticInductionPage(),
        &magneticFieldPage(),
        &lightPage(),
        &radioactivityPage(),
        &dosePage(),
        &exposurePage(),
    };
    return pages;
}

} // namespace hdb::pages
