// The find box in the real window: the keys that reach it, its list of answers and the keys that
// move through it, choosing a conversion or a unit, error lines, --query, copying a line, the
// recent queries, and where the list lies.
#include "app/accessibility.h"
#include "app/command_line.h"
#include "app/copied_text.h"
#include "app/error_reporter.h"
#include "app/find_box.h"
#include "app/list_placement.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/recent_queries.h"
#include "app/tab_strip.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAccessibleEvent>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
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
        return open(options);
    }
    MainWindow& open(const MainWindow::Options& options) {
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
// opens over the window below the row of tabs, and moves nothing.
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
    const QWidget* tabs = window.pageControl()->tabStrip();
    EXPECT_EQ(list->geometry().top(), tabs->mapTo(&window, QPoint(0, tabs->height())).y());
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

// Copying runs on the real clipboard; ctest runs this suite on Xvfb too (widgets.x11), where
// the clipboard is the X server's.
class FindBoxCopy : public FindBoxTest {};

// Ctrl+C copies the current line's digits alone (a unit found, which has none, its whole line),
// Ctrl+Shift+C its whole line; a selection in the box is copied as in any edit box, and with no
// line current Ctrl+C copies nothing.
TEST_F(FindBoxCopy, CopiesTheCurrentLinesDigitsOrWholeLine) {
    enum Copied { digits, line, query, nothing };
    struct Case {
        const char* query;
        int downs; // the current line is this many Downs from none
        bool selectQuery;
        Qt::KeyboardModifiers modifiers;
        Copied copied;
    };
    const Case cases[] = {
        {"5尺3寸 to 米", 1, false, Qt::ControlModifier, digits},
        {"5尺3寸 to 米", 1, false, Qt::ControlModifier | Qt::ShiftModifier, line},
        {"一斤二两", 3, false, Qt::ControlModifier, digits},
        {"一斤二两", 3, false, Qt::ControlModifier | Qt::ShiftModifier, line},
        {"英寸", 1, false, Qt::ControlModifier, line},
        {"5尺3寸 to 米", 1, true, Qt::ControlModifier, query},
        {"5尺3寸 to 米", 0, false, Qt::ControlModifier, nothing},
    };
    MainWindow& window = open();
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " line " + std::to_string(c.downs) + " " +
                     QKeySequence(Qt::Key_C | c.modifiers).toString().toStdString());
        FindBox* find = FindBoxTest::find(window, QString::fromUtf8(c.query));
        for (int i = 0; i < c.downs; ++i)
            QTest::keyClick(find, Qt::Key_Down);
        if (c.selectQuery)
            find->selectAll();
        clipboard->setText(QStringLiteral("before"));
        QTest::keyClick(window.windowHandle(), Qt::Key_C, c.modifiers);
        const int row = c.downs - 1;
        const query::Answer* answer = row >= 0 ? &find->answers().at(std::size_t(row)) : nullptr;
        const QString expected = c.copied == digits  ? QString::fromStdString(answer->value)
                                 : c.copied == line  ? QString::fromStdString(answer->text)
                                 : c.copied == query ? QString::fromUtf8(c.query)
                                                     : QStringLiteral("before");
        EXPECT_EQ(clipboard->text(), expected);
        if (c.copied == digits) {
            EXPECT_TRUE(QRegularExpression("^-?[0-9.]+(E[0-9]+)?$").match(expected).hasMatch())
                << expected.toStdString();
        }
        EXPECT_TRUE(find->listOpen());
        EXPECT_TRUE(find->hasFocus());
    }
}

TEST(CopiedText, DropsOnlyTheSeparatorsOfDigitGroups) {
    const std::pair<QString, QString> cases[] = {
        {"1,234,567.5", "1234567.5"},
        {"1\u202F000 米 = 3\u00A0000 尺", "1000 米 = 3000 尺"},
        {"12'345 = 1\u2009234", "12345 = 1234"},
        {"5'11\" = 180.34 厘米", "5'11\" = 180.34 厘米"},
        {"1 234", "1 234"},
        {"1,5", "1,5"},
        {"1,2345", "1,2345"},
        {"英寸（长度）— “长度”页", "英寸（长度）— “长度”页"},
    };
    for (const auto& [text, copied] : cases)
        EXPECT_EQ(withoutDigitGroups(text), copied) << text.toStdString();
}

