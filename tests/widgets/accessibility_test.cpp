// What a screen reader finds, read in process through Qt's accessibility interfaces: a name for
// every control, the tabs as a page tab list that follows the keyboard, the pickers' dates,
// the notes whole, each field's unit and quantity, and Tab walking each page in table order.
#include "app/accessibility.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/tab_strip.h"
#include "pages/pages.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace hdb {
namespace {

// Qt keeps one interface per object in its own cache and owns it. Callers never delete the result,
// and comparing two of these pointers tells whether they mean the same object.
QAccessibleInterface* interfaceOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Used in failure messages. An interface can stand for a part with no QObject of its own, so a
// null object gives "(no widget)" instead of a crash.
std::string describe(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    return "role " + std::to_string(int(iface->role())) + " " +
           (object ? object->objectName().toStdString() : std::string("(no widget)"));
}

// The accessibility events the program announces of its own.
struct EventLog {
    // A copy of the two facts the tests compare, since the QAccessibleEvent itself is only good
    // during the listener call. The target pointer is borrowed.
    struct Event {
        QAccessible::Event type;
        QAccessibleInterface* target;
    };
    // Static because the listener is a plain function with no instance to write to. The list
    // therefore outlives each test, and a test must clear it before the step it wants to observe.
    static inline std::vector<Event> events;
    static void record(QAccessibleEvent& event) {
        events.push_back({event.type(), event.accessibleInterface()});
    }
};

class ScreenReader : public ::testing::Test {
  protected:
    // The order matters: the listener is in place before the window exists, and the log is emptied
    // only once the window is active, so announcements made while showing it don't count in a
    // test.
    void SetUp() override {
        setAnnouncementListener(&EventLog::record);
        window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner));
        window->show();
        window->activateWindow();
        // Focus and key delivery need an active window. The assertion ends the test here rather
        // than letting later focus checks fail for no clear reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EventLog::events.clear();
    }
    void TearDown() override {
        // The window goes while the listener is still set, so nothing it announces on closing
        // meets a half-removed listener. Only then is the listener reset, which keeps it from
        // leaking into other tests.
        window.reset();
        setAnnouncementListener({});
    }

    QAccessibleInterface* tabList() const { return interfaceOf(window->pageControl()->tabStrip()); }

    // Declared before the window so that it is destroyed after it, even if TearDown did not reset
    // the window.
    BannerLog banner;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ScreenReader, EveryFocusableObjectAndButtonOfEveryTabHasAName) {
    for (int page = 0; page < window->pageControl()->count(); ++page) {
        window->pageControl()->setCurrentIndex(page);
        // Counts the controls checked. Without it, a walk that reached nothing would pass, because
        // the name check would never run.
        int named = 0;
        walk(interfaceOf(window.get()), [&](QAccessibleInterface* iface) {
            const QAccessible::State state = iface->state();
            const bool button =
                iface->role() == QAccessible::Button || iface->role() == QAccessible::PushButton;
            // The invisible state keeps hidden controls out of this page's count. Buttons are
            // taken even when they cannot hold the focus, as a user can still come across them.
            if (state.invisible || !(state.focusable || button))
                return;
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << "tab " << page + 1 << ": " << describe(iface);
            ++named;
        });
        // at least the tabs, the page's fields and the two tool buttons
        const int least =
            window->pageControl()->count() + int(window->fieldsOfPage(page).size()) + 2;
        // A lower bound, not an exact count, so further controls may be added. With 16 tabs and 10
        // fields, for example, at least 16 + 10 + 2 = 28 controls must be found.
        EXPECT_GE(named, least) << "tab " << page + 1;
    }
}

