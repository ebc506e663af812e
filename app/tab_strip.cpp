// Tab strip. Its focus is the control's: the control draws the focus rect on the current tab.
#include "app/tab_strip.h"

#include "app/accessibility.h"
#include "app/page_control.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QPointer>

namespace hdb {

TabStrip::TabStrip(PageControl* control) : QWidget(control) {
    // TabFocus as QTabBar has: a click picks a page without pulling focus out of a field.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

PageControl* TabStrip::control() const {
    return static_cast<PageControl*>(parentWidget());
}

void TabStrip::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    control()->update();
    // The toolkit tells a screen reader that the strip has the focus once this handler has
    // returned. The current tab is what the user is on, so it is named last, as focused.
    QMetaObject::invokeMethod(
        this,
        [strip = QPointer<TabStrip>(this)] {
            if (strip && strip->hasFocus() && screenReaderListens()) {
                QAccessibleEvent focus(strip.data(), QAccessible::Focus);
                focus.setChild(strip->control()->currentIndex());
                announce(focus);
            }
        },
        Qt::QueuedConnection);
}

void TabStrip::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    control()->update();
}

} // namespace hdb
