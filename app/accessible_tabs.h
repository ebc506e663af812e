// What a screen reader finds in the page control: the strip as a page tab list whose children
// are the sixteen tabs, each named by its caption, selected when it is the current one, and
// pressed to choose it. The roles, states and action are those Qt gives its own QTabBar.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace hdb {

class TabStrip;

class TabListAccessible : public QAccessibleWidget {
  public:
    explicit TabListAccessible(TabStrip* strip);
    ~TabListAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    TabStrip* strip() const;

    // The tabs' interfaces, made when first asked for and owned here, as QTabBar's are.
    mutable QList<QAccessible::Id> tabs_;
};

} // namespace hdb
