// A change of a field's text that the user makes without a key converts at once, as a key
// release over the changed text would: the context menu's actions, a drop, a middle-click paste.
#include "app/error_reporter.h"
#include "app/field_context_menu.h"
#include "app/main_window.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hdb {
namespace {

class EditWithoutKey : public ::testing::Test {
  protected:
    void SetUp() override {
        ErrorReporter::setPresenter(
            [this](const QString&, const QString& message) { reports << message; });
        window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        minutes = child<QLineEdit>(window.get(), "edMin");
        seconds = child<QLineEdit>(window.get(), "edSec");
        minutes->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(minutes, "125");
        ASSERT_EQ(seconds->text(), "7500");
    }
    void TearDown() override { ErrorReporter::setPresenter({}); }

    // Lets the recompute that a change without a key asks for run, as the event loop would.
    void settle() { QApplication::processEvents(); }

    BannerLog banner;
    std::unique_ptr<MainWindow> window;
    QLineEdit* minutes = nullptr;
    QLineEdit* seconds = nullptr;
    QStringList reports;
};

// The edit box's context menu, in its order (separators left out).
enum MenuAction { kUndo, kRedo, kCut, kCopy, kPaste, kDelete, kSelectAll };

QAction* menuAction(QMenu& menu, MenuAction which) {
    QList<QAction*> actions = menu.actions();
    actions.removeIf([](const QAction* action) { return action->isSeparator(); });
    return actions.value(which);
}

// Each action of the field's context menu, one after the other on the minutes: the seconds
// follow every change, with no key pressed in between.
TEST_F(EditWithoutKey, EveryContextMenuActionConverts) {
    struct Step {
        MenuAction action;
        int selectFrom; // the selection it acts on, or -1 for the caret at the end
        int selectLength;
        const char* clipboard;
        const char* minutesAfter;
        const char* secondsAfter;
    };
    const Step steps[] = {
        {kDelete, 1, 1, nullptr, "15", "900"},
        {kUndo, -1, 0, nullptr, "125", "7500"},
        {kRedo, -1, 0, nullptr, "15", "900"},
        {kCut, 1, 1, nullptr, "1", "60"},
        {kPaste, -1, 0, "0.5", "10.5", "630"},
        {kPaste, 0, 4, "abc", "abc", "630"}, // reported, nothing written
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("menu action " + std::to_string(step.action));
        if (step.selectFrom >= 0)
            minutes->setSelection(step.selectFrom, step.selectLength);
        else
            minutes->end(false);
        if (step.clipboard)
            QApplication::clipboard()->setText(step.clipboard);
        std::unique_ptr<QMenu> menu(createFieldContextMenu(minutes));
        QAction* action = menuAction(*menu, step.action);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        settle();
        EXPECT_EQ(minutes->text(), step.minutesAfter);
        EXPECT_EQ(seconds->text(), step.secondsAfter);
    }
    EXPECT_EQ(reports, QStringList{"'abc' is not a valid floating point value."});
    // The changed-text rule keeps the next key release over the same text silent.
    QTest::keyClick(minutes, Qt::Key_Shift);
    EXPECT_EQ(reports.size(), 1);
}

// Text dragged from elsewhere and dropped into the minutes: the drag enters the box, which
// becomes the drop's target, then drops.
TEST_F(EditWithoutKey, ADropConverts) {
    QMimeData dragged;
    dragged.setText("0");
    const QPoint end(minutes->width() - 4, minutes->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(minutes, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(minutes, &drop);
    settle();
    EXPECT_EQ(minutes->text(), "1250");
    EXPECT_EQ(seconds->text(), "75000");
}

// The middle button pastes the selection of the window system, where there is one (X11).
TEST_F(EditWithoutKey, AMiddleClickPasteConverts) {
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection clipboard on this platform";
    QApplication::clipboard()->setText("2", QClipboard::Selection);
    minutes->end(false);
    const QPoint end(minutes->width() - 4, minutes->height() / 2);
    QTest::mouseClick(minutes, Qt::MiddleButton, {}, end);
    settle();
    EXPECT_EQ(minutes->text(), "1252");
    EXPECT_EQ(seconds->text(), "75120");
}

// Typing stays a key edit: it recomputes on the key's release, not before it.
TEST_F(EditWithoutKey, TypingWaitsForTheRelease) {
    minutes->end(false);
    QTest::keyPress(minutes, Qt::Key_0);
    settle();
    EXPECT_EQ(minutes->text(), "1250");
    EXPECT_EQ(seconds->text(), "7500");
    QTest::keyRelease(minutes, Qt::Key_0);
    EXPECT_EQ(seconds->text(), "75000");
}

} // namespace
} // namespace hdb
