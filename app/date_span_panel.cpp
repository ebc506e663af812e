// Date-span widgets. A picker shows and edits the date only; its time of day is the one it was
// stored with, so every span is a whole number of days and the year line ends in .93.
#include "app/date_span_panel.h"

#include "app/accessibility.h"
#include "app/date_picker.h"
#include "app/focus_ring.h"
#include "app/readable_colour.h"
#include "app/table_widgets.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QWidget>

namespace hdb {
namespace {

const QDate kDayZero(1899, 12, 30);

QDate dateOf(const pages::DateTimeValue& value) {
    return kDayZero.addDays(value.day);
}

// 22:20:43.05 as a time of the picker: the nearest millisecond of the stored fraction.
QTime timeOf(const pages::DateTimeValue& value) {
    const Number half = Number(1) / 2;
    return QTime::fromMSecsSinceStartOfDay(
        int(static_cast<long long>(value.timeOfDay * 86400000 + half)));
}

// The calendar's table of days: its rows (the day names and six weeks) share the table's
// height evenly, and it shows when it has the focus. The rows' default least height is the
// text's plus the style's header margins, which with the Windows styles is taller than a
// seventh of the table and pushes the sixth week out of sight; and the table is a Tab stop
// whose focus no style draws.
void fitAndFrameDays(QCalendarWidget* calendar) {
    if (auto* days = calendar->findChild<QTableView*>()) {
        days->verticalHeader()->setMinimumSectionSize(0);
        addFocusRing(days);
    }
}

} // namespace

DateSpanPanel::DateSpanPanel(QWidget* timeSheet, const QLocale& locale)
    : QObject(timeSheet), initial_(pages::initialPickerValue()) {
    const pages::DateSpanTable& table = pages::dateSpanTable();
    QLabel* from = createLabel(table.fromLabel, timeSheet);
    firstPicker_ = createPicker(table.firstPicker, timeSheet);
    firstPicker_->setObjectName(QStringLiteral("DateTimePicker1"));
    from->setBuddy(firstPicker_); // "从" names the first picker for a screen reader
    QLabel* to = createLabel(table.toLabel, timeSheet);
    secondPicker_ = createPicker(table.secondPicker, timeSheet);
    secondPicker_->setObjectName(QStringLiteral("DateTimePicker2"));
    to->setBuddy(secondPicker_);
    spanResult_ = createResultLine(table.spanResult, timeSheet);
    yearResult_ = createResultLine(table.yearResult, timeSheet);
    for (DatePicker* picker : {firstPicker_, secondPicker_})
        picker->setResultLines({spanResult_, yearResult_});

    monthCalendar_ = new QCalendarWidget(timeSheet);
    monthCalendar_->setObjectName(QStringLiteral("MonthCalendar1"));
    const pages::Rect& at = table.monthCalendar;
    monthCalendar_->setGeometry(at.left, at.top, at.width, at.height);
    monthCalendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    fitAndFrameDays(monthCalendar_);
    keepCalendarReadable(monthCalendar_);
    nameCalendarParts(table);
    setLocale(locale);

    connect(firstPicker_, &DatePicker::dateChanged, this, &DateSpanPanel::pickerChanged);
    connect(secondPicker_, &DatePicker::dateChanged, this, &DateSpanPanel::pickerChanged);
}

DatePicker* DateSpanPanel::createPicker(const pages::Rect& at, QWidget* sheet) {
    auto* picker = new DatePicker(sheet);
    picker->setGeometry(at.left, at.top, at.width, at.height);
    picker->setDateTime(QDateTime(dateOf(initial_), timeOf(initial_)));
    keepCalendarReadable(picker->calendarWidget());
    return picker;
}

DateResultLine* DateSpanPanel::createResultLine(const pages::Label& label, QWidget* sheet) {
    auto* line = new DateResultLine(sheet);
    setUpLabel(line, label);
    line->setPickers({firstPicker_, secondPicker_});
    keepTextReadable(line, Qt::blue, QPalette::Window, kThinStrokeContrast);
    return line;
}

// The calendar, its table of days and the parts of its bar that show an arrow or a number
// alone get names from the table; the month and year buttons are named by their text.
void DateSpanPanel::nameCalendarParts(const pages::DateSpanTable& table) {
    nameCalendarAndParts(monthCalendar_, qstring(table.calendarName));
}

void DateSpanPanel::setLocale(const QLocale& locale) {
    locale_ = locale;
    for (DatePicker* picker : {firstPicker_, secondPicker_})
        picker->useLocale(locale);
    monthCalendar_->setLocale(locale);
}

pages::DateTimeValue DateSpanPanel::valueOf(const DatePicker* picker) const {
    return {kDayZero.daysTo(picker->date()), initial_.timeOfDay};
}

void DateSpanPanel::pickerChanged() {
    const pages::DateTimeValue from = valueOf(firstPicker_);
    const pages::DateTimeValue to = valueOf(secondPicker_);
    const std::string separator = locale_.decimalPoint().toStdString();
    spanResult_->setText(qstring(pages::spanCaption(pages::daysBetween(from, to), separator)));
    // The year line names the year in full, as the pickers do: "03.04.01" could be 1901.
    const std::string shortDate =
        locale_.toString(dateOf(to), shortDateWithFullYear(locale_)).toStdString();
    yearResult_->setText(
        qstring(pages::yearCaption(shortDate, pages::daysIntoYear(to), separator)));
    spanResult_->adjustSize();
    yearResult_->adjustSize();
    // The pickers' description is what the lines say.
    if (screenReaderListens()) {
        for (DatePicker* picker : {firstPicker_, secondPicker_}) {
            QAccessibleEvent changed(picker, QAccessible::DescriptionChanged);
            announce(changed);
        }
    }
}

void DateResultLine::setPickers(const QList<DatePicker*>& pickers) {
    pickers_.assign(pickers);
}

QList<DatePicker*> DateResultLine::pickers() const {
    return pickers_.living();
}

} // namespace hdb