TEST_F(ScreenReader, TheTabsAreAPageTabListThatFollowsTheKeyboard) {
    QAccessibleInterface* list = tabList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    const std::vector<const pages::Page*>& tables = pages::allPages();
    // Fatal on a mismatch, because the loop below uses the same index for the list's children and
    // for the page tables.
    ASSERT_EQ(list->childCount(), int(tables.size()));
    // Collects every selected tab, not just the first, so comparing with a one-item list proves
    // both that the right tab is selected and that no other is.
    auto selectedTabs = [&] {
        QStringList selected;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().selected)
                selected << list->child(i)->text(QAccessible::Name);
        return selected;
    };
    // Checks the tree in both directions: the child's parent is the list, and the list gives the
    // child back its own index.
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* tab = list->child(i);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name).toStdString(), tables[i]->caption);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(list->indexOfChild(tab), i);
        EXPECT_TRUE(tab->state().selectable);
    }
    EXPECT_EQ(selectedTabs(), QStringList{"时间"});

    // Tab into the strip from the last control of the page: the focus lands on the current tab.
    window->pageControl()->tabStrip()->setFocus(Qt::TabFocusReason);
    // Lets anything posted by the focus change arrive before the log is read.
    QApplication::processEvents();
    // Must be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(EventLog::events.empty());
    EXPECT_EQ(EventLog::events.back().type, QAccessible::Focus);
    // The target has to be the tab, not the strip that holds the widget focus. This compares
    // pointers, so child(0) must return the same interface on each call.
    EXPECT_EQ(EventLog::events.back().target, list->child(0));
    EXPECT_TRUE(list->child(0)->state().focused);

    // Ctrl+Tab selects the next tab and moves the focus there, as QTabBar tells it.
    EventLog::events.clear();
    // Sent to the window rather than to a widget, so the key takes the route a real one does.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(selectedTabs(), QStringList{"长度"});
    // Both flags gather over the whole log, so neither the order of the two events nor others
    // between them matter.
    bool focused = false, selected = false;
    for (const EventLog::Event& event : EventLog::events) {
        focused |= event.type == QAccessible::Focus && event.target == list->child(1);
        selected |= event.type == QAccessible::Selection && event.target == list->child(1);
    }
    EXPECT_TRUE(focused);
    EXPECT_TRUE(selected);

    // The press action selects a tab, as a click does.
    QAccessibleActionInterface* press = list->child(7)->actionInterface();
    ASSERT_NE(press, nullptr);
    // Child 7 of the list must lead to page 7: tab indexes and page indexes are the same numbers.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->pageControl()->currentIndex(), 7);
    EXPECT_EQ(selectedTabs(), QStringList{"温度"});
}

