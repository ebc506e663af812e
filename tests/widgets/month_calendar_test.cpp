// The time tab's month calendar shows its day names and all six week rows whole, whatever the
// style draws around them: a clipped last row hides the end of every month that reaches it.
#include "app/main_window.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace hdb {
namespace {

// The style and font size the calendar is drawn with. The Windows style's header margins made
// rows of the program's 12 px face taller than the table allows; a larger face stands for the
// taller text other platforms and scales give the same face.
struct Look {
    const char* style;
    int fontPixels;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << look.style << ", " << look.fontPixels << " px";
}

// Gives `widget` and every widget inside it `style`, as an application style would.
void applyStyle(QWidget* widget, QStyle* style) {
    widget->setStyle(style);
    for (QWidget* inner : widget->findChildren<QWidget*>())
        inner->setStyle(style);
}

class MonthCalendarTest : public ::testing::TestWithParam<Look> {};

TEST_P(MonthCalendarTest, EveryRowLiesWholeInsideTheTableInItsPlace) {
    // Made before the window, so that it outlives every widget drawn with it.
    std::unique_ptr<QStyle> style(QStyleFactory::create(GetParam().style));
    ASSERT_NE(style, nullptr) << "no style " << GetParam().style << " among "
                              << QStyleFactory::keys().join(' ').toStdString();
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* calendar = child<QCalendarWidget>(&window, "MonthCalendar1");
    const QRect placed = calendar->geometry();

    applyStyle(calendar, style.get());
    QFont font = calendar->font();
    font.setPixelSize(GetParam().fontPixels);
    calendar->setFont(font);
    calendar->setCurrentPage(2025, 3); // 31 March 2025, a Monday, is in the sixth week row
    QApplication::processEvents();

    auto* table = child<QTableView>(calendar, "qt_calendar_calendarview");
    const QRect viewport = table->viewport()->rect();
    const int textHeight = QFontMetrics(table->font()).height();
    const QAbstractItemModel* days = table->model();
    ASSERT_EQ(days->rowCount(), 7); // the day names, then six weeks
    for (int row = 0; row < days->rowCount(); ++row) {
        const QRect cell = table->visualRect(days->index(row, 0));
        EXPECT_TRUE(viewport.contains(cell))
            << "row " << row << " spans " << cell.top() << ".." << cell.bottom() << " of a table "
            << viewport.height() << " high";
        EXPECT_GE(cell.height(), textHeight) << "row " << row;
    }
    EXPECT_EQ(calendar->geometry(), placed);
}

INSTANTIATE_TEST_SUITE_P(StylesAndFonts, MonthCalendarTest,
                         ::testing::Values(Look{"Fusion", 12}, Look{"Windows", 12},
                                           Look{"Fusion", 16}, Look{"Windows", 16}));

} // namespace
} // namespace hdb
