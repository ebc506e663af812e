// Tests for PageControl: how the tab strip wraps and orders its rows, and the mouse and keyboard
// ways of changing page. They need a QApplication, made by the widget-test main on offscreen.
#include "app/page_control.h"

#include "app/main_window.h"
#include "pages/pages.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace hdb {
namespace {

// Drives a live PageControl through its public calls and simulated mouse and key events, then
// checks the resulting tab rectangles, current page and signals. The ConverterPages fixture builds
// a shown, active control filled by addConverterPages; the plain tests make their own controls for
// the hidden, empty, focus, size-hint and ownership cases. expectTidyStrip is the shared layout
// check, run again after a resize, selection, page deletion or direction change. Layout is read
// straight after such a change, without running the event loop, so the control has to be up to
// date by the time it is asked.
constexpr int kConverterWidth = kClientWidth;
constexpr int kConverterHeight = kClientHeight;
constexpr int kCaptionPixels = 12;

// The converter's own tab captions, from its page tables.
const QStringList kConverterCaptions = [] {
    // Filled during static initialisation, before a QApplication exists, so nothing here may need
    // one. The caption's length is passed explicitly, so its data need not end in a null.
    QStringList captions;
    for (const pages::Page* page : pages::allPages())
        captions << QString::fromUtf8(page->caption.data(), qsizetype(page->caption.size()));
    return captions;
}();

void setCaptionPixels(QWidget& widget, int pixels) {
    // Only the size changes and the rest of the font stays. A size in pixels, unlike one in
    // points, does not vary with the screen's resolution.
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

// Each page holds a field, as the converter's pages do; returns the fields in page order.
std::vector<QLineEdit*> addConverterPages(PageControl& control) {
    // Fields are pushed in the order the pages are added, so fields[i] sits on page i; the key
    // tests index by page number and depend on that.
    std::vector<QLineEdit*> fields;
    for (const QString& caption : kConverterCaptions) {
        // Made without a parent: addPage hands it to the control, which deletes it, and the field
        // with it, in the end.
        auto* page = new QWidget;
        fields.push_back(new QLineEdit(page));
        control.addPage(page, caption);
    }
    return fields;
}

QRect pageArea(const PageControl& control) {
    // Needs a current page, so not for an empty control. mapTo also needs the control to be an
    // ancestor of the page, however many widgets lie between them.
    const QWidget* page = control.currentPage();
    return {page->mapTo(&control, QPoint(0, 0)), page->size()};
}

// The part of the current page that no ancestor clips away, in control coordinates.
QRect unclippedPageArea(const PageControl& control) {
    QRect area = control.currentPage()->rect();
    // Each step moves the area into the parent's coordinates and cuts it to the parent's bounds;
    // the last step cuts it to the control itself. A page 520 wide at x 0 in a parent 500 wide
    // comes out 500 wide, where pageArea would still report 520.
    for (const QWidget* widget = control.currentPage(); widget != &control;
         widget = widget->parentWidget())
        area = area.translated(widget->pos()) & widget->parentWidget()->rect();
    return area;
}

// What every layout must give: whole captions, no overlaps, rows of one height stacked from the
// top, full-width rows once there are several, tabs in reading order, pages clear of the strip.
void expectTidyStrip(const PageControl& control, const QStringList& captions) {
    // Needs at least one page, and one caption per tab in tab order, since captions[i] is compared
    // with tab i.
    const QFontMetrics metrics(control.font());
    const int rowHeight = control.tabRect(0).height();
    const bool rightToLeft = control.isRightToLeft();
    std::set<int> tops;
    for (int i = 0; i < control.count(); ++i) {
        const QRect tab = control.tabRect(i);
        SCOPED_TRACE(captions[i].toStdString());
        EXPECT_GE(tab.left(), 0);
        // QRect::right() is the last column inside the rectangle, so in a control 767 wide a tab
        // may reach 766.
        EXPECT_LE(tab.right(), control.width() - 1);
        EXPECT_GT(tab.width(), metrics.horizontalAdvance(captions[i]));
        EXPECT_EQ(tab.height(), rowHeight);
        EXPECT_FALSE(tab.intersects(pageArea(control)));
        tops.insert(tab.top());
        for (int later = i + 1; later < control.count(); ++later) {
            const QRect other = control.tabRect(later);
            EXPECT_FALSE(tab.intersects(other)) << "overlaps tab " << later;
            // Index order is checked only within a row, because the current tab's row may stand
            // below rows with later tabs. From left to right the later tab has the larger left
            // edge; mirrored, the smaller.
            if (other.top() == tab.top()) {
                EXPECT_EQ(tab.left() < other.left(), !rightToLeft) << "out of order with " << later;
            }
        }
    }
    // Each distinct top is one row. With three rows 20 high the tops must run from 0 to 40, which
    // leaves no gap between rows that do not overlap. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(static_cast<int>(tops.size()), control.rowCount());
    EXPECT_EQ(*tops.begin(), 0);
    EXPECT_EQ(*tops.rbegin(), (control.rowCount() - 1) * rowHeight);
    // A single row may stop short of the right edge, so the full-width check is for several rows
    // only.
    if (control.rowCount() < 2)
        return;
    for (const int top : tops) {
        // Both start at the opposite extreme, so the first tab found in the row replaces them.
        int left = control.width();
        int right = -1;
        for (int i = 0; i < control.count(); ++i) {
            if (control.tabRect(i).top() != top)
                continue;
            left = std::min(left, control.tabRect(i).left());
            right = std::max(right, control.tabRect(i).right());
        }
        EXPECT_EQ(left, 0) << "row at " << top;
        EXPECT_EQ(right, control.width() - 1) << "row at " << top;
    }
}

// The converter's window in miniature: sixteen pages in a 767-pixel control with a 12-pixel font.
class ConverterPages : public ::testing::Test {
  protected:
    void SetUp() override {
        setCaptionPixels(control_, kCaptionPixels);
        fields_ = addConverterPages(control_);
        control_.resize(kConverterWidth, kConverterHeight);
        control_.show();
        control_.activateWindow();
        // Without an active window no widget gets the keyboard focus, and the key tests would fail
        // for that reason alone. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control_));
    }

    PageControl control_;
    // Borrowed pointers: the pages own the fields. Once a page is deleted its entry dangles, while
    // the later entries no longer match their page's index.
    std::vector<QLineEdit*> fields_;
};

TEST_F(ConverterPages, WrapTidilyOntoSeveralRows) {
    // expectTidyStrip accepts a single row too, so wrapping itself has to be checked here.
    EXPECT_GE(control_.rowCount(), 2);
    expectTidyStrip(control_, kConverterCaptions);
}

TEST_F(ConverterPages, NarrowingAddsRowsAndKeepsTheStripTidy) {
    const int rowsAtFullWidth = control_.rowCount();
    int rowsBefore = rowsAtFullWidth;
    for (const int width : {600, 480, 300}) {
        SCOPED_TRACE(width);
        control_.resize(width, kConverterHeight);
        // A single step may leave the number of rows unchanged, so only a drop fails here; the
        // check after the loop demands that the whole narrowing added at least one.
        EXPECT_GE(control_.rowCount(), rowsBefore);
        expectTidyStrip(control_, kConverterCaptions);
        rowsBefore = control_.rowCount();
    }
    EXPECT_GT(rowsBefore, rowsAtFullWidth);
}

// A control that lived through the change must match one built after it, not keep the tab sizes
// it measured before.
void expectLaidOutAsAfresh(const PageControl& control, const std::function<void(QWidget&)>& setUp) {
    // The new control shows its first page, and the current tab's row is moved, so the control
    // compared must be on page 0 as well. setUp runs before the pages are added, so nothing is
    // measured with the old font or style.
    PageControl fresh;
    setUp(fresh);
    addConverterPages(fresh);
    fresh.resize(control.size());
    fresh.show(); // a hidden stack does not size its pages
    ASSERT_EQ(control.rowCount(), fresh.rowCount());
    for (int i = 0; i < control.count(); ++i)
        EXPECT_EQ(control.tabRect(i), fresh.tabRect(i)) << "tab " << i;
    EXPECT_EQ(pageArea(control), pageArea(fresh));
}

TEST_F(ConverterPages, FontAndStyleChangesRelayoutAsIfBuiltAfresh) {
    const int rowsBefore = control_.rowCount();
    setCaptionPixels(control_, 2 * kCaptionPixels);
    EXPECT_GT(control_.rowCount(), rowsBefore);
    expectLaidOutAsAfresh(control_,
                          [](QWidget& fresh) { setCaptionPixels(fresh, 2 * kCaptionPixels); });

    // setStyle does not take ownership, so this pointer keeps the style alive while the controls
    // use it.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    ASSERT_NE(windows, nullptr);
    control_.setStyle(windows.get());
    expectLaidOutAsAfresh(control_, [&](QWidget& fresh) {
        setCaptionPixels(fresh, 2 * kCaptionPixels);
        fresh.setStyle(windows.get());
    });
    // The fixture's control outlives the local style, so it must let go of it before the test
    // returns.
    control_.setStyle(nullptr);
}

TEST_F(ConverterPages, CurrentTabsRowMovesNextToThePagesAndTheOthersKeepTheirOrder) {
    for (int current = control_.count() - 1; current >= 0; --current) {
        SCOPED_TRACE(current);
        control_.setCurrentIndex(current);
        const int currentTop = control_.tabRect(current).top();
        // The strip's bottom row touches the pages: with three rows 20 high, the current tab's top
        // must be 40.
        EXPECT_EQ(currentTop, (control_.rowCount() - 1) * control_.tabRect(current).height());
        for (int i = 0; i < control_.count(); ++i) {
            for (int later = i + 1; later < control_.count(); ++later) {
                const int top = control_.tabRect(i).top();
                const int laterTop = control_.tabRect(later).top();
                // The moved row is left out, since it stands out of index order by design. Among
                // the others a later tab may share a row or lie lower, but not higher; hence LE
                // and not LT.
                if (top != currentTop && laterTop != currentTop) {
                    EXPECT_LE(top, laterTop) << "tabs " << i << " and " << later;
                }
            }
        }
        expectTidyStrip(control_, kConverterCaptions);
    }
}

// Styles draw a tab expecting QTabBar's bounds to clip it; Fusion otherwise paints the selected
// tab's colour far down into the pages.
TEST_F(ConverterPages, SelectedTabDoesNotBleedIntoThePages) {
    for (const int current : {0, 14}) {
        SCOPED_TRACE(current);
        control_.setCurrentIndex(current);
        const QRect selected = control_.tabRect(current);
        const int other = current == 0 ? 15 : 0;
        // Samples one tab height below the pages' top edge, once under the selected tab and once
        // under a tab from the other end of the strip. Colour spilling from the selected tab alone
        // would make the two pixels differ.
        const int y = pageArea(control_).top() + selected.height();
        const QImage shot = control_.grab().toImage();
        EXPECT_EQ(shot.pixel(selected.center().x(), y),
                  shot.pixel(control_.tabRect(other).center().x(), y));
    }
}

TEST_F(ConverterPages, LeftClickOnATabSelectsItOnceAndShowsItsPage) {
    struct Case {
        int current;
        int clicked;
        Qt::MouseButton button;
        int expectedCurrent;
    };
    // The indexes count on sixteen pages: 0 is the first and 15 the last. The other case tables
    // here do the same.
    const Case cases[] = {
        {0, 15, Qt::LeftButton, 15}, // from the bottom row to the top one
        {15, 0, Qt::LeftButton, 0},  {0, 3, Qt::LeftButton, 3}, // within the bottom row
        {6, 6, Qt::LeftButton, 6},                              // the current tab itself
        {0, 15, Qt::RightButton, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.clicked);
        control_.setCurrentIndex(c.current);
        // Created after the starting page is set, so it counts only what the click emits.
        QSignalSpy changes(&control_, &PageControl::currentChanged);
        // The rectangle is read after the starting page is set, since changing the current tab can
        // move whole rows.
        QTest::mouseClick(&control_, c.button, {}, control_.tabRect(c.clicked).center());
        EXPECT_EQ(control_.currentIndex(), c.expectedCurrent);
        if (c.expectedCurrent == c.current) {
            EXPECT_EQ(changes.count(), 0);
        } else {
            // Fatal on purpose: the next line reads the first recorded signal, which must exist.
            ASSERT_EQ(changes.count(), 1);
            EXPECT_EQ(changes.at(0).at(0).toInt(), c.expectedCurrent);
            EXPECT_FALSE(control_.page(c.current)->isVisible());
        }
        EXPECT_EQ(control_.currentPage(), control_.page(c.expectedCurrent));
        EXPECT_TRUE(control_.currentPage()->isVisible());
    }
}

TEST_F(ConverterPages, CtrlTabFromAFieldCyclesThroughThePagesAndWraps) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
        int expectedCurrent;
    };
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with the Shift modifier, so the table has
    // both forms.
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Case cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 0, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 15, 0},
        {Qt::Key_Tab, ctrlShift, 0, 15},
        {Qt::Key_Backtab, ctrlShift, 5, 4},
        {Qt::Key_PageDown, Qt::ControlModifier, 15, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.current);
        control_.setCurrentIndex(c.current);
        QLineEdit* field = fields_[c.current];
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        // Sent to the field and not to the control, so the test covers the whole way from a
        // focused child up to the page change.
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_EQ(control_.currentIndex(), c.expectedCurrent);
        EXPECT_TRUE(control_.page(c.expectedCurrent)->isVisible());
        EXPECT_EQ(field->text(), QString()) << "the field kept the key";
    }
}

