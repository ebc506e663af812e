// The main window's frame: its components at start, the banner calls and their failures, and
// key handling in the real edit boxes that the replay scenarios cannot express.
#include "app/error_reporter.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/tab_strip.h"
#include "pages/pages.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace hdb {
namespace {

using Calls = std::vector<std::string>;

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ErrorReporter::setPresenter([this](const QString& caption, const QString& message) {
            reports.push_back((caption + ": " + message).toStdString());
        });
    }
    void TearDown() override {
        window.reset();
        ErrorReporter::setPresenter({});
    }
    MainWindow& open() {
        window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    QLineEdit* field(const char* name) { return child<QLineEdit>(window.get(), name); }

    BannerLog banner;
    std::vector<std::string> reports;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, StartsWithTheTimePageAndOnlyTheSecondsFilled) {
    MainWindow& w = open();
    EXPECT_EQ(w.objectName(), "DWMainForm");
    EXPECT_EQ(w.windowTitle(), "衡度宝");
    EXPECT_EQ(banner.calls, Calls{"start"});
    EXPECT_EQ(child<QCalendarWidget>(&w, "MonthCalendar1")->selectedDate(), QDate::currentDate());
    PageControl* control = w.pageControl();
    ASSERT_EQ(control->count(), int(pages::allPages().size()));
    EXPECT_EQ(control->currentIndex(), 0);
    for (int i = 0; i < control->count(); ++i)
        EXPECT_EQ(control->page(i)->objectName(), QString("TabSheet%1").arg(i + 1));
    for (int i = 0; i < control->count(); ++i)
        for (const QLineEdit* edit : w.fieldsOfPage(i))
            EXPECT_EQ(edit->text(), edit->objectName() == "edSec" ? "0" : "")
                << edit->objectName().toStdString();
    EXPECT_EQ(child<QToolButton>(&w, "SpeedButton7")->toolTip(), "我是谁？");
    auto* exit = child<QToolButton>(&w, "SpeedButton8");
    EXPECT_EQ(exit->text(), "退出");
    EXPECT_EQ(exit->toolTip(), "收工，走人");
    EXPECT_TRUE(exit->autoRaise());
    EXPECT_EQ(child<QWidget>(&w, "BannerSoft_AD1")->geometry(), QRect(1, 1, 471, 62));
    EXPECT_TRUE(reports.empty());
}

