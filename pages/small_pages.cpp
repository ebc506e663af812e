// The seven small tabs: two or three units each, one or two groups per tab.
// Table to be filled in: the tab shows its caption over an empty page until then.
#include "pages.h"

namespace hdb::pages {

const Page& linearDensityPage() {
    static const Page page{.sheet = "TabSheet10", .caption = "线密度"};
    return page;
}

const Page& magneticInductionPage() {
    static const Page page{.sheet = "TabSheet11", .caption = "磁感应强度"};
    return page;
}

const Page& magneticFieldPage() {
    static const Page page{.sheet = "TabSheet12", .caption = "磁场强度"};
    return page;
}

const Page& lightPage() {
    static const Page page{.sheet = "TabSheet13", .caption = "光照、光强度"};
    return page;
}

const Page& radioactivityPage() {
    static const Page page{.sheet = "TabSheet14", .caption = "放射性活度"};
    return page;
}

const Page& dosePage() {
    static const Page page{.sheet = "TabSheet15", .caption = "吸收剂量、剂量当量"};
    return page;
}

const Page& exposurePage() {
    static const Page page{.sheet = "TabSheet16", .caption = "照射量"};
    return page;
}

} // namespace hdb::pages
