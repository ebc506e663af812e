// Thousands of random keys, Tabs, tab switches and pastes through the real window: the program
// must only ever report conversion errors or overflows, and must convert normally afterwards.
#include "app/error_reporter.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace hdb {
namespace {

// The standard fixes the output of mt19937 for a given seed, so a failing run can be repeated key
// for key. Changing a table's length or the order of the pick calls gives a different storm.
constexpr unsigned kSeed = 20261212;
constexpr int kKeys = 4000;

const Qt::Key kEditingKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab,  Qt::Key_Backtab,
                                Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home, Qt::Key_End,
                                Qt::Key_Return,    Qt::Key_Escape, Qt::Key_Shift};
const char* const kPastes[] = {"1e4931", "-", "..", "9999999999999999999999", " 5 ", "1e-4950",
                               "六", "0.000000000049", "6E19", "1,5", "+.", ""};

// A conversion error quotes the rejected text first, so only its ending is fixed; the overflow
// message has no variable part and is compared whole.
bool isExpectedReport(const QString& message) {
    return message.endsWith("' is not a valid floating point value.") ||
           message == "Floating point overflow.";
}

TEST(KeyStorm, OnlyConversionErrorsAndTheWindowStillConverts) {
    QStringList unexpected;
    int reports = 0;
    ErrorReporter::setPresenter([&](const QString&, const QString& message) {
        ++reports;
        if (!isExpectedReport(message))
            unexpected << message;
    });
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    std::mt19937 random(kSeed);
    // Gives 0 to n - 1. n must be above zero, which is why pages without fields are skipped below.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    PageControl* pages = window.pageControl();
    for (int i = 0; i < kKeys; ++i) {
        if (pick(40) == 0)
            pages->setCurrentIndex(pick(pages->count()));
        const std::vector<QLineEdit*>& fields = window.fieldsOfPage(pages->currentIndex());
        if (fields.empty())
            continue;
        QWidget* focused = QApplication::focusWidget();
        // A tab switch or a Tab key can leave the focus on a hidden field or outside the edit
        // boxes, so it is brought back to a random field of the current page.
        if (!qobject_cast<QLineEdit*>(focused) || !focused->isVisible())
            fields[pick(int(fields.size()))]->setFocus(Qt::TabFocusReason);
        QWidget* target = QApplication::focusWidget();
        // 0 to 4 type a character, 5 to 8 press an editing key and 9 pastes.
        const int action = pick(10);
        if (action < 5) {
            // The literal holds 17 characters before its terminator; the full stop is there twice,
            // so it comes up twice as often.
            const char typed = "0123456789..ae -+"[pick(17)];
            QTest::keyClick(target, typed);
        } else if (action < 9) {
            QTest::keyClick(target, kEditingKeys[pick(std::size(kEditingKeys))]);
        } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
            // Inserting directly sends no key events, so the text skips the typing filter and is
            // parsed on a later key release.
            edit->insert(QString::fromUtf8(kPastes[pick(std::size(kPastes))]));
        }
    }
    // The presenter refers to locals of this test and must not outlive them.
    ErrorReporter::setPresenter({});
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join('\n').toStdString();
    EXPECT_GT(reports, 0) << "the storm never reached the parser's errors";

    pages->setCurrentIndex(0);
    QLineEdit* seconds = child<QLineEdit>(&window, "edSec");
    seconds->setFocus(Qt::TabFocusReason);
    // Typing then replaces whatever the storm left in the field.
    seconds->selectAll();
    QTest::keyClicks(seconds, "60");
    EXPECT_EQ(child<QLineEdit>(&window, "edMin")->text(), "1");
    // 60 / 3600 = 0.01666..., rounded to nine decimals.
    EXPECT_EQ(child<QLineEdit>(&window, "edHour")->text(), "0.016666667");
}

} // namespace
} // namespace hdb
