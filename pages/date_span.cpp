// Date-span arithmetic. Civil dates convert to day numbers with the proleptic Gregorian
// calendar (the usual era-based algorithm), so any year the pickers allow works.
#include "pages/date_span.h"

#include "fields/display_format.h"
#include "fields/number_parser.h"
#include "fields/x87_control.h"

#include <cmath>

namespace hdb::pages {
namespace {

// Days from 1970-01-01 to 1899-12-30.
constexpr long long kEpochOffset = -25569;
// 400 Gregorian years hold 97 leap days: 400 * 365 + 97 = 146097.
constexpr int kDaysPerEra = 146097;

long long daysSince1970(const CivilDate& date) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end, where it shifts no later month.
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    // Integer division truncates toward zero, so negative years are lowered first to round down: y
    // = -1 gives -400 / 400 = -1, which keeps yearOfEra within 0 to 399 (here 399).
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April, m = 1,
    // gives 155 / 5 = 31.
    const long long dayOfYear =
        (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 days lie between 0000-03-01, where era 0 starts, and 1970-01-01.
    return era * kDaysPerEra + dayOfEra - 719468;
}

CivilDate civilFromDaysSince1970(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - (kDaysPerEra - 1)) / kDaysPerEra;
    const long long dayOfEra = days - era * kDaysPerEra;
    // Leap days are taken out before dividing by 365. The last term matters only on the era's
    // final day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (kDaysPerEra - 1)) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // Month indexes 10 and 11 are January and February, which go back to the following calendar
    // year.
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {int(year), month, day};
}

std::string twoDecimals(Number value, std::string_view separator) {
    const X87Control x87;
    return formatValue(value,
                       DisplayFormat{.decimals = 2, .padDecimals = true, .separator = separator});
}

} // namespace

// The controls of the calculator, below the time fields.
// clang-format off
const DateSpanTable& dateSpanTable() {
    static const DateSpanTable table{
        .monthCalendar = {24, 64, 267, 161},
        .fromLabel = {.name = "Label6", .caption = "从", .at = {304, 69}},
        .firstPicker = {320, 64, 113, 20},
        .toLabel = {.name = "Label7", .caption = "到", .at = {440, 68}},
        .secondPicker = {459, 64, 113, 20},
        .spanResult = {.name = "lblWeek", .caption = "共？", .at = {584, 69}},
        .yearResult = {.name = "Label9", .caption = "共？", .at = {400, 109}},
        .calendarName = "月历",
        .previousMonthName = "上个月",
        .nextMonthName = "下个月",
        .yearBoxName = "年份",
    };
    return table;
}
// clang-format on

long long dayNumber(const CivilDate& date) {
    // The offset is negative, so subtracting it adds 25569: 1970-01-01 becomes day 25569 and
    // 1899-12-30 day 0.
    return daysSince1970(date) - kEpochOffset;
}

CivilDate civilDate(long long day) {
    return civilFromDaysSince1970(day + kEpochOffset);
}

DateTimeValue initialPickerValue() {
    const Number stored = parseNumber("36984.9310538194", ".").value;
    using std::floor;
    const Number day = floor(stored);
    return {static_cast<long long>(day), stored - day};
}

Number daysBetween(const DateTimeValue& from, const DateTimeValue& to) {
    const X87Control x87;
    // The whole days are subtracted as integers before the fractions join in. From day 10 at 0.75
    // to day 12 at 0.25 is 2 - 0.5 = 1.5; the result is negative when `to` is the earlier.
    return Number(to.day - from.day) + (to.timeOfDay - from.timeOfDay);
}

Number daysIntoYear(const DateTimeValue& value) {
    const X87Control x87;
    const long long newYear = dayNumber({civilDate(value.day).year, 1, 1});
    // 1 January counts as day 0, so 10 April 2001 gives 31 + 28 + 31 + 9 = 99 whole days, plus the
    // time of day.
    return Number(value.day - newYear) + value.timeOfDay;
}

std::string spanCaption(Number days, std::string_view separator) {
    return " 共有" + twoDecimals(days, separator) + "天";
}

std::string yearCaption(std::string_view shortDate, Number days, std::string_view separator) {
    return "到" + std::string(shortDate) + "止，今年已过了 " + twoDecimals(days, separator) + "天";
}

} // namespace hdb::pages
