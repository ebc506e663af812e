// The one builder of conversion pages: creates the edit boxes and labels that a page table
// describes, at their positions, and returns the groups ready for binding.
#pragma once

#include "pages/page_table.h"

#include <vector>

class QLineEdit;
class QWidget;

namespace hdb {

class NumberField;

inline constexpr int kFieldWidth = 73;
inline constexpr int kFieldHeight = 20;

struct BuiltGroup {
    GroupPlan plan;
    std::vector<NumberField*> edits; // in tab order
};

struct BuiltPage {
    QWidget* sheet = nullptr;
    std::vector<BuiltGroup> groups;
    std::vector<QLineEdit*> fields; // every field of the page in tab order
};

// Builds `page` into a new sheet widget owned by `parent`.
BuiltPage buildPage(const pages::Page& page, QWidget* parent);

} // namespace hdb
