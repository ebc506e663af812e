// Date-span arithmetic: day numbers around 1899-12-30, spans on a continuous scale, captions.
#include "pages/date_span.h"

#include <gtest/gtest.h>

namespace hdb::pages {
namespace {

// Each pair is checked in both directions, date to number and number back to date, so the two
// functions must stay exact inverses. Days before the zero day count downwards: 1899-12-28 is -2,
// as 1900-01-01 is 2.
TEST(DateSpan, DayNumbersCountFrom18991230) {
    struct Case {
        CivilDate date;
        long long day;
    };
    const Case cases[] = {
        {{1899, 12, 30}, 0},      {{1899, 12, 28}, -2},    {{1900, 1, 1}, 2},
        {{2001, 4, 3}, 36984},    {{2000, 2, 29}, 36585},  {{1970, 1, 1}, 25569},
        {{1850, 3, 2}, -18200},   {{1752, 9, 14}, -53797}, {{9999, 12, 31}, 2958465},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayNumber(c.date), c.day) << c.date.year << '-' << c.date.month;
        const CivilDate back = civilDate(c.day);
        EXPECT_EQ(back.year, c.date.year);
        EXPECT_EQ(back.month, c.date.month);
        EXPECT_EQ(back.day, c.date.day);
    }
}

TEST(DateSpan, PickersStartAtTheStoredValue) {
    const DateTimeValue initial = initialPickerValue();
    // Day 36984 is 2001-04-03, the same pair as in the table above.
    EXPECT_EQ(initial.day, 36984);
    // The time of day is a fraction of a day: 22:20:43.05 is 80443.05 s of 86400, about 0.93105.
    // The tolerance of 1e-9 day is under a tenth of a millisecond.
    EXPECT_NEAR(double(initial.timeOfDay), (22 * 3600 + 20 * 60 + 43.05) / 86400, 1e-9);
}

// Both pickers carry the stored time of day; captions as the time tab shows them.
TEST(DateSpan, CaptionsOfTheTwoResultLines) {
    const Number time = initialPickerValue().timeOfDay;
    // With one time on both sides the fraction cancels out of the span, which comes out whole, but
    // stays in the year count as .93.
    auto at = [&](CivilDate date) { return DateTimeValue{dayNumber(date), time}; };
    struct Case {
        CivilDate from, to;
        const char* span;
        const char* year;
    };
    // The year count depends on `to` alone and starts at 0 on 1 January: 10 April 2001 has 31 + 28
    // + 31 + 9 = 99 whole days before it, hence 99.93.
    const Case cases[] = {
        {{2001, 4, 3}, {2001, 4, 10}, " 共有7.00天", "到D止，今年已过了 99.93天"},
        {{2001, 4, 3}, {2001, 4, 3}, " 共有0.00天", "到D止，今年已过了 92.93天"},
        {{2001, 4, 8}, {2001, 4, 3}, " 共有-5.00天", "到D止，今年已过了 92.93天"},
        {{2001, 4, 3}, {2002, 4, 3}, " 共有365.00天", "到D止，今年已过了 92.93天"},
        {{2001, 4, 3}, {2003, 1, 1}, " 共有638.00天", "到D止，今年已过了 0.93天"},
        {{2001, 4, 3}, {2004, 12, 31}, " 共有1368.00天", "到D止，今年已过了 365.93天"},
        {{2001, 4, 3}, {2001, 12, 31}, " 共有272.00天", "到D止，今年已过了 364.93天"},
        // Across 1899-12-30 the spans are true spans, and so is every date before it.
        {{1899, 12, 29}, {1899, 12, 31}, " 共有2.00天", "到D止，今年已过了 364.93天"},
        {{1850, 3, 1}, {1850, 3, 2}, " 共有1.00天", "到D止，今年已过了 60.93天"},
    };
    for (const Case& c : cases) {
        // The order of the arguments carries the sign: 8 April to 3 April gives -5.00.
        EXPECT_EQ(spanCaption(daysBetween(at(c.from), at(c.to)), "."), c.span);
        EXPECT_EQ(yearCaption("D", daysIntoYear(at(c.to)), "."), c.year);
    }
}

} // namespace
} // namespace hdb::pages