TEST_F(ConverterPages, ArrowKeysStepThroughTabsOnlyWhenTheStripHasFocus) {
    struct Case {
        bool stripFocused;
        Qt::Key key;
        int current;
        int expectedCurrent;
    };
    const Case cases[] = {
        {true, Qt::Key_Right, 0, 1},  {true, Qt::Key_Left, 9, 8},
        {true, Qt::Key_Left, 0, 0},   {true, Qt::Key_Right, 15, 15}, // no wrapping
        {false, Qt::Key_Right, 4, 4}, {false, Qt::Key_Left, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.current);
        control_.setCurrentIndex(c.current);
        // The key goes to the control in either case, so where the focus lies is all that tells
        // the two kinds of case apart.
        c.stripFocused ? control_.setFocus() : fields_[c.current]->setFocus();
        // A key that a focused field ignores still reaches the control; it must not turn pages.
        QTest::keyClick(&control_, c.key);
        EXPECT_EQ(control_.currentIndex(), c.expectedCurrent);
    }
}

TEST_F(ConverterPages, OutOfRangeIndexesAreIgnored) {
    control_.setCurrentIndex(2);
    QSignalSpy changes(&control_, &PageControl::currentChanged);
    // Valid indexes run from 0 to 15, so -1 and 16 are the nearest ones outside.
    for (const int index : {-1, 16, 99}) {
        control_.setCurrentIndex(index);
        EXPECT_EQ(control_.currentIndex(), 2) << index;
    }
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(control_.currentPage(), control_.page(2));
}