// The recent queries, kept in a settings file of the test's own.
class FindBoxRecent : public FindBoxTest {
  protected:
    MainWindow& openKeeping() {
        MainWindow::Options options;
        options.locale = [] { return QLocale(QLocale::Chinese, QLocale::China); };
        options.openSettings = [this] { return settings(); };
        return open(options);
    }
    std::unique_ptr<QSettings> settings() const {
        return std::make_unique<QSettings>(directory.filePath("hengdubao.conf"),
                                           QSettings::IniFormat);
    }
    // Chooses the first answer of each query with Enter.
    void chooseEach(MainWindow& window, const QStringList& queries) {
        for (const QString& query : queries) {
            QTest::keyClick(FindBoxTest::find(window, query), Qt::Key_Return);
            ASSERT_FALSE(box(window)->listOpen()) << query.toStdString();
        }
    }
    // Ctrl+F onto the box, emptied: it lists what it keeps, if anything.
    static FindBox* emptyBox(MainWindow& window) {
        FindBox* find = FindBoxTest::find(window, "");
        QTest::keyClick(find, Qt::Key_Backspace);
        return find;
    }

    QTemporaryDir directory;
};

// Chosen queries come back after a restart, the latest first and each once; an error chosen is
// not chosen. Down and Enter put one back into the box, which shows its answers.
TEST_F(FindBoxRecent, ComeBackAfterARestartAndPutAQueryBack) {
    ASSERT_TRUE(directory.isValid());
    chooseEach(openKeeping(), {"英寸", "5尺3寸 to 米", "英寸"});
    QTest::keyClick(FindBoxTest::find(*windows.back(), "5 xyz"), Qt::Key_Return);
    windows.clear();

    MainWindow& window = openKeeping();
    FindBox* find = emptyBox(window);
    ASSERT_TRUE(find->listOpen());
    EXPECT_TRUE(find->showingRecentQueries());
    EXPECT_EQ(lines(find), (QStringList{"英寸", "5尺3寸 to 米"}));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(find->list());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "5尺3寸 to 米");

    QTest::keyClick(find, Qt::Key_Down);
    QTest::keyClick(find, Qt::Key_Down);
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(find->text(), "5尺3寸 to 米");
    EXPECT_FALSE(find->showingRecentQueries());
    ASSERT_TRUE(find->listOpen());
    EXPECT_EQ(lines(find).value(0), QString::fromStdString(query::answer("5尺3寸 to 米")[0].text));
    EXPECT_EQ(window.pageControl()->currentIndex(), 0); // nothing chosen yet
}

// Delete removes the current one; the menu's 清除 forgets them all, and unticking 记住 forgets
// them and keeps no more, after a restart too.
TEST_F(FindBoxRecent, DeleteClearAndTurningKeepingOff) {
    ASSERT_TRUE(directory.isValid());
    MainWindow& window = openKeeping();
    chooseEach(window, {"英寸", "一斤二两", "3分 to 秒"});
    FindBox* find = emptyBox(window);
    QTest::keyClick(find, Qt::Key_Down);
    QTest::keyClick(find, Qt::Key_Down);
    QTest::keyClick(find, Qt::Key_Delete);
    EXPECT_EQ(lines(find), (QStringList{"3分 to 秒", "英寸"}));
    EXPECT_EQ(find->list()->currentRow(), 1);
    EXPECT_EQ(settings()->value("find/recentQueries").toStringList(), lines(find));

    std::unique_ptr<QMenu> menu(find->createContextMenu());
    QAction* clear = child<QAction>(menu.get(), "actClearRecentQueries");
    EXPECT_EQ(clear->text(), "清除最近的查询");
    EXPECT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_FALSE(find->listOpen());
    EXPECT_TRUE(find->recentQueries().queries().isEmpty());

    chooseEach(window, {"英寸"});
    menu.reset(find->createContextMenu());
    QAction* keep = child<QAction>(menu.get(), "actKeepRecentQueries");
    EXPECT_EQ(keep->text(), "记住最近的查询");
    ASSERT_TRUE(keep->isCheckable());
    EXPECT_TRUE(keep->isChecked());
    keep->setChecked(false);
    EXPECT_TRUE(find->recentQueries().queries().isEmpty());
    chooseEach(window, {"一斤二两"});
    EXPECT_TRUE(find->recentQueries().queries().isEmpty());
    menu.reset(); // a child of the box, which goes with its window
    windows.clear();

    EXPECT_FALSE(settings()->contains("find/recentQueries"));
    MainWindow& again = openKeeping();
    find = emptyBox(again);
    EXPECT_FALSE(find->listOpen());
    menu.reset(find->createContextMenu());
    EXPECT_FALSE(child<QAction>(menu.get(), "actKeepRecentQueries")->isChecked());
}

