// The fixed dialog frame: a title and a close box only, and a dialog that a window manager
// minimises all the same comes straight back.
#include "app/about_dialog.h"

#include <QTest>

#include <gtest/gtest.h>

namespace hdb {
namespace {

TEST(FixedDialog, OffersOnlyACloseBoxAndComesBackWhenMinimised) {
    AboutDialog dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }, 1000));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace hdb
