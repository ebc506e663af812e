// The find box in the real window: the keys that reach it, its list of answers and the keys that
// move through it, choosing a conversion or a unit, error lines, and --query.
#include "app/accessibility.h"
#include "app/command_line.h"
#include "app/error_reporter.h"
#include "app/find_box.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/tab_strip.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAccessibleEvent>
#include <QApplication>
#include <QDateEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>

namespace hdb {
namespace {

class FindBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ErrorReporter::setPresenter([this](const QString& caption, const QString& message) {
            reports.push_back(caption + ": " + message);
        });
    }
    void TearDown() override {
        setAnnouncementListener({});
        windows.clear();
        ErrorReporter::setPresenter({});
    }
    MainWindow& open(QLocale locale = QLocale(QLocale::Chinese, QLocale::China)) {
        MainWindow::Options options;
        options.locale = [locale] { return locale; };
        windows.push_back(
            std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner), options));
        MainWindow& window = *windows.back();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    static FindBox* box(const MainWindow& window) { return child<FindBox>(&window, "edFind"); }
    static QLineEdit* field(const MainWindow& window, const char* name) {
        return child<QLineEdit>(&window, name);
    }
    // Types `text` into the find box key by key, the box first focused with Ctrl+F. A key
    // with no code of its own (a Chinese character) is an unknown key with its text.
    static FindBox* find(MainWindow& window, const QString& text) {
        QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
        FindBox* find = box(window);
        EXPECT_TRUE(find->hasFocus());
        for (const QChar c : text) {
            const Qt::Key key =
                c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, find, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, find, key, QString(c), Qt::NoModifier);
        }
        return find;
    }
    static QStringList lines(const FindBox* find) {
        QStringList shown;
        for (int row = 0; row < find->list()->count(); ++row)
            shown << find->list()->item(row)->text();
        return shown;
    }

    BannerLog banner;
    QStringList reports;
    std::vector<std::unique_ptr<MainWindow>> windows;
};

// Every widget of the window but the find box and its list, with its place in the window.
std::map<QString, QRect> placesOfOthers(const MainWindow& window) {
    std::map<QString, QRect> places;
    const QWidget* find = child<QWidget>(&window, "edFind");
    const QWidget* list = child<QWidget>(&window, "lstFind");
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget == find || widget == list || find->isAncestorOf(widget) ||
            list->isAncestorOf(widget) || widget->objectName().isEmpty())
            continue;
        places[widget->objectName()] = QRect(widget->mapTo(&window, QPoint()), widget->size());
    }
    return places;
}

// The box takes free space of the top panel, between the banner and the About button; the list
// opens over the window and moves nothing.
TEST_F(FindBoxTest, TakesFreeSpaceAndItsListMovesNothing) {
    MainWindow& window = open();
    FindBox* find = box(window);
    EXPECT_EQ(find->accessibleName(), "查找单位或换算");
    EXPECT_FALSE(find->placeholderText().isEmpty());
    const QWidget* panel = child<QWidget>(&window, "Panel1");
    EXPECT_EQ(find->parentWidget(), panel);
    EXPECT_TRUE(panel->contentsRect().contains(find->geometry()));
    for (const char* name : {"BannerSoft_AD1", "SpeedButton7", "SpeedButton8"})
        EXPECT_FALSE(child<QWidget>(&window, name)->geometry().intersects(find->geometry()))
            << name;
    EXPECT_EQ(child<QWidget>(&window, "BannerSoft_AD1")->geometry(), QRect(1, 1, 471, 62));
    EXPECT_EQ(child<QWidget>(&window, "SpeedButton7")->geometry(), QRect(667, 9, 40, 40));
    EXPECT_EQ(child<QWidget>(&window, "SpeedButton8")->geometry(), QRect(707, 9, 40, 40));

    const auto before = placesOfOthers(window);
    find = FindBoxTest::find(window, "5尺3寸 to 米");
    QApplication::processEvents();
    ASSERT_TRUE(find->listOpen());
    const QWidget* list = find->list();
    EXPECT_EQ(list->geometry().top(), find->mapTo(&window, QPoint(0, find->height())).y());
    EXPECT_TRUE(window.rect().contains(list->geometry()));
    EXPECT_EQ(placesOfOthers(window), before);
}