TEST(RecentQueries, KeepsTwentyLatestFirstEachOnce) {
    QTemporaryDir directory;
    const QString file = directory.filePath("hengdubao.conf");
    RecentQueries recents(std::make_unique<QSettings>(file, QSettings::IniFormat));
    EXPECT_TRUE(recents.keeping());
    for (int i = 1; i <= 25; ++i)
        recents.add(QStringLiteral("%1 尺").arg(i));
    recents.add(QStringLiteral("10 尺"));
    recents.add(QStringLiteral("  "));
    const QStringList kept = recents.queries();
    ASSERT_EQ(kept.size(), RecentQueries::kMostKept);
    EXPECT_EQ(kept.mid(0, 3), (QStringList{"10 尺", "25 尺", "24 尺"}));
    EXPECT_EQ(kept.count("10 尺"), 1);
    EXPECT_EQ(kept.last(), "6 尺");
    EXPECT_EQ(RecentQueries(std::make_unique<QSettings>(file, QSettings::IniFormat)).queries(),
              kept);

    RecentQueries unsaved(nullptr); // the replay driver's: nothing kept until turned on
    unsaved.add(QStringLiteral("英寸"));
    EXPECT_FALSE(unsaved.keeping());
    EXPECT_TRUE(unsaved.queries().isEmpty());
}

// Over the length tab, whose boxes sit high, and the mass tab, whose answers fill boxes in
// every column: for each line made current, the list covers neither the row of tabs nor the
// boxes that choosing the line fills and focuses, wherever the page is shown from.
TEST_F(FindBoxTest, ListLeavesTheTabsAndTheBoxesOfItsAnswerInView) {
    struct Seen {
        QRect list;
        query::Answer answer;
    };
    MainWindow& window = open();
    for (const char* text : {"5尺3寸 to 米", "一斤二两"}) {
        for (const bool fromItsPage : {false, true}) {
            SCOPED_TRACE(std::string(text) + (fromItsPage ? " on its tab" : " on the first tab"));
            const int page = query::answer(text).at(0).page;
            window.pageControl()->setCurrentIndex(fromItsPage ? page : 0);
            FindBox* find = FindBoxTest::find(window, QString::fromUtf8(text));
            std::vector<Seen> seen{{find->list()->geometry(), find->answers().at(0)}};
            for (std::size_t row = 0; row < find->answers().size(); ++row) {
                QTest::keyClick(find, Qt::Key_Down);
                seen.push_back({find->list()->geometry(), find->answers()[row]});
            }
            QTest::keyClick(find, Qt::Key_Escape);
            for (const Seen& s : seen) {
                window.pageControl()->setCurrentIndex(s.answer.page);
                QApplication::processEvents();
                const auto place = [&window](const QWidget* widget) {
                    return QRect(widget->mapTo(&window, QPoint()), widget->size());
                };
                EXPECT_TRUE(window.rect().contains(s.list));
                EXPECT_FALSE(s.list.intersects(place(window.pageControl()->tabStrip())))
                    << s.answer.text;
                for (const std::string& name : {s.answer.sourceField, s.answer.focusField})
                    EXPECT_FALSE(s.list.intersects(place(field(window, name.c_str()))))
                        << s.answer.text << ": " << name;
            }
        }
    }
}

TEST(ListPlacement, MovesAsideThenShortensOrDrops) {
    struct Case {
        const char* what;
        std::vector<QRect> clear;
        QRect placed;
    };
    // A list of 8 lines of 10 pixels and a frame of 2, wanted at (100, 20) in a 300 by 120 room.
    const QRect wanted(100, 20, 80, 82);
    const Case cases[] = {
        {"nothing in the way", {QRect(0, 0, 300, 20)}, QRect(100, 20, 80, 82)},
        {"a box under it: beside the box", {QRect(90, 50, 50, 20)}, QRect(142, 20, 80, 82)},
        {"a row of boxes low: shortened", {QRect(0, 70, 300, 20)}, QRect(100, 20, 80, 42)},
        {"a row of boxes high: below them, shortened",
         {QRect(0, 30, 300, 20)},
         QRect(100, 52, 80, 62)},
    };
    for (const Case& c : cases) {
        ListRoom room{.bounds = QRect(0, 0, 300, 120),
                      .top = 20,
                      .clear = c.clear,
                      .rowHeight = 10,
                      .chrome = 2};
        EXPECT_EQ(placeList(wanted, room), c.placed) << c.what;
    }
}

} // namespace
} // namespace hdb
