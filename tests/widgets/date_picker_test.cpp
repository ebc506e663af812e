// The date pickers of the time tab as a user meets them: one Tab stop each, Left and Right
// between the parts, a click or double click selects the part under it, and every date fits.
#include "app/date_picker.h"
#include "app/main_window.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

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