// Where the window's locale writes a decimal comma, "1,5" is 1.5 and "1,500" is answered as
// 1500 and then as 1.5; under a point locale "1,500" is 1500 alone.
TEST_F(FindBoxTest, ReadsNumbersAsTheLocaleWritesThem) {
    MainWindow& german = open(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(lines(find(german, "1,5 m to cm")), QStringList{"1,5 m = 150 厘米（长度）"});
    box(german)->setText("1,500 m to cm");
    EXPECT_EQ(lines(box(german)),
              (QStringList{"1,500 m = 150000 厘米（长度）", "1,500 m = 150 厘米（长度）"}));
    MainWindow& chinese = open();
    box(chinese)->setText("1,500 m to cm");
    EXPECT_EQ(lines(box(chinese)), QStringList{"1,500 m = 150000 厘米（长度）"});
}

// Ctrl+F and F3 reach the box from anywhere; "/" only where it types nothing: a conversion field
// drops it as ever, and a date picker keeps it.
TEST_F(FindBoxTest, KeysThatReachTheBox) {
    struct Case {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool reachesBox;
    };
    const Case cases[] = {
        {"edSec", Qt::Key_F, Qt::ControlModifier, true},
        {"edSec", Qt::Key_F3, Qt::NoModifier, true},
        {"tabs", Qt::Key_F3, Qt::NoModifier, true},
        {"tabs", Qt::Key_Slash, Qt::NoModifier, true},
        {"SpeedButton8", Qt::Key_Slash, Qt::NoModifier, true},
        {"MonthCalendar1", Qt::Key_Slash, Qt::NoModifier, true},
        {"edSec", Qt::Key_Slash, Qt::NoModifier, false},
        {"DateTimePicker1", Qt::Key_Slash, Qt::NoModifier, false},
    };
    MainWindow& window = open();
    FindBox* find = box(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " +
                     QKeySequence(c.key | c.modifiers).toString().toStdString());
        QWidget* from = std::string(c.from) == "tabs" ? window.pageControl()->tabStrip()
                                                      : child<QWidget>(&window, c.from);
        from->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        const QString secondsBefore = field(window, "edSec")->text();
        QTest::keyClick(window.windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(find->hasFocus(), c.reachesBox);
        if (!c.reachesBox) {
            EXPECT_EQ(QApplication::focusWidget(), focused);
        }
        EXPECT_EQ(field(window, "edSec")->text(), secondsBefore);
        EXPECT_EQ(find->text(), ""); // the "/" that moved the focus is not typed into the box
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// Tab reaches the box after the Exit button and leaves it for the page's first field.
TEST_F(FindBoxTest, StandsInTheTabOrderAfterExit) {
    MainWindow& window = open();
    QWindow* keys = window.windowHandle();
    child<QToolButton>(&window, "SpeedButton8")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Tab);
    EXPECT_TRUE(box(window)->hasFocus());
    QTest::keyClick(keys, Qt::Key_Tab);
    EXPECT_TRUE(field(window, "edSec")->hasFocus());
    QTest::keyClick(keys, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(box(window)->hasFocus());
}

// The list shows the core's answers as the user types, in their order; a blank box shows none.
TEST_F(FindBoxTest, ListFollowsEveryEdit) {
    MainWindow& window = open();
    FindBox* find = FindBoxTest::find(window, "英寸");
    ASSERT_FALSE(find->answers().empty());
    QStringList expected;
    for (const query::Answer& answer : query::answer("英寸"))
        expected << QString::fromStdString(answer.text);
    EXPECT_EQ(lines(find), expected);
    EXPECT_TRUE(find->listOpen());
    EXPECT_TRUE(find->hasFocus()); // the list never takes the keyboard
    QTest::keyClick(find, Qt::Key_Backspace);
    QTest::keyClick(find, Qt::Key_Backspace);
    EXPECT_FALSE(find->listOpen());
    EXPECT_TRUE(lines(find).isEmpty());
}

// Down reaches the first answer, Up and Down stop at the ends, each line is announced as it
// becomes current, and Escape closes the list with the query kept.
TEST_F(FindBoxTest, ArrowsMoveThroughTheListAndEscapeClosesIt) {
    MainWindow& window = open();
    std::vector<int> announced;
    setAnnouncementListener([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::Focus && event.object()->objectName() == "lstFind")
            announced.push_back(event.child());
    });
    FindBox* find = FindBoxTest::find(window, "3分");
    const int count = find->list()->count();
    ASSERT_GE(count, 2) << "分 has several readings";
    EXPECT_EQ(find->list()->currentRow(), -1);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(find, key);
    EXPECT_EQ(announced, (std::vector<int>{0, 1, 0, 0}));
    for (int i = 0; i < count + 2; ++i)
        QTest::keyClick(find, Qt::Key_Down);
    EXPECT_EQ(find->list()->currentRow(), count - 1);
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_FALSE(find->listOpen());
    EXPECT_TRUE(find->hasFocus());
    EXPECT_EQ(find->text(), "3分");
    QTest::keyClick(find, Qt::Key_Down); // the arrows open it again
    EXPECT_TRUE(find->listOpen());
    EXPECT_EQ(window.pageControl()->currentIndex(), 0);
}

// Enter on a conversion types its amount into the query's unit's field, so the page's own
// recompute fills every field as typing it would, and focuses the target's field.
TEST_F(FindBoxTest, ChoosingAConversionFillsThePageAsTypingWould) {
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), "5.3"},
        {QLocale(QLocale::German, QLocale::Germany), "5,3"},
    };
    for (const auto& [locale, typed] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        MainWindow& typedByHand = open(locale);
        typedByHand.pageControl()->setCurrentIndex(1);
        field(typedByHand, "edRul")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field(typedByHand, "edRul"), "5.3");

        MainWindow& window = open(locale);
        FindBox* find = FindBoxTest::find(window, "5尺3寸 to 米");
        ASSERT_FALSE(find->answers().empty());
        EXPECT_EQ(find->answers()[0].kind, query::AnswerKind::conversion);
        QTest::keyClick(find, Qt::Key_Return);
        EXPECT_EQ(window.pageControl()->currentIndex(), 1);
        EXPECT_FALSE(find->listOpen());
        EXPECT_EQ(field(window, "edRul")->text(), typed);
        EXPECT_TRUE(field(window, "edM")->hasFocus());
        EXPECT_EQ(field(window, "edM")->selectedText(), field(window, "edM")->text());
        for (std::size_t i = 0; i < window.fieldsOfPage(1).size(); ++i)
            EXPECT_EQ(window.fieldsOfPage(1)[i]->text(), typedByHand.fieldsOfPage(1)[i]->text())
                << window.fieldsOfPage(1)[i]->objectName().toStdString();
        EXPECT_EQ(field(window, "edSec")->text(), "0"); // the time page is left as it was
        windows.clear();
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// A click on a unit found goes to its page and focuses its field, changing no value.
TEST_F(FindBoxTest, ClickingAUnitFocusesItsField) {
    MainWindow& window = open();
    FindBox* find = FindBoxTest::find(window, "英寸");
    ASSERT_FALSE(find->answers().empty());
    ASSERT_EQ(find->answers()[0].kind, query::AnswerKind::unit);
    QListWidget* list = find->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(window.pageControl()->currentIndex(), 1);
    EXPECT_TRUE(field(window, "edInch")->hasFocus());
    for (const QLineEdit* edit : window.fieldsOfPage(1))
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
}

