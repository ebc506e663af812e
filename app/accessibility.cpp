// Accessible factory. Qt asks it with each class name of a widget, most derived first.
#include "app/accessibility.h"

#include "app/accessible_date_span.h"
#include "app/accessible_field.h"
#include "app/accessible_sheet.h"
#include "app/accessible_tabs.h"
#include "app/date_picker.h"
#include "app/date_span_panel.h"
#include "app/find_box.h"
#include "app/number_field.h"
#include "app/page_sheet.h"
#include "app/tab_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QTableView>

namespace hdb {
namespace {

std::function<void(QAccessibleEvent&)>& listener() {
    static std::function<void(QAccessibleEvent&)> registered;
    return registered;
}

QAccessibleInterface* programInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("hdb::TabStrip"))
        return new TabListAccessible(static_cast<TabStrip*>(object));
    if (className == QLatin1String("hdb::PageSheet"))
        return new PageSheetAccessible(static_cast<PageSheet*>(object));
    if (className == QLatin1String("hdb::DatePicker"))
        return new DatePickerAccessible(static_cast<DatePicker*>(object));
    if (className == QLatin1String("hdb::DateResultLine"))
        return new DateResultAccessible(static_cast<DateResultLine*>(object));
    if (className == QLatin1String("hdb::NumberField"))
        return new FieldAccessible(static_cast<NumberField*>(object));
    if (className == QLatin1String("hdb::FindBox"))
        return new FieldAccessible(static_cast<FindBox*>(object));
    // Qt calls a bare frame a border, which a screen reader takes for a window of its own and
    // then ignores the focus within it: the program's frames are panels.
    if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className == QLatin1String(object->metaObject()->className()) && isCalendarDays(object))
        return new CalendarDaysAccessible(static_cast<QTableView*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(programInterface); // installed once, however often asked
}

bool screenReaderListens() {
    return QAccessible::isActive() || listener();
}

void announce(QAccessibleEvent& event) {
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void setAnnouncementListener(std::function<void(QAccessibleEvent&)> newListener) {
    listener() = std::move(newListener);
}

} // namespace hdb
