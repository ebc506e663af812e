// The sixteen tabs in order, and the resolution of a table's names into a recompute plan.
#include "pages.h"

#include <stdexcept>
#include <string>

namespace hdb::pages {
namespace {

// Tabs whose tables are not written yet show an empty page under their caption.
const Page& emptyPage(std::string_view sheet, std::string_view caption) {
    static std::vector<Page> pages; // reserved below so references stay valid
    pages.reserve(16);
    return pages.emplace_back(Page{.sheet = sheet, .caption = caption});
}

int indexOf(const Group& group, std::string_view name) {
    for (std::size_t i = 0; i < group.fields.size(); ++i)
        if (group.fields[i].name == name)
            return int(i);
    throw std::logic_error("group " + std::string(group.handler) + " has no field " +
                           std::string(name));
}

} // namespace

const std::vector<const Page*>& allPages() {
    static const std::vector<const Page*> pages{
        &timePage(),
        &emptyPage("TabSheet2", "长度"),
        &emptyPage("TabSheet3", "面积"),
        &emptyPage("TabSheet4", "体积"),
        &emptyPage("TabSheet5", "容积"),
        &emptyPage("TabSheet6", "质量"),
        &emptyPage("TabSheet7", "速度"),
        &emptyPage("TabSheet8", "温度"),
        &emptyPage("TabSheet9", "压强"),
        &emptyPage("TabSheet10", "线密度"),
        &emptyPage("TabSheet11", "磁感应强度"),
        &emptyPage("TabSheet12", "磁场强度"),
        &emptyPage("TabSheet13", "光照、光强度"),
        &emptyPage("TabSheet14", "放射性活度"),
        &emptyPage("TabSheet15", "吸收剂量、剂量当量"),
        &emptyPage("TabSheet16", "照射量"),
    };
    return pages;
}

GroupPlan planFor(const Group& group) {
    GroupPlan plan;
    for (const Field& field : group.fields)
        plan.fields.push_back({field.toHub, field.fromHub});
    plan.hub = indexOf(group, group.hub);
    if (group.writeOrder.empty()) {
        for (int i = 0; i < int(group.fields.size()); ++i)
            if (i != plan.hub)
                plan.writeOrder.push_back(i);
    } else {
        for (std::string_view name : group.writeOrder)
            plan.writeOrder.push_back(indexOf(group, name));
    }
    if (plan.writeOrder.size() + 1 != group.fields.size())
        throw std::logic_error("write order of " + std::string(group.handler) +
                               " must list every field but the hub once");
    return plan;
}

} // namespace hdb::pages
