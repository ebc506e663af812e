// One function per page table, and the registry that lists them in tab order.
#pragma once

#include "pages/page_table.h"

namespace hdb::pages {

// The sixteen pages in tab order.
const std::vector<const Page*>& allPages();

const Page& timePage();
const Page& lengthPage();
const Page& areaPage();
const Page& volumePage();
const Page& capacityPage();
const Page& massPage();
const Page& speedPage();
const Page& temperaturePage();
const Page& pressurePage();
const Page& linearDensityPage();
const Page& magneticInductionPage();
const Page& magneticFieldPage();
const Page& lightPage();
const Page& radioactivityPage();
const Page& dosePage();
const Page& exposurePage();

} // namespace hdb::pages
