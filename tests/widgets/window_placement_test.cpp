// Where windows open: centred by their frame on the screen's free area, never partly off it.
#include "app/main_window.h"
#include "app/window_placement.h"
#include "tests/widgets/recording_banner.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace hdb {
namespace {

// Half of the leftover space goes on each side, rounded down, from the area's own origin: (1280 -
// 775) / 2 gives 252, and below the panel 30 + (994 - 455) / 2 gives 299. An axis on which the
// frame is larger than the area starts at the area's edge instead, so the title bar stays
// reachable.
TEST(WindowPlacement, CentresTheFrameInsideTheFreeArea) {
    struct Case {
        const char* what;
        QSize frame;
        QRect available;
        QPoint expected;
    };
    const Case cases[] = {
        {"fits", {775, 455}, {0, 0, 1280, 1024}, {252, 284}},
        {"below a top panel", {775, 455}, {0, 30, 1280, 994}, {252, 299}},
        {"on a second screen", {775, 455}, {1280, 0, 1920, 1080}, {1852, 312}},
        {"200% on 1280x1024: too wide", {775, 455}, {0, 0, 640, 512}, {0, 28}},
        {"larger both ways", {2000, 1200}, {100, 50, 1280, 1024}, {100, 50}},
        {"exactly as large", {640, 512}, {0, 0, 640, 512}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredFramePosition(c.frame, c.available), c.expected) << c.what;
}

TEST(WindowPlacement, TheMainWindowOpensCentredOnItsScreen) {
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    placeCentred(&window);
    window.show();
    // The window must be on screen before its frame is measured; a failure here ends the test
    // before the geometry is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << ',' << frame.y();
    // Halving odd leftovers can shift the centre by a pixel on each axis, hence two in total.
    EXPECT_LE((frame.center() - available.center()).manhattanLength(), 2)
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

} // namespace
} // namespace hdb
