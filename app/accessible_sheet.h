// A tab's sheet as a screen reader finds it: every child widget but the exponents that are
// read within their notes.
#pragma once

#include <QAccessibleWidget>

namespace hdb {

class PageSheet;

class PageSheetAccessible : public QAccessibleWidget {
  public:
    explicit PageSheetAccessible(PageSheet* sheet);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QWidgetList children() const;
};

} // namespace hdb
