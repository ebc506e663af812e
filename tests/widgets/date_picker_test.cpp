// The date pickers of the time tab as a user meets them: one Tab stop each, Left and Right
// between the parts, a click or double click selects the part under it, every date fits, and
// the calendar opens, moves and picks by the keyboard alone, read as dates.
#include "app/accessibility.h"
#include "app/date_picker.h"
#include "app/main_window.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace hdb {
namespace {

// The edit box inside a picker, which takes the mouse.
QLineEdit* editOf(DatePicker* picker) {
    return child<QLineEdit>(picker, QString()); // its one edit box, which has no name
}

class DatePickerTest : public ::testing::Test {
  protected:
    void open(const QLocale& locale) {
        MainWindow::Options options;
        options.locale = [locale] { return locale; };
        window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner), options);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        first = child<DatePicker>(window.get(), "DateTimePicker1");
        second = child<DatePicker>(window.get(), "DateTimePicker2");
    }
    // Where a click falls inside `picker` on the character at `index` of its text.
    static QPoint pointOnCharacter(DatePicker* picker, int index) {
        QLineEdit* edit = editOf(picker);
        edit->setCursorPosition(index);
        const QRect before = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(index + 1);
        const QRect after = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(0);
        return {(before.center().x() + after.center().x()) / 2, edit->height() / 2};
    }

    BannerLog banner;
    std::unique_ptr<MainWindow> window;
    DatePicker* first = nullptr;
    DatePicker* second = nullptr;
};

TEST_F(DatePickerTest, TabLeavesThePickerAndLeftRightMoveBetweenItsParts) {
    open(QLocale(QLocale::Chinese, QLocale::China));
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(first->currentSection(), QDateTimeEdit::YearSection);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_TRUE(child<QCalendarWidget>(window.get(), "MonthCalendar1")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(first->hasFocus());

    // Shift+Tab came in on the last part, the day; Left and Right step one part and stop at
    // either end.
    EXPECT_EQ(first->currentSection(), QDateTimeEdit::DaySection);
    QTest::keyClick(first, Qt::Key_Left);
    EXPECT_EQ(first->currentSection(), QDateTimeEdit::MonthSection);
    EXPECT_EQ(editOf(first)->selectedText(), "4");
    QTest::keyClick(first, Qt::Key_Up);
    EXPECT_EQ(first->date(), QDate(2001, 5, 3));
    QTest::keyClick(first, Qt::Key_Right);
    QTest::keyClick(first, Qt::Key_Right);
    EXPECT_EQ(first->currentSection(), QDateTimeEdit::DaySection);
    EXPECT_EQ(editOf(first)->selectedText(), "3");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(first, Qt::Key_Left);
    EXPECT_EQ(first->currentSection(), QDateTimeEdit::YearSection);
    EXPECT_EQ(editOf(first)->selectedText(), "2001");
}

TEST_F(DatePickerTest, AClickOrDoubleClickSelectsThePartUnderIt) {
    open(QLocale(QLocale::Chinese, QLocale::China));
    ASSERT_EQ(first->text(), "2001年4月3日");
    QTest::mouseClick(editOf(first), Qt::LeftButton, {}, pointOnCharacter(first, 7));
    EXPECT_EQ(first->currentSection(), QDateTimeEdit::DaySection);
    EXPECT_EQ(editOf(first)->selectedText(), "3");
    QTest::keyClicks(first, "9");
    EXPECT_EQ(first->date(), QDate(2001, 4, 9));

    QTest::mouseDClick(editOf(second), Qt::LeftButton, {}, pointOnCharacter(second, 5));
    EXPECT_EQ(second->currentSection(), QDateTimeEdit::MonthSection);
    EXPECT_EQ(editOf(second)->selectedText(), "4");
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_EQ(second->date(), QDate(2001, 5, 3));
}

// Every month's name fits the picker: the long date where it fits, else the short date, and
// the year always has its four digits.
TEST_F(DatePickerTest, EveryDateFitsInTheLocalesFormat) {
    const std::pair<QLocale, bool> cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), true},
        {QLocale(QLocale::English, QLocale::UnitedStates), false},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), false},
        {QLocale(QLocale::German, QLocale::Germany), false},
    };
    for (const auto& [locale, longFits] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        open(locale);
        EXPECT_EQ(first->displayFormat() == longDateWithoutWeekday(locale), longFits);
        QLineEdit* edit = editOf(first);
        const int room = edit->width() - edit->textMargins().left() - edit->textMargins().right();
        for (int month = 1; month <= 12; ++month) {
            first->setDate(QDate(1999, month, 28));
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), room)
                << edit->text().toStdString();
            EXPECT_TRUE(edit->text().contains("1999")) << edit->text().toStdString();
        }
    }
}

