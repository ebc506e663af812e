// The sixteen tabs in order, and the resolution of a table's names into a recompute plan.
#include "pages.h"

#include <stdexcept>
#include <string>

namespace hdb::pages {
namespace {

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

std::string unitName(const Field& field) {
    if (!field.unit.empty())
        return std::string(field.unit);
    std::string name(field.caption.caption);
    for (std::string_view noise : {"＝", "=", " "})
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;)
            name.erase(at, noise.size());
    return name;
}

std::string accessibleName(const Field& field) {
    std::string name = unitName(field);
    if (!field.symbol.empty())
        name += " (" + std::string(field.symbol) + ")";
    return name;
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
