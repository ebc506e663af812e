// The About dialog: Enter closes it, Escape does not, the picture reveals the memo, and each
// click of the About button makes a new dialog that is gone when it closes.
#include "app/about_dialog.h"
#include "app/main_window.h"
#include "app/table_widgets.h"
#include "pages/about_table.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace hdb {
namespace {

QWidget* memoOf(QWidget* dialog) {
    return child<QPlainTextEdit>(dialog, "Memo1");
}
QWidget* pictureOf(QWidget* dialog) {
    return child<QLabel>(dialog, "ProgramIcon");
}

TEST(AboutDialog, ShowsItsTextsAndStartsWithTheMemoHidden) {
    AboutDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "关于本软件...");
    EXPECT_EQ(dialog.size(), QSize(404, 289));
    EXPECT_EQ(child<QLabel>(&dialog, "ProductName")->text(), "产品名称: 衡度宝");
    EXPECT_EQ(child<QLabel>(&dialog, "Version")->text(), "版本:     0.81β");
    EXPECT_EQ(pictureOf(&dialog)->toolTip(), "我是帅哥，请DoubleClick me!");
    EXPECT_EQ(pictureOf(&dialog)->size(), QSize(56, 73));
    auto* close = child<QPushButton>(&dialog, "OKButton");
    EXPECT_EQ(close->text(), "关闭");
    EXPECT_TRUE(close->isDefault());
    EXPECT_FALSE(memoOf(&dialog)->isVisible());
}

// A screen reader reads every line once, as plain text, and finds nothing it could focus or
// read as a text box without a name: not even the memo while it is hidden.
TEST(AboutDialog, EveryLineIsReadOnceAndNothingFocusableIsUnnamed) {
    AboutDialog dialog;
    dialog.show();
    QStringList read;
    walk(QAccessible::queryAccessibleInterface(&dialog), [&](QAccessibleInterface* iface) {
        const QString name = iface->text(QAccessible::Name);
        if (iface->state().focusable || iface->role() == QAccessible::EditableText) {
            EXPECT_FALSE(name.isEmpty()) << "role " << int(iface->role());
        }
        if (iface->role() == QAccessible::StaticText)
            read << name;
    });
    const pages::AboutTable& table = pages::aboutTable();
    QStringList lines{QString::fromUtf8(table.notice.data(), table.notice.size()),
                      QString::fromUtf8(table.comments.data(), table.comments.size())};
    for (const pages::AboutLine& line : table.lines)
        lines << QString::fromUtf8(line.text.data(), line.text.size());
    for (const QString& line : lines)
        EXPECT_EQ(read.count(line), 1)
            << line.toStdString() << " in " << read.join('|').toStdString();
    EXPECT_EQ(read.size(), lines.size()) << read.join('|').toStdString();
}

// A screen reader reads a dialog's loose labels only when they hold three words counted by
// spaces, so the dialog's description holds every line, top to bottom; each line is a label for
// the dialog, which keeps it from being read a second time on its own, and the dialog keeps its
// title for its name.
TEST(AboutDialog, ItsDescriptionHoldsEveryLineInReadingOrderAndEachLineLabelsIt) {
    AboutDialog dialog;
    dialog.show();
    const pages::AboutTable& table = pages::aboutTable();
    const std::vector<std::string_view> readingOrder{
        table.lines[0].text, // product name
        table.lines[1].text, // version
        table.lines[2].text, // dedication
        table.notice,        // two wrapped lines
        table.comments,      // what it does
        table.lines[3].text, // author
    };
    QStringList expected;
    for (std::string_view line : readingOrder)
        expected << qstring(line);
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_EQ(about->text(QAccessible::Description).split(u'\n'), expected);
    EXPECT_EQ(about->text(QAccessible::Name), qstring(table.title));
    EXPECT_TRUE(about->relations(QAccessible::Label).isEmpty());

    int lines = 0;
    walk(about, [&](QAccessibleInterface* iface) {
        if (iface->role() != QAccessible::StaticText)
            return;
        ++lines;
        const auto labelled = iface->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1) << iface->text(QAccessible::Name).toStdString();
        EXPECT_EQ(labelled[0].first->object(), &dialog);
    });
    EXPECT_EQ(lines, expected.size());
}

TEST(AboutDialog, EscapeLeavesItOpenEnterClosesIt) {
    AboutDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(AboutDialog, DoubleClickOnThePictureShowsTheMemoAndItStaysShown) {
    AboutDialog dialog;
    dialog.show();
    QTest::mouseDClick(pictureOf(&dialog), Qt::LeftButton);
    EXPECT_TRUE(memoOf(&dialog)->isVisible());
    QTest::mouseDClick(pictureOf(&dialog), Qt::LeftButton);
    EXPECT_TRUE(memoOf(&dialog)->isVisible());
}

// Each click opens a new modal dialog; it is destroyed once closed, so the memo revealed in one
// opening is hidden again in the next.
TEST(AboutDialog, EveryClickOfTheAboutButtonMakesAFreshDialog) {
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    window.show();
    auto* about = child<QToolButton>(&window, "SpeedButton7");
    const auto clickAbout = [about] { about->click(); };

    QPointer<QWidget> first;
    whileModal(clickAbout, [&](QWidget* dialog) {
        first = dialog;
        ASSERT_EQ(dialog->objectName(), "AboutBox");
        QTest::mouseDClick(pictureOf(dialog), Qt::LeftButton);
        child<QPushButton>(dialog, "OKButton")->click();
    });
    EXPECT_TRUE(first.isNull()) << "the first dialog outlived its click";

    bool memoShown = true;
    QPointer<QWidget> second;
    whileModal(clickAbout, [&](QWidget* dialog) {
        second = dialog;
        ASSERT_EQ(dialog->objectName(), "AboutBox");
        memoShown = memoOf(dialog)->isVisible();
        dialog->close(); // the title bar's close box
    });
    EXPECT_FALSE(memoShown);
    EXPECT_TRUE(second.isNull());
}

} // namespace
} // namespace hdb
