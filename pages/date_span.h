// The date-span calculator of the time tab: where its controls stand, and its arithmetic on
// date-time values (days since 1899-12-30 00:00, the time of day as the fraction).
#pragma once

#include "fields/number.h"
#include "pages/page_table.h"

#include <string>
#include <string_view>

namespace hdb::pages {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct DateSpanTable {
    Rect monthCalendar; // MonthCalendar1
    Label fromLabel;    // Label6
    Rect firstPicker;   // DateTimePicker1
    Label toLabel;      // Label7
    Rect secondPicker;  // DateTimePicker2
    Label spanResult;   // lblWeek, in blue
    Label yearResult;   // Label9, in blue
    // What a screen reader calls the calendar and its parts that show no text of their own.
    std::string_view calendarName;
    std::string_view previousMonthName;
    std::string_view nextMonthName;
    std::string_view yearBoxName;
};

const DateSpanTable& dateSpanTable();

struct CivilDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
};

// A picker's value: a whole day number (0 is 1899-12-30, negative before) and the time of day
// as a fraction of a day, 0 <= timeOfDay < 1.
struct DateTimeValue {
    long long day = 0;
    Number timeOfDay = 0;
};

long long dayNumber(const CivilDate& date);
CivilDate civilDate(long long dayNumber);

// The value both pickers start with: 2001-04-03 22:20:43.05, stored as 36984.9310538194.
DateTimeValue initialPickerValue();

// Spans on a continuous time scale: whole days between the dates plus the difference of the
// times of day, so that spans across 1899-12-30 come out as true as any other.
Number daysBetween(const DateTimeValue& from, const DateTimeValue& to);
// Days from 1 January 00:00 of the value's year up to the value.
Number daysIntoYear(const DateTimeValue& value);

// " 共有7.00天": the span with exactly two decimals.
std::string spanCaption(Number days, std::string_view separator);
// "到2001/4/10止，今年已过了 99.93天", with the short date written by the caller's locale.
std::string yearCaption(std::string_view shortDate, Number days, std::string_view separator);

} // namespace hdb::pages
