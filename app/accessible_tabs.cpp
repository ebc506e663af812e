// The page tabs have no widgets of their own: each is an interface over one index of the
// control, registered with Qt's cache so that a screen reader can keep hold of it.
#include "app/accessible_tabs.h"

#include "app/page_control.h"
#include "app/tab_strip.h"
#include "app/table_widgets.h"
#include "pages/about_table.h"

#include <QAccessibleActionInterface>
#include <QPointer>

namespace hdb {
namespace {

// Holds no widget, only a guarded strip pointer and an index. Whatever depends on the control goes
// through isValid() first, so an interface kept after the strip is gone, or after its index has
// dropped off the end, answers with empty values instead of touching the control.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PageTabAccessible(TabStrip* strip, int index) : strip_(strip), index_(index) {}

    int index() const { return index_; }

    bool isValid() const override { return strip_ && index_ < strip_->control()->count(); }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Starting from the strip's own state passes on flags such as invisible or disabled. It
        // also copies the strip's focus flag, so focused is set again below and only the current
        // tab can report it.
        state = parent()->state();
        const bool current = index_ == strip_->control()->currentIndex();
        state.selectable = true;
        state.selected = current;
        state.focused = current && strip_->hasFocus();
        return state;
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = strip_->control()->tabRect(index_);
        // tabRect() is in the control's coordinates, while accessibility rectangles are in screen
        // coordinates; only the corner needs mapping.
        return {strip_->control()->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? strip_->control()->tabText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(strip_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the action interface is a second base at its own address, which a
        // plain `this` turned into void* would lose.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // Pressing a tab selects it.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (isValid() && actionName == pressAction())
            strip_->control()->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // Becomes null by itself when the strip is destroyed, which isValid() relies on.
    QPointer<TabStrip> strip_;
    int index_;
};

} // namespace

TabListAccessible::TabListAccessible(TabStrip* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList) {}

// The ids were registered by child(); deleting by id removes each interface from Qt's cache and
// frees it.
TabListAccessible::~TabListAccessible() {
    for (QAccessible::Id id : std::as_const(tabs_))
        QAccessible::deleteAccessibleInterface(id);
}

TabStrip* TabListAccessible::strip() const {
    return static_cast<TabStrip*>(object());
}

QString TabListAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return qstring(pages::windowTexts().tabsName);
    return QAccessibleWidget::text(t);
}

int TabListAccessible::childCount() const {
    return strip()->control()->count();
}

QAccessibleInterface* TabListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Fills every gap up to the index, so a tab's position in tabs_ is its own index: with an
    // empty list, child(3) makes tabs 0, 1, 2 and 3. Later calls return the same interfaces.
    while (tabs_.size() <= index) {
        auto* tab = new PageTabAccessible(strip(), int(tabs_.size()));
        tabs_.append(QAccessible::registerAccessibleInterface(tab));
    }
    return QAccessible::accessibleInterface(tabs_[index]);
}

int TabListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The role and parent tests must come before the downcast below, which checks nothing itself.
    if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
        return -1;
    return static_cast<const PageTabAccessible*>(child)->index();
}

// Takes screen coordinates, matching what each tab's rect() returns; a point outside all tabs
// gives null.
QAccessibleInterface* TabListAccessible::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index)
        if (child(index)->rect().contains(x, y))
            return child(index);
    return nullptr;
}

QAccessibleInterface* TabListAccessible::focusChild() const {
    const int current = strip()->control()->currentIndex();
    // With no current tab the index is -1 and the answer is null, as it is when the strip lacks
    // the focus.
    return strip()->hasFocus() && current >= 0 ? child(current) : nullptr;
}

} // namespace hdb