// Pixels that differ between two drawings of the same size, outside `ignored`.
int pixelsChangedOutside(const QImage& before, const QImage& after, const QRect& ignored) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += !ignored.contains(x, y) && before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

// The month calendar is a Tab stop, and shows it beyond the selected day (whose highlight
// looks the same with and without the focus): focus by the keyboard frames the days, and
// leaving restores the drawing.
TEST_F(DatePickerTest, TheMonthCalendarShowsItsKeyboardFocus) {
    open(QLocale(QLocale::Chinese, QLocale::China));
    auto* calendar = child<QCalendarWidget>(window.get(), "MonthCalendar1");
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_TRUE(days);
    const QRect selectedDay(days->viewport()->mapTo(calendar, QPoint(0, 0)) +
                                days->visualRect(days->currentIndex()).topLeft(),
                            days->visualRect(days->currentIndex()).size());
    const QImage unfocused = calendar->grab().toImage();
    second->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(days->hasFocus());
    EXPECT_GE(pixelsChangedOutside(unfocused, calendar->grab().toImage(), selectedDay),
              days->width() + days->height())
        << "at least a frame round the days";
    QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(calendar->grab().toImage(), unfocused);
}

QAccessibleInterface* interfaceOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The names of what the program tells a screen reader gets the focus.
struct FocusLog {
    static inline QStringList named;
    static void record(QAccessibleEvent& event) {
        if (event.type() == QAccessible::Focus)
            if (QAccessibleInterface* target = event.accessibleInterface())
                named << target->text(QAccessible::Name);
    }
};

// Alt+Down or F4 opens the picker's calendar on its date; the arrows move by day and week,
// Page Up and Page Down by month; Enter picks and Escape closes, and either way the focus is
// back on the picker. The focused day is heard as its date on opening and after every move.
TEST_F(DatePickerTest, TheCalendarOpensMovesAndPicksByTheKeyboard) {
    open(QLocale(QLocale::Chinese, QLocale::China));
    const struct {
        const char* what;
        QKeyCombination opener;
        std::vector<Qt::Key> moves;
        Qt::Key closer;
        QDate picked;
        QString focused;
    } cases[] = {
        {"Alt+Down, Right",
         Qt::AltModifier | Qt::Key_Down,
         {Qt::Key_Right},
         Qt::Key_Return,
         {2001, 4, 4},
         "2001年4月4日"},
        {"F4, Down",
         QKeyCombination(Qt::Key_F4),
         {Qt::Key_Down},
         Qt::Key_Enter,
         {2001, 4, 10},
         "2001年4月10日"},
        {"Left, Up",
         QKeyCombination(Qt::Key_F4),
         {Qt::Key_Left, Qt::Key_Up},
         Qt::Key_Return,
         {2001, 3, 26},
         "2001年3月26日"},
        {"Page Down",
         QKeyCombination(Qt::Key_F4),
         {Qt::Key_PageDown},
         Qt::Key_Return,
         {2001, 5, 3},
         "2001年5月3日"},
        {"Page Up",
         QKeyCombination(Qt::Key_F4),
         {Qt::Key_PageUp},
         Qt::Key_Return,
         {2001, 3, 3},
         "2001年3月3日"},
        {"Escape",
         QKeyCombination(Qt::Key_F4),
         {Qt::Key_Right, Qt::Key_Down},
         Qt::Key_Escape,
         {2001, 4, 3},
         "2001年4月11日"},
    };
    setAnnouncementListener(&FocusLog::record);
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        first->setDate(QDate(2001, 4, 3));
        first->setFocus(Qt::TabFocusReason);
        FocusLog::named.clear();
        QTest::keyClick(first, step.opener.key(), step.opener.keyboardModifiers());
        QApplication::processEvents(); // the focused day is told once the table's focus is
        QCalendarWidget* calendar = first->calendarWidget();
        auto* days = calendar->findChild<QTableView*>();
        ASSERT_TRUE(days);
        ASSERT_TRUE(calendar->window()->isVisible());
        EXPECT_TRUE(days->hasFocus());
        EXPECT_EQ(interfaceOf(days)->text(QAccessible::Name), "从");
        EXPECT_EQ(FocusLog::named, QStringList{"2001年4月3日"});
        for (Qt::Key key : step.moves)
            QTest::keyClick(days, key);
        ASSERT_NE(interfaceOf(days)->focusChild(), nullptr);
        EXPECT_EQ(interfaceOf(days)->focusChild()->text(QAccessible::Name), step.focused);
        EXPECT_TRUE(interfaceOf(days)->focusChild()->state().focused);
        QTest::keyClick(days, step.closer);
        EXPECT_FALSE(calendar->window()->isVisible());
        EXPECT_TRUE(first->hasFocus());
        EXPECT_EQ(first->date(), step.picked);
    }
    setAnnouncementListener({});
}

