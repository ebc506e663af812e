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

} // namespace hdb
