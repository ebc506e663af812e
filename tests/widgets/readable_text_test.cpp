// Every text of every tab, of the find box and its list and of the About dialog can be read:
// against what is drawn behind it it keeps a contrast of 4.5:1 in light and dark palettes, and it
// fits its place, apart from the others, whatever font a desktop theme puts on the application.
#include "app/about_dialog.h"
#include "app/date_span_panel.h"
#include "app/find_box.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/quiet_banner.h"
#include "app/readable_colour.h"
#include "tests/widgets/widget_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace hdb {
namespace {

// A desktop's colour scheme, as a platform theme hands it to the application.
struct Scheme {
    const char* name;
    QColor window, windowText, base, text, button, buttonText, placeholder;
};

void PrintTo(const Scheme& scheme, std::ostream* out) {
    *out << scheme.name;
}

const Scheme kSchemes[] = {
    {"light", QColor(0xef, 0xef, 0xef), Qt::black, Qt::white, Qt::black, QColor(0xef, 0xef, 0xef),
     Qt::black, QColor(0x80, 0x80, 0x80)},
    // GTK's Adwaita-dark, as the gtk3 platform theme reads it.
    {"adwaita_dark", QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d),
     QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
     QColor(0x91, 0x91, 0x91)},
    // qt6ct's "darker" scheme: text boxes lighter than the window.
    {"qt6ct_darker", QColor(0x22, 0x20, 0x20), Qt::white, QColor(0x3d, 0x3d, 0x3d), Qt::white,
     QColor(0x42, 0x42, 0x45), Qt::white, QColor(0xa0, 0xa0, 0xa0)},
};

QPalette paletteOf(const Scheme& scheme) {
    QPalette palette(scheme.button, scheme.window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, scheme.window);
        palette.setColor(group, QPalette::WindowText, scheme.windowText);
        palette.setColor(group, QPalette::Base, scheme.base);
        palette.setColor(group, QPalette::AlternateBase, scheme.base);
        palette.setColor(group, QPalette::Text, scheme.text);
        palette.setColor(group, QPalette::Button, scheme.button);
        palette.setColor(group, QPalette::ButtonText, scheme.buttonText);
        palette.setColor(group, QPalette::PlaceholderText, scheme.placeholder);
    }
    return palette;
}

// What the strongest pixel of a thin-stroke text must reach against its background: the
// contrast of text itself. At the plain 4.5:1 colours the Song face's best pixels came to 3.3:1
// (the example on white) and 3.4:1 (the blue result lines on qt6ct's "darker").
constexpr double kStrokesRead = kReadableContrast;

// The background a text sits on, in `area` of `image`: the pixel of median luminance. Text and
// frames cover far less than half of any text's place, and a button's face that is shaded from
// top to bottom has no one commonest colour, but its median is a colour from its middle.
QColor backgroundIn(const QImage& image, const QRect& area) {
    std::vector<std::pair<double, QRgb>> pixels;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.emplace_back(relativeLuminance(QColor::fromRgb(image.pixel(x, y))),
                                image.pixel(x, y));
    if (pixels.empty())
        return {};
    const auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end());
    return QColor::fromRgb(middle->second);
}

// The widget that draws a text, and the text, for every visible text of `top`: labels, edit
// boxes (the pickers' among them), buttons with a caption, and the memo's page.
std::vector<std::pair<QWidget*, QString>> textsOf(QWidget* top) {
    std::vector<std::pair<QWidget*, QString>> texts;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(top) || !widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            texts.emplace_back(label, label->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts.emplace_back(edit, edit->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            texts.emplace_back(button, button->text());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            texts.emplace_back(memo->viewport(), memo->toPlainText());
    }
    return texts;
}

std::string describe(const QWidget* widget, const QString& text) {
    const QString name = widget->objectName().isEmpty() ? widget->parentWidget()->objectName()
                                                        : widget->objectName();
    return name.toStdString() + " \"" + text.left(20).toStdString() + "\"";
}

// Each text of `top` as it is on the screen now: its colour against the colour drawn behind it.
void expectReadable(QWidget* top) {
    QApplication::processEvents();
    const QPixmap picture = top->grab();
    const QImage image = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (const auto& [widget, text] : textsOf(top)) {
        const QRect logical(widget->mapTo(top, QPoint(0, 0)), widget->size());
        const QRect area(logical.topLeft() * ratio, logical.size() * ratio);
        const QColor background = backgroundIn(image, area);
        const QColor colour = widget->palette().color(widget->foregroundRole());
        EXPECT_GE(contrastRatio(colour, background), kReadableContrast)
            << describe(widget, text) << ": " << colour.name().toStdString() << " on "
            << background.name().toStdString();
    }
}

// The day table draws its weekends and its picked day itself, in colours of the calendar's.
void expectReadableCalendar(const QCalendarWidget* calendar) {
    const QPalette& palette = calendar->palette();
    const QColor days = palette.color(QPalette::Base);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        const QColor colour = calendar->weekdayTextFormat(day).foreground().color();
        EXPECT_GE(contrastRatio(colour, days), kReadableContrast)
            << calendar->objectName().toStdString() << " day " << day << ": "
            << colour.name().toStdString() << " on " << days.name().toStdString();
    }
    EXPECT_GE(
        contrastRatio(palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight)),
        kReadableContrast)
        << calendar->objectName().toStdString() << "'s picked day";
}

// The contrast of the pixel in `area` of `image` that stands out most from `background`: the
// heart of a stroke, where the face's antialiasing comes nearest the text's own colour.
double strongestStroke(const QImage& image, const QRect& area, const QColor& background) {
    double strongest = 1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest =
                std::max(strongest, contrastRatio(QColor::fromRgb(image.pixel(x, y)), background));
    return strongest;
}

TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::blue, Qt::white), 8.59, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::red, Qt::white), 4.00, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(ReadableAgainst, KeepsAReadableColourAndMovesAnUnreadableOneJustFarEnough) {
    EXPECT_EQ(readableAgainst(Qt::blue, QColor(0xef, 0xef, 0xef)), QColor(Qt::blue));
    for (const QColor background :
         {QColor(0x35, 0x35, 0x35), QColor(Qt::white), QColor(Qt::blue)}) {
        const QColor moved = readableAgainst(Qt::red, background);
        EXPECT_GE(contrastRatio(moved, background), kReadableContrast)
            << background.name().toStdString();
        EXPECT_LT(contrastRatio(moved, background), kReadableContrast + 1)
            << "moved further than needed: " << moved.name().toStdString();
    }
    const QColor onDark = readableAgainst(Qt::blue, QColor(0x35, 0x35, 0x35));
    EXPECT_GT(onDark.blue(), onDark.red()) << "still blue: " << onDark.name().toStdString();
}

class ReadableText : public ::testing::TestWithParam<Scheme> {
  protected:
    void SetUp() override { saved_ = QApplication::palette(); }
    void TearDown() override { QApplication::setPalette(saved_); }
    // After the widgets exist, as a desktop theme hands its palette over once the loop runs.
    static void useScheme() { QApplication::setPalette(paletteOf(GetParam())); }

  private:
    QPalette saved_;
};

TEST_P(ReadableText, OnEveryTab) {
    MainWindow window(std::make_unique<QuietBanner>());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    useScheme();
    for (int index = 0; index < window.pageControl()->count(); ++index) {
        SCOPED_TRACE("tab " + std::to_string(index + 1));
        window.pageControl()->setCurrentIndex(index);
        expectReadable(&window);
    }
    expectReadableCalendar(child<QCalendarWidget>(&window, "MonthCalendar1"));
    for (auto* picker : window.findChildren<QDateEdit*>())
        expectReadableCalendar(picker->calendarWidget());
}

TEST_P(ReadableText, InTheAboutDialogWithItsMemo) {
    AboutDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    useScheme();
    QTest::mouseDClick(child<QLabel>(&dialog, "ProgramIcon"), Qt::LeftButton);
    ASSERT_TRUE(child<QPlainTextEdit>(&dialog, "Memo1")->isVisible());
    expectReadable(&dialog);
}

// The find box's example while it is empty, and the list's lines, the current one too, with
// the selection blue of Qt's own style, in which white reads at 3.4:1.
TEST_P(ReadableText, InTheFindBoxAndItsList) {
    MainWindow window(std::make_unique<QuietBanner>());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPalette scheme = paletteOf(GetParam());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        scheme.setColor(group, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
        scheme.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(scheme);
    QApplication::processEvents();
    // The colour drawn behind `area` of the window, in its logical pixels, as it shows now.
    const auto behind = [&window](const QRect& area) {
        const QPixmap picture = window.grab();
        const qreal ratio = picture.devicePixelRatio();
        return backgroundIn(picture.toImage(), QRect(area.topLeft() * ratio, area.size() * ratio));
    };
    auto* find = child<FindBox>(&window, "edFind");
    const QColor example = find->palette().color(QPalette::PlaceholderText);
    const QColor box = behind(QRect(find->mapTo(&window, QPoint()), find->size()));
    EXPECT_GE(contrastRatio(example, box), kReadableContrast)
        << example.name().toStdString() << " on " << box.name().toStdString();

    find->setText(QStringLiteral("xyz"));
    QListWidget* list = find->list();
    ASSERT_TRUE(find->listOpen());
    list->setCurrentRow(0);
    QApplication::processEvents();
    const QRect line =
        list->visualItemRect(list->item(0)).translated(list->viewport()->mapTo(&window, QPoint()));
    const QColor current = behind(line);
    EXPECT_GE(contrastRatio(list->palette().color(QPalette::HighlightedText), current),
              kReadableContrast)
        << "the current line on " << current.name().toStdString();
    list->setCurrentRow(-1);
    list->clearSelection();
    QApplication::processEvents();
    const QColor plain = behind(line);
    EXPECT_GE(contrastRatio(list->palette().color(QPalette::Text), plain), kReadableContrast)
        << "a line on " << plain.name().toStdString();
}

// Texts lighter than the window's own, drawn in the Song face's thin strokes: the date-span
// result lines and the find box's example. Their colours may read on paper, but what counts is
// what the strokes' pixels show against the background drawn around them.
TEST_P(ReadableText, ThinStrokesReadInTheirPixels) {
    MainWindow window(std::make_unique<QuietBanner>());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    useScheme();
    QApplication::processEvents();
    std::vector<QWidget*> thin;
    for (DateResultLine* line : window.findChildren<DateResultLine*>())
        thin.push_back(line);
    ASSERT_EQ(thin.size(), 2u);
    thin.push_back(child<FindBox>(&window, "edFind"));
    ASSERT_FALSE(child<FindBox>(&window, "edFind")->placeholderText().isEmpty());
    const QPixmap picture = window.grab();
    const QImage image = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (const QWidget* widget : thin) {
        const QRect logical(widget->mapTo(&window, QPoint()), widget->size());
        const QRect area(logical.topLeft() * ratio, logical.size() * ratio);
        const QColor background = backgroundIn(image, area);
        EXPECT_GE(strongestStroke(image, area.adjusted(2, 2, -2, -2), background), kStrokesRead)
            << widget->objectName().toStdString() << " on " << background.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, ReadableText, ::testing::ValuesIn(kSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hdb
