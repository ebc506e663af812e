// One function per page table; allPages() lists them in tab order.
#pragma once

#include "page_table.h"

namespace hdb::pages {

const Page& timePage();

} // namespace hdb::pages