// A page deleted behind the control's back must take its tab with it, or every later tab would
// open the page after its own.
TEST_F(ConverterPages, DeletingAPageDropsItsTab) {
    control_.setCurrentIndex(5);
    QWidget* fifth = control_.page(5);
    QWidget* fourth = control_.page(4);
    QSignalSpy changes(&control_, &PageControl::currentChanged);
    // Old page 4 becomes 3 and old page 5 becomes 4. The page on show stays the same, but its
    // index drops from 5 to 4, and that is worth exactly one currentChanged.
    delete control_.page(3);
    EXPECT_EQ(control_.count(), 15);
    EXPECT_EQ(control_.currentIndex(), 4);
    EXPECT_EQ(control_.currentPage(), fifth);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(control_.tabRect(15).isNull());
    QStringList remaining = kConverterCaptions;
    remaining.removeAt(3);
    expectTidyStrip(control_, remaining);
    // Tab 3 now belongs to the old page 4; a tab left behind by the deleted page would make this
    // click open the wrong one.
    QTest::mouseClick(&control_, Qt::LeftButton, {}, control_.tabRect(3).center());
    EXPECT_EQ(control_.currentPage(), fourth);
}

TEST_F(ConverterPages, RightToLeftMirrorsTheStrip) {
    control_.setLayoutDirection(Qt::RightToLeft);
    // The first tab starts at the right edge, whose last column is width - 1. expectTidyStrip
    // reads the direction from the control and turns its order check round.
    EXPECT_EQ(control_.tabRect(0).right(), control_.width() - 1);
    expectTidyStrip(control_, kConverterCaptions);
}