// However the page changes, a screen reader hears of it even while the focus stays in a field:
// the old tab loses its selected state, the new one gains it, and the tab list's selection
// changes.
TEST_F(ScreenReader, EveryChangeOfPageTellsTheTabsAndTheTabList) {
    PageControl* control = window->pageControl();
    QAccessibleInterface* list = tabList();
    QWindow* keys = window->windowHandle();
    // The ways run in order on one window, each starting from the page the last one left: Ctrl+Tab
    // goes from 0 to 1, for instance. The click and the press action go to fixed pages, 5 and 9,
    // so a way added just before one of them must not end on its page.
    const struct {
        const char* how;
        std::function<void()> change;
    } ways[] = {
        {"Ctrl+Tab from a field",
         [&] {
             // Puts the focus outside the tab strip first, so the announcements cannot come merely
             // from the strip gaining it.
             window->fieldsOfPage(control->currentIndex()).front()->setFocus();
             QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier);
         }},
        {"Ctrl+Shift+Tab",
         [&] { QTest::keyClick(keys, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"Ctrl+PgDown", [&] { QTest::keyClick(keys, Qt::Key_PageDown, Qt::ControlModifier); }},
        {"Right on the tabs",
         [&] {
             // The arrow key changes the page only from the strip; in a field it would move the
             // cursor.
             control->tabStrip()->setFocus(Qt::TabFocusReason);
             QTest::keyClick(keys, Qt::Key_Right);
         }},
        {"a click on a tab",
         [&] { QTest::mouseClick(control, Qt::LeftButton, {}, control->tabRect(5).center()); }},
        {"the press action",
         [&] {
             list->child(9)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        const int before = control->currentIndex();
        // Flushes what the previous way left pending before the log is cleared, so a late event is
        // not credited to this one.
        QApplication::processEvents();
        EventLog::events.clear();
        way.change();
        const int after = control->currentIndex();
        // Fatal because with no change both indexes name one tab, and the checks below would ask
        // it to be selected and unselected at once.
        ASSERT_NE(after, before);
        // True if the log holds this type for exactly this target, at any position and any number
        // of times.
        auto sent = [](QAccessible::Event type, QAccessibleInterface* target) {
            return std::any_of(
                EventLog::events.begin(), EventLog::events.end(),
                [&](const auto& event) { return event.type == type && event.target == target; });
        };
        EXPECT_TRUE(sent(QAccessible::StateChanged, list->child(before)));
        EXPECT_FALSE(list->child(before)->state().selected);
        EXPECT_TRUE(sent(QAccessible::StateChanged, list->child(after)));
        EXPECT_TRUE(list->child(after)->state().selected);
        EXPECT_TRUE(sent(QAccessible::Selection, list->child(after)));
        EXPECT_TRUE(sent(QAccessible::SelectionWithin, list));
    }
}

TEST_F(ScreenReader, ThePickersAreNamedByTheirLabelsAndReportTheirDates) {
    const std::pair<const char*, const char*> pickers[] = {{"DateTimePicker1", "从"},
                                                           {"DateTimePicker2", "到"}};
    // The first picker stands at 3 April 2001, so this date makes the span 10 - 3 = 7 days, the
    // "7.00" expected below.
    child<QDateEdit>(window.get(), "DateTimePicker2")->setDate(QDate(2001, 4, 10));
    for (const auto& [name, label] : pickers) {
        SCOPED_TRACE(name);
        auto* picker = child<QDateEdit>(window.get(), name);
        QAccessibleInterface* iface = interfaceOf(picker);
        EXPECT_EQ(iface->text(QAccessible::Name), label);
        EXPECT_EQ(iface->text(QAccessible::Value), picker->text());
        // The comparison above would also hold for a two-digit year, so the full year is checked
        // separately.
        EXPECT_TRUE(picker->text().contains("2001")) << picker->text().toStdString();
        // A date has no numeric value to report; its text is the date.
        EXPECT_EQ(iface->valueInterface(), nullptr);
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
                  picker->text());
        // The label labels it, and it controls the two result lines, whose text it describes.
        bool labelled = false;
        for (const auto& [other, relation] : iface->relations(QAccessible::Label))
            labelled |= other->text(QAccessible::Name) == label;
        EXPECT_TRUE(labelled);
        QStringList controlled;
        for (const auto& [other, relation] : iface->relations(QAccessible::Controlled))
            controlled << other->object()->objectName();
        // The list is compared in order: the week line first, then the year line.
        EXPECT_EQ(controlled, (QStringList{"lblWeek", "Label9"}));
        EXPECT_TRUE(iface->text(QAccessible::Description).contains("共有7.00天"))
            << iface->text(QAccessible::Description).toStdString();
    }
    QAccessibleInterface* line = interfaceOf(child<QLabel>(window.get(), "lblWeek"));
    EXPECT_EQ(line->text(QAccessible::Name), " 共有7.00天");
    // The same relation seen from the other end: one controller for each picker.
    EXPECT_EQ(line->relations(QAccessible::Controller).size(), 2);
}

// Each note reads as one text, its raised exponents in place, and they are not read again.
TEST_F(ScreenReader, NotesReadAsOneText) {
    const std::pair<int, const char*> notes[] = {
        {1, "1光年=94,605亿公里   1飞米（费密）=10⁻¹⁵米    1埃＝10⁻¹⁰米"},
        {2, "1靶恩＝10⁻²⁸平方米"},
        {7, "英文单位符号: 开尔文(K )、摄氏度(°C)、华氏度(°F)、列氏度(°R)。"},
        {15, "10⁻⁴"},
    };
    // Pages count from 0 here, while the failure message counts tabs from 1.
    for (const auto& [page, text] : notes) {
        window->pageControl()->setCurrentIndex(page);
        QStringList texts;
        walk(interfaceOf(window->pageControl()->currentPage()), [&](QAccessibleInterface* iface) {
            if (iface->role() == QAccessible::StaticText)
                texts << iface->text(QAccessible::Name);
        });
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << texts.join('|').toStdString();
        // The list's contains() matches whole entries, so an exponent inside a note is no match;
        // only a label read out as that piece alone fails.
        for (const char* piece : {"-15", "-10", "-28", "0", "-4"})
            EXPECT_FALSE(texts.contains(piece)) << "tab " << page + 1 << " reads " << piece;
    }
}

// The window is never shown: names and descriptions have to be set by construction, without focus
// or activation.
TEST(Accessibility, FieldsAreNamedByTheirUnitAndDescribedByTheirQuantity) {
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    struct Case {
        const char* field;
        const char* name;
        const char* quantity;
    };
    // A sample with exact wording, including raised powers and units that have no symbol. The loop
    // over every page below asks only that nothing is empty.
    const Case cases[] = {
        {"edM", "米 (m)", "长度"},
        {"edSec", "秒 (S)", "时间"},
        {"edHour", "小时", "时间"},
        {"edKg", "千克(公斤) (kg)", "质量"},
        {"edSS", "摄氏度 (°C)", "温度"},
        {"edSl", "市升", "容积"},
        {"edBq", "10¹⁰ 贝可 (Bq)", "放射性活度"},
        {"edKkg", "10⁻⁴ 库仑每千克 (C/kg)", "照射量"},
        {"edKanm", "坎/米2 (cd/m2)", "光亮度"},
        {"edLx", "勒(克斯) (lx)", "光照度"},
        {"edRem", "雷姆 (rem)", "剂量当量"},
        {"EdSm", "海里 (n Mile)", "长度"},
    };
    for (const Case& c : cases) {
        auto* field = child<QLineEdit>(&window, c.field);
        EXPECT_EQ(field->accessibleName(), QString::fromUtf8(c.name)) << c.field;
        EXPECT_EQ(interfaceOf(field)->text(QAccessible::Description), QString::fromUtf8(c.quantity))
            << c.field;
    }
    // Reaches the fields the table above leaves out, so a new field without a name or quantity
    // fails here.
    for (int page = 0; page < window.pageControl()->count(); ++page)
        for (const QLineEdit* field : window.fieldsOfPage(page)) {
            EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
            EXPECT_FALSE(field->accessibleDescription().isEmpty())
                << field->objectName().toStdString();
        }
}

// Tab from each page's first field visits its fields in table order, one key at a time.
TEST(Accessibility, TabWalksEveryPageInTableOrder) {
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    window.show();
    window.activateWindow();
    // Without an active window focusWidget() is null, and the loop below dereferences it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::vector<const pages::Page*>& tables = pages::allPages();
    for (int page = 0; page < int(tables.size()); ++page) {
        window.pageControl()->setCurrentIndex(page);
        // The expected order comes from the page tables, group by group. Each name is built from
        // its data and length, so it need not end in a null.
        QStringList expected, visited;
        for (const pages::Group& group : tables[page]->groups)
            for (const pages::Field& field : group.fields)
                expected << QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
        const std::vector<QLineEdit*>& fields = window.fieldsOfPage(page);
        fields.front()->setFocus(Qt::TabFocusReason);
        // Records the focus before each Tab. For three fields that gives first, Tab, second, Tab,
        // third, Tab; the last key leaves the fields and where it lands is not checked.
        for (int step = 0; step < expected.size(); ++step) {
            // Looked up afresh at each step, so a Tab that strays to another widget shows up by
            // name in the comparison.
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, expected) << "tab " << page + 1;
    }
}

} // namespace
} // namespace hdb
