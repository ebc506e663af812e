// How the boxes write their values, chosen through the real fields' menu: classic by default,
// exact with nine decimals or with significant digits, kept over a restart, and followed by the
// find list, which then says no classic digits beside its answers.
#include "app/error_reporter.h"
#include "app/find_box.h"
#include "app/main_window.h"
#include "app/spoken_number.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace hdb {
namespace {

class BoxWriting : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        ErrorReporter::setPresenter([this](const QString& caption, const QString& message) {
            reports << caption + ": " + message;
        });
    }
    void TearDown() override {
        window.reset();
        ErrorReporter::setPresenter({});
        EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    }
    // A window that keeps its settings in the test's own file, as at a new start.
    MainWindow& restart(QLocale locale = QLocale(QLocale::Chinese, QLocale::China)) {
        window.reset();
        MainWindow::Options options;
        options.locale = [locale] { return locale; };
        options.openSettings = [this] {
            return std::make_unique<QSettings>(directory.filePath("hengdubao.conf"),
                                               QSettings::IniFormat);
        };
        window = std::make_unique<MainWindow>(std::make_unique<RecordingBanner>(banner), options);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(window.get(), name); }
    QString text(const char* name) const { return field(name)->text(); }
    // Typed key by key into the field, each key released as a user's is.
    void type(const char* name, const QString& typed) {
        QLineEdit* edit = field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }
    // The fields' menu, opened by a right click in `name`: the path of texts picks a choice.
    void choose(const char* name, const QStringList& path) {
        QLineEdit* edit = field(name);
        const QPoint inside = edit->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, edit->mapToGlobal(inside));
        QApplication::sendEvent(edit, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        QAction* picked = nullptr;
        for (const QString& step : path) {
            picked = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == step)
                    picked = action;
            ASSERT_NE(picked, nullptr) << "no " << step.toStdString();
            if (picked->menu())
                menu = picked->menu();
        }
        picked->trigger();
        QApplication::activePopupWidget()->close();
    }
    QString firstFound(const QString& query) {
        auto* find = child<FindBox>(window.get(), "edFind");
        find->setFocus();
        find->clear();
        find->setText(query);
        return find->list()->count() ? find->list()->item(0)->text() : QString();
    }

    QTemporaryDir directory;
    BannerLog banner;
    QStringList reports;
    std::unique_ptr<MainWindow> window;
};

TEST_F(BoxWriting, ClassicExactOrSignificantDigitsKeptOverARestart) {
    restart();
    type("edRul", "5.3");
    EXPECT_EQ(text("edCun"), "53.00000001"); // classic: from the hub's nine decimals
    EXPECT_EQ(text("edFeet"), "5.796433334");
    EXPECT_EQ(firstFound("1 lb in g"), "1 lb = 453.59237 克（经典：453.514739229）");

    choose("edM", {"数字", "精确：九位小数"});
    // the page rewritten at once from the box typed into, at the units' true sizes
    EXPECT_EQ(text("edRul"), "5.3");
    EXPECT_EQ(text("edCun"), "53");
    EXPECT_EQ(text("edFeet"), "5.796150481");
    EXPECT_EQ(text("edM"), "1.766666667");
    EXPECT_EQ(firstFound("1 lb in g"), "1 lb = 453.59237 克（质量）");

    restart();
    type("EdKm", "0.000000000001");
    EXPECT_EQ(text("edMM"), "0.000001");
    EXPECT_EQ(text("edInch"), "3.937007874E-8");
    type("edMM", "0.0000001");
    EXPECT_EQ(text("edM"), "1E-10"); // a value that is not zero never shows 0
    EXPECT_EQ(text("edMile"), "6.213711922E-14");

    choose("edMile", {"数字", "精确：有效数字", "6 位"});
    EXPECT_EQ(text("edM"), "1E-10");
    EXPECT_EQ(text("edFeet"), "3.28084E-10");
    restart();
    type("edMile", "1");
    EXPECT_EQ(text("edM"), "1609.34");
    EXPECT_EQ(text("edFeet"), "5280");

    choose("edMile", {"数字", "经典"});
    EXPECT_EQ(text("edM"), "1609");
    restart();
    type("edMile", "1");
    EXPECT_EQ(text("edFeet"), "5279.129");
}

// A value with an exponent is heard as a power of ten, in a box and in the find list.
TEST(SpokenNumber, ExponentsInWords) {
    const std::pair<QString, QString> cases[] = {
        {"1E-15", "1乘10的负15次方"},
        {"-1.602176634E-19 焦", "-1.602176634乘10的负19次方 焦"},
        {"6,5E20", "6,5乘10的20次方"},
        {"1 fm = 1E-15 米（经典：0）", "1 fm = 1乘10的负15次方 米（经典：0）"},
        {"1.5 E", "1.5 E"},
        {"英尺E1", "英尺E1"}, // no digit before the E: no number
        {"453.59237", "453.59237"},
    };
    for (const auto& [text, spoken] : cases) {
        EXPECT_EQ(spokenExponents(text), spoken) << text.toStdString();
        EXPECT_EQ(holdsExponent(text), text != spoken) << text.toStdString();
    }
}

TEST_F(BoxWriting, ExponentsAreSaidInWords) {
    restart();
    choose("edM", {"数字", "精确：九位小数"});
    type("edMM", "0.0000001");
    QAccessibleInterface* metres = QAccessible::queryAccessibleInterface(field("edM"));
    ASSERT_NE(metres, nullptr);
    EXPECT_EQ(metres->text(QAccessible::Value), "1E-10");
    EXPECT_EQ(metres->text(QAccessible::Description), "1乘10的负10次方，长度");
    firstFound("1 fm to m");
    auto* find = child<FindBox>(window.get(), "edFind");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(find->list());
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1 fm = 1乘10的负15次方 米（长度）");
}

// In a decimal-comma locale the exact boxes write the locale's separator.
TEST_F(BoxWriting, ExactBoxesWriteTheLocalesSeparator) {
    restart(QLocale(QLocale::German, QLocale::Germany));
    choose("edM", {"数字", "精确：九位小数"});
    type("edRul", "5,3");
    EXPECT_EQ(text("edM"), "1,766666667");
    EXPECT_EQ(text("edInch"), "69,553805774");
}

} // namespace
} // namespace hdb