TEST(PageControl, TabKeyFocusesTheStripWhichThenDrawsAFocusRect) {
    QWidget window;
    // Qt's default tab order follows creation, so the field must be made before the control for
    // Tab to lead from one to the other.
    auto* before = new QLineEdit(&window);
    auto* control = new PageControl(&window);
    control->addPage(new QWidget, "时间");
    control->setGeometry(0, before->sizeHint().height(), kConverterWidth, kConverterHeight);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Taken while the field has the focus. The only tab is the current one in both pictures, so
    // the focus is what should make them differ.
    const QImage unfocused = control->grab(control->tabRect(0)).toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_NE(control->grab(control->tabRect(0)).toImage(), unfocused);
}

// Pages placed by absolute coordinates are sized by their minimum size; a control resized to its
// hints must show such a page whole under a tidy strip, however many rows the width gives.
TEST(PageControl, SizeHintsLeaveRoomForPagesOfAFixedSize) {
    for (const QSize pageSize : {QSize(520, 300), QSize(60, 40)}) {
        SCOPED_TRACE(testing::Message() << pageSize.width() << "x" << pageSize.height());
        PageControl control;
        setCaptionPixels(control, kCaptionPixels);
        for (const QString& caption : kConverterCaptions) {
            auto* page = new QWidget;
            page->setMinimumSize(pageSize);
            control.addPage(page, caption);
        }
        control.show(); // a hidden stack does not size its pages
        // Measures anew at each call, so it can follow every resize below.
        const auto expectWholePageUnderTidyStrip = [&] {
            const QRect visible = unclippedPageArea(control);
            EXPECT_GE(visible.width(), pageSize.width());
            EXPECT_GE(visible.height(), pageSize.height());
            expectTidyStrip(control, kConverterCaptions);
        };
        control.resize(control.sizeHint());
        expectWholePageUnderTidyStrip();
        for (const int width : {control.minimumSizeHint().width(), kConverterWidth}) {
            SCOPED_TRACE(width);
            // The height is asked for this very width: a narrower control can need more rows, and
            // a height meant for another width could cut the page off.
            control.resize(width, control.heightForWidth(width));
            expectWholePageUnderTidyStrip();
        }
    }
}