// The calendar's six weeks read as dates across the month's edges, the day names in full, and
// the table is named by its calendar: the picker's, or the month calendar's own.
TEST_F(DatePickerTest, TheCalendarsDaysReadAsDates) {
    open(QLocale(QLocale::Chinese, QLocale::China));
    second->setDate(QDate(2001, 4, 3));
    second->openCalendar();
    const std::pair<QCalendarWidget*, QString> calendars[] = {
        {second->calendarWidget(), "到"},
        {child<QCalendarWidget>(window.get(), "MonthCalendar1"), "月历"},
    };
    for (const auto& [calendar, name] : calendars) {
        SCOPED_TRACE(name.toStdString());
        calendar->setCurrentPage(2001, 4); // starts on Sunday the 1st
        QAccessibleInterface* table = interfaceOf(calendar->findChild<QTableView*>());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), name);
        QStringList days, dayNames;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* cell = table->child(i);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(table->indexOfChild(cell), i);
            if (cell->state().invisible)
                continue;
            (cell->role() == QAccessible::Cell ? days : dayNames) << cell->text(QAccessible::Name);
        }
        // Six weeks of days in a row, the first a week or less before the 1st.
        const QLocale locale = calendar->locale();
        const QString format = longDateWithoutWeekday(locale);
        ASSERT_EQ(days.size(), 42);
        const QDate firstShown = locale.toDate(days.front(), format);
        EXPECT_GE(firstShown.daysTo(QDate(2001, 4, 1)), 1);
        EXPECT_LE(firstShown.daysTo(QDate(2001, 4, 1)), 7);
        for (int day = 0; day < 42; ++day)
            EXPECT_EQ(days.at(day), locale.toString(firstShown.addDays(day), format));
        EXPECT_TRUE(days.contains("2001年4月1日"));
        EXPECT_EQ(dayNames.size(), 7);
        EXPECT_EQ(dayNames.front(), locale.dayName(int(calendar->firstDayOfWeek())));
    }
    QTest::keyClick(second->calendarWidget()->findChild<QTableView*>(), Qt::Key_Escape);
}

// The year line names the second date with its four-digit year, whatever the locale's short date.
TEST_F(DatePickerTest, TheYearLineWritesTheYearInFull) {
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), "到2001/4/10止"},
        {QLocale(QLocale::German, QLocale::Germany), "到10.04.2001止"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "到4/10/2001止"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "到10/04/2001止"},
    };
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        open(locale);
        second->setDate(QDate(2001, 4, 10));
        EXPECT_TRUE(child<QLabel>(window.get(), "Label9")->text().startsWith(expected))
            << child<QLabel>(window.get(), "Label9")->text().toStdString();
    }
}

} // namespace
} // namespace hdb
