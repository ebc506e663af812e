// Whatever font a desktop theme sets on the application (qt6ct sets its own once the event loop
// runs), every text keeps the font its page is laid out for, fits its place and stays apart from
// the others: the captions and notes of every tab, the values, the pickers' dates and the About
// dialog's lines. Run again at QT_SCALE_FACTOR=2 by ctest.
#include "app/about_dialog.h"
#include "app/main_window.h"
#include "app/number_field.h"
#include "app/page_control.h"
#include "app/quiet_banner.h"
#include "app/song_font.h"
#include "tests/widgets/widget_checks.h"

#include <QApplication>
#include <QDateEdit>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace hdb {
namespace {

// QLineEdit keeps a pixel between its text and its contents on either side.
constexpr int kLineEditOwnMargin = 1;

std::string describe(const QWidget* widget, const QString& text) {
    return widget->objectName().toStdString() + " \"" + text.left(24).toStdString() + "\"";
}

std::vector<QLabel*> visibleTextLabels(QWidget* top) {
    std::vector<QLabel*> labels;
    for (QLabel* label : top->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            labels.push_back(label);
    return labels;
}

// The label shows its whole text: one line as wide as the text, or wrapped lines as tall.
void expectWhole(const QLabel* label) {
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << describe(label, label->text()) << " wraps onto more lines than it has room for";
        return;
    }
    const QSize needed = label->sizeHint() - QSize(2 * label->margin(), 2 * label->margin());
    EXPECT_LE(needed.width(), room.width()) << describe(label, label->text()) << " is cut";
    // The font's whole line fits; a raised exponent's label is shorter than its font's line, and
    // there it is the ink of its digits, where the label centres the line, that must fit.
    const QFontMetrics metrics(label->font());
    if (metrics.height() <= room.height())
        return;
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, baseline);
    EXPECT_TRUE(ink.top() >= room.top() && ink.bottom() <= room.bottom())
        << describe(label, label->text()) << " is cut: its ink spans " << ink.top() << " to "
        << ink.bottom() << " in " << room.top() << " to " << room.bottom();
}

int roomInEdit(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * kLineEditOwnMargin;
}

// Every widget of `top` that draws text draws it in the font its place was measured for: the
// window's face at its size, or the smaller one of the raised exponents.
void expectLaidOutFonts(QWidget* top) {
    const QFont window = songFont(kWindowFontPixels);
    const QFont exponent = songFont(kExponentFontPixels);
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QFont font = widget->font();
        EXPECT_TRUE(
            font.families() == window.families() &&
            (font.pixelSize() == window.pixelSize() || font.pixelSize() == exponent.pixelSize()))
            << widget->metaObject()->className() << " " << widget->objectName().toStdString()
            << " is in " << font.toString().toStdString();
    }
}

// A desktop theme's font, at its point sizes from 9 to 14.
class TextFits : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        QApplication::setFont(songFont(kWindowFontPixels));
        QApplication::processEvents();
    }
    // After the widgets exist, as qt6ct does once the event loop runs: on the application, and
    // on the classes of widget that a platform theme gives fonts of their own.
    static void useThemeFont() {
        const QFont font(QStringLiteral("DejaVu Sans"), GetParam());
        for (const char* className : {"QLabel", "QToolButton", "QAbstractItemView", "QHeaderView"})
            QApplication::setFont(font, className);
        QApplication::setFont(font);
        settle();
    }
    // The window's font comes back, then the labels are sized to it: a chain of queued calls.
    static void settle() {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }
};

TEST_P(TextFits, OnEveryTab) {
    MainWindow window(std::make_unique<QuietBanner>());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    useThemeFont();
    // A converted value on the first tab, and the year line of a picked date.
    QTest::keyClicks(child<QLineEdit>(&window, "edMin"), "5");
    child<QDateEdit>(&window, "DateTimePicker2")->setDate(QDate(2001, 4, 10));
    for (int index = 0; index < window.pageControl()->count(); ++index) {
        SCOPED_TRACE("tab " + std::to_string(index + 1));
        window.pageControl()->setCurrentIndex(index);
        QApplication::processEvents();
        expectLaidOutFonts(&window);
        for (QLabel* label : visibleTextLabels(&window))
            expectWhole(label);
        for (auto* field : window.findChildren<NumberField*>()) {
            if (field->isVisible() && field->text().size() <= 8) { // longer ones are shortened
                EXPECT_EQ(field->shownText(), field->text()) << describe(field, field->text());
            }
        }
    }
    window.pageControl()->setCurrentIndex(0);
    for (auto* picker : window.findChildren<QDateEdit*>()) {
        const QLineEdit* edit = child<QLineEdit>(picker, "qt_spinbox_lineedit");
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), roomInEdit(edit))
            << describe(picker, edit->text()) << " is cut";
    }
}

TEST_P(TextFits, InTheAboutDialogWithEveryLineApart) {
    AboutDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    useThemeFont();
    expectLaidOutFonts(&dialog);
    std::vector<QLabel*> lines = visibleTextLabels(&dialog);
    ASSERT_GE(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expectWhole(lines[i]);
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(lines[i]->geometry().intersects(lines[j]->geometry()))
                << describe(lines[i], lines[i]->text()) << " runs into "
                << describe(lines[j], lines[j]->text());
    }
}

// Where every label of every tab stands, keyed by its sheet and name, once each tab was shown.
std::map<std::string, QRect> labelPlaces(MainWindow& window) {
    std::map<std::string, QRect> places;
    for (int index = 0; index < window.pageControl()->count(); ++index) {
        window.pageControl()->setCurrentIndex(index);
        QApplication::processEvents();
        for (QLabel* label : visibleTextLabels(&window))
            places[label->parentWidget()->objectName().toStdString() + "/" +
                   label->objectName().toStdString()] = label->geometry();
    }
    window.pageControl()->setCurrentIndex(0);
    return places;
}

// The theme's font is there before the window shows, as when qt6ct applies its settings while
// the window is made: the labels sized to their captions then end the size they are laid out at.
TEST_P(TextFits, LabelsStandAsLaidOutWhenTheThemeComesFirst) {
    std::map<std::string, QRect> laidOut;
    {
        MainWindow window(std::make_unique<QuietBanner>());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        laidOut = labelPlaces(window);
    }
    const QFont font(QStringLiteral("DejaVu Sans"), GetParam());
    QApplication::setFont(font, "QLabel");
    QApplication::setFont(font);
    MainWindow window(std::make_unique<QuietBanner>());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    const std::map<std::string, QRect> places = labelPlaces(window);
    for (const auto& [name, place] : laidOut)
        EXPECT_EQ(places.at(name), place) << name;
}

INSTANTIATE_TEST_SUITE_P(SystemPointSizes, TextFits, ::testing::Range(9, 15),
                         [](const auto& info) { return std::to_string(info.param) + "pt"; });

} // namespace
} // namespace hdb
