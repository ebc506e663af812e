// A value wider than its field keeps its sign, leading digits and exponent in sight while the
// field lacks the focus, and its sign and leading digits when it takes the focus from the
// keyboard; the field's text, tooltip, accessible value and Copy stay whole.
#include "app/main_window.h"
#include "app/number_field.h"
#include "app/page_control.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace hdb {
namespace {

constexpr int kLengthPage = 1;

// What holds for every text and width: a text that fits is kept; else the head is cut as late
// as still fits before "…" and the exponent, and at least the first digit stays.
TEST(NumberField, ShortensToTheLongestHeadThatFits) {
    const QFontMetrics metrics(QApplication::font());
    const struct {
        const char* text;
        const char* exponent;
    } cases[] = {
        {"1.23456789012346E22", "E22"}, {"-2.66933600296964E-19", "E-19"},
        {"16666666666666666.7", ""},    {"6E19", "E19"},
        {"-1902587519025.87519", ""},   {"1e500", "e500"},
    };
    for (const auto& c : cases) {
        const QString text = c.text;
        for (int width : {1, 30, 60, 73, 90, 400}) {
            SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(width) + " px");
            const QString shown = shortenedToWidth(text, metrics, width);
            if (metrics.horizontalAdvance(text) <= width) {
                EXPECT_EQ(shown, text);
                continue;
            }
            const QString tail = QStringLiteral("…") + c.exponent;
            ASSERT_TRUE(shown.endsWith(tail)) << shown.toStdString();
            const qsizetype kept = shown.size() - tail.size();
            EXPECT_EQ(shown.left(kept), text.left(kept));
            EXPECT_GE(kept, text.startsWith('-') ? 2 : 1);
            const bool leastKept = kept == (text.startsWith('-') ? 2 : 1);
            if (!leastKept) {
                EXPECT_LE(metrics.horizontalAdvance(shown), width);
            }
            EXPECT_GT(metrics.horizontalAdvance(text.left(kept + 1) + tail), width)
                << "one more character would have fitted";
        }
    }
}

class NumberFieldInWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->pageControl()->setCurrentIndex(kLengthPage);
        metre = child<NumberField>(window.get(), "edM");
        millimetre = child<NumberField>(window.get(), "edMM");
        metre->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(metre, "12345678901234567890.123456789");
    }

    BannerLog banner;
    std::unique_ptr<MainWindow> window;
    NumberField* metre = nullptr;
    NumberField* millimetre = nullptr;
};

TEST_F(NumberFieldInWindow, DrawsAGeneralFormValueWithItsExponent) {
    const QString whole = "1.23456789012346E22";
    ASSERT_EQ(millimetre->text(), whole);
    const QString shown = millimetre->shownText();
    EXPECT_TRUE(shown.startsWith("1.2")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("…E22")) << shown.toStdString();

    // Drawn exactly as a plain edit box holding the shortened text would draw it.
    QLineEdit plain(millimetre->parentWidget());
    plain.setGeometry(millimetre->geometry());
    plain.setTextMargins(millimetre->textMargins());
    plain.setText(shown);
    plain.setCursorPosition(0);
    plain.show();
    const QImage drawn = millimetre->grab().toImage();
    EXPECT_EQ(drawn, plain.grab().toImage());
    plain.setText(whole);
    plain.setCursorPosition(0);
    EXPECT_NE(drawn, plain.grab().toImage());

    // Everything but the drawing has the whole text.
    QHelpEvent hover(QEvent::ToolTip, {5, 5}, millimetre->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(millimetre, &hover);
    EXPECT_EQ(QToolTip::text(), whole);
    QToolTip::hideText();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(millimetre)->text(QAccessible::Value), whole);
    millimetre->selectAll();
    millimetre->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), whole);

    // With the focus the whole text shows; without it, shortened again.
    millimetre->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(millimetre->shownText(), whole);
    metre->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(millimetre->shownText(), shown);
}

TEST_F(NumberFieldInWindow, ATextThatFitsIsDrawnAsIs) {
    NumberField* inch = child<NumberField>(window.get(), "edInch");
    metre->selectAll();
    QTest::keyClicks(metre, "1");
    EXPECT_EQ(inch->shownText(), inch->text());
    QHelpEvent hover(QEvent::ToolTip, {5, 5}, inch->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(inch, &hover);
    EXPECT_TRUE(QToolTip::text().isEmpty()) << QToolTip::text().toStdString();
}

// Tab into a field whose text is wider than it: the box draws the start of the text, as it
// draws a text that fits, not its end ("89012346E22" for -1.23456789012346E22).
TEST_F(NumberFieldInWindow, KeyboardFocusShowsTheStartOfALongText) {
    metre->selectAll();
    QTest::keyClicks(metre, "-12345678901234567890.123456789");
    const QString whole = "-1.23456789012346E22";
    ASSERT_EQ(millimetre->text(), whole);

    QTest::keyClick(metre, Qt::Key_Tab); // into 毫米, which selects its whole text
    ASSERT_TRUE(millimetre->hasFocus());
    ASSERT_EQ(millimetre->selectedText(), whole);
    const QImage longText = millimetre->grab().toImage();

    // The same box holding only a head of the text that fits, focused and selected alike: its
    // left half must look the same.
    const QString head = "-1.23456";
    metre->setFocus(Qt::TabFocusReason);
    millimetre->setText(head);
    QTest::keyClick(metre, Qt::Key_Tab);
    ASSERT_EQ(millimetre->selectedText(), head);
    const QImage headText = millimetre->grab().toImage();
    const QRect leftHalf(0, 0, millimetre->width() / 2, millimetre->height());
    EXPECT_EQ(longText.copy(leftHalf), headText.copy(leftHalf));

    // Typing still replaces the whole text.
    QTest::keyClicks(millimetre, "5");
    EXPECT_EQ(millimetre->text(), "5");
}

// A click places the caret where it falls and selects nothing.
TEST_F(NumberFieldInWindow, AClickLeavesTheCaretWhereItFell) {
    metre->setFocus(Qt::TabFocusReason);
    const QPoint nearStart(millimetre->fontMetrics().horizontalAdvance("1.2") + 4,
                           millimetre->height() / 2);
    QTest::mouseClick(millimetre, Qt::LeftButton, {}, nearStart);
    ASSERT_TRUE(millimetre->hasFocus());
    EXPECT_FALSE(millimetre->hasSelectedText());
    EXPECT_EQ(millimetre->cursorPosition(), 3);
}

} // namespace
} // namespace hdb
