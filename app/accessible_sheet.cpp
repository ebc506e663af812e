// Sheet children, chosen as QAccessibleWidget chooses a widget's, less the raised exponents.
#include "app/accessible_sheet.h"

#include "app/page_sheet.h"

#include <QFocusFrame>

namespace hdb {

// A pane named by its tab: a screen reader moving the focus into another page's field says the
// page's name as the context of the field, as it does for a notebook's page.
PageSheetAccessible::PageSheetAccessible(PageSheet* sheet)
    : QAccessibleWidget(sheet, QAccessible::Pane) {}

QWidgetList PageSheetAccessible::children() const {
    const auto* sheet = static_cast<const PageSheet*>(widget());
    QWidgetList children;
    for (QObject* object : sheet->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !qobject_cast<QFocusFrame*>(child) &&
            !sheet->isReadWithinNote(child))
            children.append(child);
    }
    return children;
}

int PageSheetAccessible::childCount() const {
    return int(children().size());
}

QAccessibleInterface* PageSheetAccessible::child(int index) const {
    const QWidgetList list = children();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index])
                                             : nullptr;
}

int PageSheetAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child ? int(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

} // namespace hdb
