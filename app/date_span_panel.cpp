// Date-span widgets. A picker shows and edits the date only; its time of day is the one it was
// stored with, so every span is a whole number of days and the year line ends in .93.
#include "app/date_span_panel.h"

#include "app/date_picker.h"
#include "app/focus_ring.h"
#include "app/table_widgets.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTableView>
#include <QTime>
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
    return QTime::fromMSecsSinceStartOfDay(int(static_cast<long long>(value.timeOfDay * 86400000 + half)));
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
    createLabel(table.fromLabel, timeSheet);
    firstPicker_ = createPicker(table.firstPicker, timeSheet);
    firstPicker_->setObjectName(QStringLiteral("DateTimePicker1"));
    createLabel(table.toLabel, timeSheet);
    secondPicker_ = createPicker(table.secondPicker, timeSheet);
    secondPicker_->setObjectName(QStringLiteral("DateTimePicker2"));
    spanResult_ = createResultLine(table.spanResult, timeSheet);
    yearResult_ = createResultLine(table.yearResult, timeSheet);

    monthCalendar_ = new QCalendarWidget(timeSheet);
    monthCalendar_->setObjectName(QStringLiteral("MonthCalendar1"));
    const pages::Rect& at = table.monthCalendar;
    monthCalendar_->setGeometry(at.left, at.top, at.width, at.height);
    monthCalendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    fitAndFrameDays(monthCalendar_);
    setLocale(locale);

    connect(firstPicker_, &DatePicker::dateChanged, this, &DateSpanPanel::pickerChanged);
    connect(secondPicker_, &DatePicker::dateChanged, this, &DateSpanPanel::pickerChanged);
}

DatePicker* DateSpanPanel::createPicker(const pages::Rect& at, QWidget* sheet) {
    auto* picker = new DatePicker(sheet);
    picker->setGeometry(at.left, at.top, at.width, at.height);
    picker->setDateTime(QDateTime(dateOf(initial_), timeOf(initial_)));
    return picker;
}

QLabel* DateSpanPanel::createResultLine(const pages::Label& label, QWidget* sheet) {
    QLabel* line = createLabel(label, sheet);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    line->setPalette(palette);
    return line;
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
}

} // namespace hdb
