// The error box and the keys that close it: the release of Enter or Escape that dismissed the
// box must not reach the field in error, or the same box would open again at once, for ever.
#include "app/main_window.h"
#include "app/page_control.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace hdb {
namespace {

constexpr int kPressurePage = 8;

// Watches for the application's modal message boxes while it lives. The first box it sees is
// closed by pressing `dismissKey` on it (the release follows later, as the user lifts the key);
// any later box is closed with its button, so that a fault fails the test instead of hanging it.
class BoxWatcher {
  public:
    explicit BoxWatcher(QKeyCombination dismissKey) : dismissKey_(dismissKey) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(5);
    }
    int boxesSeen() const { return seen_; }

  private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_)
            return;
        last_ = box;
        if (++seen_ == 1)
            QTest::keyPress(box, dismissKey_.key(), dismissKey_.keyboardModifiers());
        else
            box->button(QMessageBox::Ok)->click();
    }

    QKeyCombination dismissKey_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
    int seen_ = 0;
};

TEST(ErrorBoxKeys, TheKeyThatClosesTheBoxDoesNotOpenItAgain) {
    const QKeyCombination dismissKeys[] = {
        Qt::Key_Return,
        Qt::KeypadModifier | Qt::Key_Enter,
        Qt::Key_Escape,
    };
    for (const QKeyCombination dismiss : dismissKeys) {
        SCOPED_TRACE(QKeySequence(dismiss).toString().toStdString());
        BannerLog banner;
        MainWindow window(std::make_unique<RecordingBanner>(banner));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.pageControl()->setCurrentIndex(kPressurePage);
        auto* pascal = child<QLineEdit>(&window, "edPa");
        pascal->setFocus(Qt::TabFocusReason);
        pascal->insert("abc");

        BoxWatcher watcher(dismiss);
        QTest::keyClick(pascal, Qt::Key_End); // its release opens the box: 'abc' is no number
        EXPECT_EQ(watcher.boxesSeen(), 1);
        QTest::keyRelease(pascal, dismiss.key(), dismiss.keyboardModifiers());
        QTest::qWait(20);
        EXPECT_EQ(watcher.boxesSeen(), 1) << "the dismissing key's release recomputed";

        // A release over the same text stays silent; the next edit is parsed again.
        QTest::keyClick(pascal, Qt::Key_Home);
        EXPECT_EQ(watcher.boxesSeen(), 1);
        QTest::keyClick(pascal, Qt::Key_5);
        EXPECT_EQ(watcher.boxesSeen(), 2);
        EXPECT_EQ(pascal->text(), "5abc");
    }
}

} // namespace
} // namespace hdb