// Qt holds back a hidden widget's resize event until it is shown; the tabs must not wait for it.
TEST(PageControl, HiddenControlLaysOutForItsNewSize) {
    constexpr int kNarrowWidth = 300;
    PageControl control;
    setCaptionPixels(control, kCaptionPixels);
    addConverterPages(control);
    control.resize(kConverterWidth, kConverterHeight);
    const int rowsAtFullWidth = control.rowCount();
    control.resize(kNarrowWidth, kConverterHeight);
    EXPECT_GT(control.rowCount(), rowsAtFullWidth);
    // The control is never shown, so tabs still laid out for the full width would reach far beyond
    // column 299, the last one here.
    for (int i = 0; i < control.count(); ++i)
        EXPECT_LT(control.tabRect(i).right(), kNarrowWidth) << "tab " << i;
}

TEST(PageControl, WithoutPagesHasSaneHintsAndIgnoresSelection) {
    PageControl control;
    QSignalSpy changes(&control, &PageControl::currentChanged);
    EXPECT_TRUE(control.sizeHint().isValid());
    EXPECT_TRUE(control.minimumSizeHint().isValid());
    EXPECT_GE(control.heightForWidth(kConverterWidth), 0);
    // With no pages even 0 is out of range, so the current index stays at -1 and no signal is
    // sent.
    control.setCurrentIndex(0);
    EXPECT_EQ(control.currentIndex(), -1);
    EXPECT_EQ(control.currentPage(), nullptr);
    EXPECT_EQ(control.rowCount(), 0);
    EXPECT_TRUE(control.tabRect(0).isNull());
    EXPECT_EQ(changes.count(), 0);
    control.resize(kConverterWidth, kConverterHeight);
    // Grabbing paints the control, which must also work with no tab and no current page to draw.
    EXPECT_FALSE(control.grab().isNull());
}

TEST(PageControl, FirstPageBecomesCurrentAndPagesDieWithTheControl) {
    auto control = std::make_unique<PageControl>();
    QSignalSpy changes(control.get(), &PageControl::currentChanged);
    // A QPointer turns null when its widget is deleted, which lets the last check see the page's
    // end without touching freed memory.
    const QPointer<QWidget> first = new QWidget;
    EXPECT_EQ(control->addPage(first, "时间"), 0);
    EXPECT_EQ(control->addPage(new QWidget, "长度"), 1);
    EXPECT_EQ(control->currentPage(), first);
    // The spy was there before any page, so this one signal is from the first page becoming
    // current; adding the second page sends none.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 0);
    control.reset();
    EXPECT_TRUE(first.isNull());
}

} // namespace
} // namespace hdb
