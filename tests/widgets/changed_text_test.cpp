// Keys that change no text change no number: after typing on each tab, walking its fields with
// Tab and Shift+Tab, the arrows, Home, End, the modifier keys and Ctrl+Tab leaves every field
// of every tab as it was, and reports nothing.
#include "app/error_reporter.h"
#include "app/main_window.h"
#include "app/number_field.h"
#include "app/page_control.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace hdb {
namespace {

QStringList everyText(const MainWindow& window) {
    QStringList texts;
    for (int page = 0; page < window.pageControl()->count(); ++page)
        for (const QLineEdit* field : window.fieldsOfPage(page))
            texts << field->objectName() + "=" + field->text();
    return texts;
}

// Keys travel as a keyboard's do: to the window, which hands them to its focus widget, so
// the release of a Tab reaches the field the Tab moved into.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

TEST(ChangedText, KeysThatChangeNoTextLeaveEveryFieldAsItWas) {
    std::vector<std::string> reports;
    ErrorReporter::setPresenter(
        [&](const QString&, const QString& message) { reports.push_back(message.toStdString()); });
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const Qt::Key stillKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                 Qt::Key_Home, Qt::Key_End,   Qt::Key_Shift,  Qt::Key_Control,
                                 Qt::Key_Alt,  Qt::Key_F1,    Qt::Key_Escape, Qt::Key_Return};
    for (int page = 0; page < window.pageControl()->count(); ++page) {
        SCOPED_TRACE("tab " + std::to_string(page + 1));
        window.pageControl()->setCurrentIndex(page);
        const std::vector<QLineEdit*>& fields = window.fieldsOfPage(page);
        // 1.1 in the first field gives long, rounded texts in the others on every page.
        fields.front()->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_1, Qt::Key_Period, Qt::Key_1})
            QTest::keyClick(window.windowHandle(), key, Qt::NoModifier);
        const QStringList typed = everyText(window);

        // Twice round the page, forward and back, with every still key in every field (on
        // the tab strip, which is a stop too, the arrows would change the tab; in the find box,
        // another stop, F1 opens the About dialog).
        for (int step = 0; step < 2 * int(fields.size()); ++step) {
            if (qobject_cast<NumberField*>(QApplication::focusWidget()))
                for (Qt::Key key : stillKeys)
                    press(&window, key);
            press(&window, Qt::Key_Tab);
        }
        for (int step = 0; step < 2 * int(fields.size()); ++step)
            press(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        press(&window, Qt::Key_Tab, Qt::ControlModifier);
        press(&window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(window.pageControl()->currentIndex(), page);
        EXPECT_EQ(everyText(window), typed);
    }
    EXPECT_EQ(reports, std::vector<std::string>{});
    ErrorReporter::setPresenter({});
}

} // namespace
} // namespace hdb
