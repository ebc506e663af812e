// Page sheet.
#include "app/page_sheet.h"

#include <algorithm>

namespace hdb {

void PageSheet::readWithinNote(QWidget* exponent) {
    readWithinNotes_.append(exponent);
}

bool PageSheet::isReadWithinNote(const QWidget* widget) const {
    return std::any_of(readWithinNotes_.begin(), readWithinNotes_.end(),
                       [widget](const QPointer<QWidget>& exponent) { return exponent == widget; });
}

// Hiding the sheet that holds the focus would pass the focus on to the tab strip, and the page
// control then moves it straight on to a field of the incoming sheet: a screen reader would
// hear the strip on the way. The hidden sheet keeps the focus for that moment instead.
bool PageSheet::focusNextPrevChild(bool next) {
    if (!isVisible())
        return true;
    return QWidget::focusNextPrevChild(next);
}

} // namespace hdb