// However small the window is dragged, both tool buttons and every widget of every page stay
// inside it.
TEST_F(MainWindowTest, CannotBeMadeSmallerThanItsContent) {
    MainWindow& w = open();
    w.resize(500, 300);
    QApplication::processEvents();
    EXPECT_GE(w.width(), kClientWidth);
    EXPECT_GE(w.height(), kClientHeight);
    for (const char* name : {"SpeedButton7", "SpeedButton8"}) {
        const auto* button = child<QToolButton>(&w, name);
        EXPECT_TRUE(w.rect().contains(QRect(button->mapTo(&w, QPoint(0, 0)), button->size())))
            << name;
    }
    PageControl* pages = w.pageControl();
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        const QWidget* sheet = pages->currentPage();
        for (const QWidget* widget : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->isVisible()) {
                EXPECT_TRUE(sheet->rect().contains(widget->geometry()))
                    << "tab " << page + 1 << ": " << widget->objectName().toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, FailingBannerStartIsReportedAndStartUpGoesOn) {
    banner.failStart = true;
    MainWindow& w = open();
    EXPECT_EQ(reports, Calls{"Hengdubao: banner start failed."});
    EXPECT_EQ(field("edSec")->text(), "0");
    EXPECT_EQ(child<QCalendarWidget>(&w, "MonthCalendar1")->selectedDate(), QDate::currentDate());
}

TEST_F(MainWindowTest, ExitButtonStopsTheBannerOnceAndCloses) {
    MainWindow& w = open();
    child<QToolButton>(&w, "SpeedButton8")->click();
    EXPECT_FALSE(w.isVisible());
    w.close(); // a second close must not stop the banner again
    EXPECT_EQ(banner.calls, (Calls{"start", "stop"}));
}

// The tool buttons keep a speed button's click, which leaves the focus where it was, but Tab
// reaches them right after the tabs (then the find box), Space presses them, Ctrl+Tab changes pages
// from them as from anywhere, and F1 opens About from anywhere but a conversion field, which keeps
// the key to itself as it keeps every key that types nothing.
TEST_F(MainWindowTest, AboutAndExitAreReachedByTheKeyboard) {
    int aboutShown = 0;
    MainWindow::Options options;
    options.showAbout = [&](QWidget*) { ++aboutShown; };
    window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner), options);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* about = child<QToolButton>(window.get(), "SpeedButton7");
    auto* exit = child<QToolButton>(window.get(), "SpeedButton8");
    QWindow* keys = window->windowHandle();

    field("edSec")->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(aboutShown, 1);
    EXPECT_TRUE(field("edSec")->hasFocus());
    QTest::keyClick(keys, Qt::Key_F1);
    EXPECT_EQ(aboutShown, 1);
    EXPECT_EQ(field("edSec")->text(), "0");

    window->pageControl()->tabStrip()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_F1);
    EXPECT_EQ(aboutShown, 2);
    QTest::keyClick(keys, Qt::Key_Tab);
    EXPECT_TRUE(about->hasFocus());
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_EQ(aboutShown, 3);
    QTest::keyClick(keys, Qt::Key_Tab);
    EXPECT_TRUE(exit->hasFocus());
    QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier); // pages change from here too
    EXPECT_EQ(window->pageControl()->currentIndex(), 1);
    EXPECT_TRUE(exit->hasFocus());
    QTest::keyClick(keys, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->pageControl()->currentIndex(), 0);
    QTest::keyClick(keys, Qt::Key_Tab); // the find box comes between Exit and the fields
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(window.get(), "edFind"));
    QTest::keyClick(keys, Qt::Key_Tab);
    EXPECT_TRUE(field("edSec")->hasFocus());
    QTest::keyClick(keys, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(keys, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(exit->hasFocus());
    child<QDateEdit>(window.get(), "DateTimePicker1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_F1);
    EXPECT_EQ(aboutShown, 4);
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, FailingBannerStopIsReportedAndTheWindowStillCloses) {
    banner.failStop = true;
    MainWindow& w = open();
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(reports, Calls{"Hengdubao: banner stop failed."});
}

TEST_F(MainWindowTest, MinimiseAndRestoreTellTheBannerMaximiseDoesNot) {
    MainWindow& w = open();
    w.setWindowState(Qt::WindowMaximized);
    w.setWindowState(Qt::WindowMinimized);
    w.setWindowState(Qt::WindowNoState);
    w.resize(600, 400);
    EXPECT_EQ(banner.calls, (Calls{"start", "iWinState=0", "iWinState=1"}));
}

TEST_F(MainWindowTest, FailingWinStateWriteIsReportedAndTheStateChangeStands) {
    banner.failWinState = true;
    MainWindow& w = open();
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(reports, Calls{"Hengdubao: banner iWinState=0 failed."});
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
    w.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
}

// Shortcuts arrive as control characters and are dropped; Shift+Insert and the context
// menu's paste are not typed characters and insert unfiltered text.
TEST_F(MainWindowTest, ClipboardShortcutsDoNothingButInsertPastes) {
    open();
    QLineEdit* minutes = field("edMin");
    minutes->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText("12a");
    QTest::keyClick(minutes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(minutes->text(), "");
    QTest::keyClicks(minutes, "5");
    QTest::keyClick(minutes, Qt::Key_A, Qt::ControlModifier); // select all does nothing either
    QTest::keyClick(minutes, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(minutes->text(), "5");
    EXPECT_EQ(field("edSec")->text(), "300");
    QTest::keyClick(minutes, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(minutes->text(), "512a");
    // The Insert release finds the pasted text and fails; the Shift release after it finds the
    // same text and stays silent. No field changes.
    const std::string rejected = "Hengdubao: '512a' is not a valid floating point value.";
    EXPECT_EQ(reports, (Calls{rejected}));
    EXPECT_EQ(field("edSec")->text(), "300");
}

TEST_F(MainWindowTest, HeldKeyRecomputesOnlyOnItsRealRelease) {
    open();
    QLineEdit* hours = field("edHour");
    hours->setFocus(Qt::TabFocusReason);
    hours->setText("2");
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, "2", true);
    QApplication::sendEvent(hours, &repeatRelease);
    EXPECT_EQ(field("edSec")->text(), "0");
    QTest::keyRelease(hours, Qt::Key_2);
    EXPECT_EQ(field("edSec")->text(), "7200");
}

TEST_F(MainWindowTest, FieldsTakeLongTextAndNoComposedInput) {
    open();
    QLineEdit* days = field("edDay");
    const QString longText(100000, QLatin1Char('1'));
    days->setText(longText);
    EXPECT_EQ(days->text().size(), longText.size());
    EXPECT_FALSE(days->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(MainWindowTest, LocaleSeparatorIsReadAgainOnALocaleChange) {
    QLocale locale(QLocale::Chinese, QLocale::China);
    MainWindow::Options options;
    options.locale = [&] { return locale; };
    window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner), options);
    window->show();
    locale = QLocale(QLocale::German, QLocale::Germany);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &change);
    QLineEdit* minutes = field("edMin");
    minutes->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(minutes, "1,5");
    EXPECT_EQ(field("edSec")->text(), "90");
    EXPECT_EQ(field("edHour")->text(), "0,025");
}

// A full stop typed where the locale writes decimal commas is entered as the comma, as the
// keypad's decimal key would be; where the locale writes full stops it stays a full stop.
TEST_F(MainWindowTest, TypedFullStopBecomesTheLocaleSeparator) {
    const std::pair<QLocale, const char*> cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1,5"},
        {QLocale(QLocale::Chinese, QLocale::China), "1.5"},
    };
    for (const auto& [locale, typed] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        MainWindow::Options options;
        options.locale = [locale] { return locale; };
        window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner), options);
        window->show();
        QLineEdit* minutes = field("edMin");
        minutes->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(minutes, "1.5");
        EXPECT_EQ(minutes->text(), typed);
        EXPECT_EQ(field("edSec")->text(), "90");
        QTest::keyClick(minutes, Qt::Key_Period); // a second one, for the parser to refuse
        EXPECT_EQ(reports.size(), 1u);
        reports.clear();
    }
}

} // namespace
} // namespace hdb