// An error is a line of the list, never a message box, and cannot be chosen.
TEST_F(FindBoxTest, ErrorsAreLinesThatCannotBeChosen) {
    MainWindow& window = open();
    FindBox* find = FindBoxTest::find(window, "5 xyz");
    ASSERT_FALSE(find->answers().empty());
    EXPECT_EQ(find->answers()[0].kind, query::AnswerKind::error);
    EXPECT_EQ(lines(find).value(0), QString::fromStdString(find->answers()[0].text));
    QTest::keyClick(find, Qt::Key_Down);
    QTest::keyClick(find, Qt::Key_Return);
    QListWidget* list = find->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(window.pageControl()->currentIndex(), 0);
    EXPECT_TRUE(find->hasFocus());
    EXPECT_TRUE(find->listOpen());
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// --query TEXT starts with TEXT in the box, its answers shown.
TEST_F(FindBoxTest, StartsWithAQuery) {
    MainWindow& window = open();
    window.startFind("英寸");
    FindBox* find = box(window);
    EXPECT_TRUE(find->hasFocus());
    EXPECT_EQ(find->text(), "英寸");
    EXPECT_TRUE(find->listOpen());
    EXPECT_EQ(find->list()->count(), int(query::answer("英寸").size()));
}

TEST(CommandLine, ReadsTheQueryAndRefusesWhatItDoesNotKnow) {
    struct Case {
        QStringList arguments;
        std::optional<QString> query;
        bool help;
        bool error;
    };
    const Case cases[] = {
        {{"hengdubao"}, std::nullopt, false, false},
        {{"hengdubao", "--query", "5尺3寸 to 米"}, "5尺3寸 to 米", false, false},
        {{"hengdubao", "--query=英寸"}, "英寸", false, false},
        {{"hengdubao", "--query", "-40 F"}, "-40 F", false, false},
        {{"hengdubao", "--query", "a", "--query", "b"}, "b", false, false},
        {{"hengdubao", "--help"}, std::nullopt, true, false},
        {{"hengdubao", "--help-all"}, std::nullopt, true, false},
        {{"hengdubao", "--query"}, std::nullopt, false, true},
        {{"hengdubao", "--frobnicate"}, std::nullopt, false, true},
        {{"hengdubao", "英寸"}, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.query, c.query);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(!line.error.isEmpty(), c.error) << line.error.toStdString();
    }
    // an error quotes what was typed with its control characters escaped
    for (const QString& word : {QStringLiteral("--\x1b[A"), QStringLiteral("\u202E英寸")}) {
        const QString error = parseCommandLine({"hengdubao", word}).error;
        EXPECT_FALSE(error.contains(QChar(0x1B)) || error.contains(QChar(0x202E)))
            << error.toStdString();
        EXPECT_TRUE(error.contains("\\e[A") || error.contains("U+202E英寸")) << error.toStdString();
    }
    EXPECT_TRUE(commandLineHelp().contains("--query"));
}

} // namespace
} // namespace hdb
