// What the page tables' shape answers for any page: a field's unit name and spoken name, and a
// group's names resolved into the recompute's plan.
#include "pages/page_table.h"

#include <stdexcept>
#include <string>

namespace hdb::pages {
namespace {

// Names must match exactly, and the first match wins. A missing name throws instead of returning
// an index, so a misspelt table entry can't pass for a field.
int indexOf(const Group& group, std::string_view name) {
    for (std::size_t i = 0; i < group.fields.size(); ++i)
        if (group.fields[i].name == name)
            return int(i);
    throw std::logic_error("the group of hub " + std::string(group.hub) + " has no field " +
                           std::string(name));
}

} // namespace

std::string unitName(const Field& field) {
    if (!field.unit.empty())
        return std::string(field.unit);
    std::string name(field.caption.caption);
    // Each sign is removed wherever it occurs, inner blanks included, so "尺   ＝" becomes "尺". The
    // erase takes noise.size() bytes because the full-width sign is several bytes long in UTF-8.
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

std::string_view quantityOf(const Page& page, const Group& group) {
    return group.quantity.empty() ? page.caption : group.quantity;
}

std::string_view englishQuantityOf(const Page& page, const Group& group) {
    return group.englishQuantity.empty() ? page.englishCaption : group.englishQuantity;
}

GroupPlan planFor(const Group& group) {
    GroupPlan plan;
    // Rules are added in tab order, so one index means the same field in plan.fields, plan.hub and
    // plan.writeOrder.
    for (const Field& field : group.fields)
        plan.fields.push_back({field.toHub, field.fromHub, field.size});
    // The hub has to be resolved first, since the default write order below skips it.
    plan.hub = indexOf(group, group.hub);
    if (group.writeOrder.empty()) {
        for (int i = 0; i < int(group.fields.size()); ++i)
            if (i != plan.hub)
                plan.writeOrder.push_back(i);
    } else {
        for (std::string_view name : group.writeOrder)
            plan.writeOrder.push_back(indexOf(group, name));
    }
    // Counting catches omissions, repeats and a listed hub alike: with hub A and fields A, B, C,
    // the order B, B counts 0, 2, 0 and throws at B.
    std::vector<int> times(group.fields.size(), 0);
    for (int field : plan.writeOrder)
        ++times[std::size_t(field)];
    for (std::size_t field = 0; field < times.size(); ++field)
        if (times[field] != (int(field) == plan.hub ? 0 : 1))
            throw std::logic_error("the write order of hub " + std::string(group.hub) +
                                   " must list every field but the hub once");
    return plan;
}

} // namespace hdb::pages
