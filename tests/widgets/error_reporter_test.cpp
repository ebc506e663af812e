// The error report: the title from the executable name, the full stop, and the real box.
#include "app/error_reporter.h"
#include "tests/widgets/widget_checks.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <stdexcept>

namespace hdb {
namespace {

// A title drops everything from the first dot, so "hengdubao.1.exe" loses both ".1" and ".exe",
// and the rest becomes lower case with a leading capital. A hyphen cuts nothing.
TEST(ErrorReporter, TitleComesFromTheExecutableName) {
    const std::pair<const char*, const char*> cases[] = {
        {"hengdubao", "Hengdubao"},
        {"HENGDUBAO.EXE", "Hengdubao"},
        {"hengdubao.1.exe", "Hengdubao"},
        {"hengdubao-replay", "Hengdubao-replay"},
        {"", ""},
    };
    for (const auto& [file, title] : cases)
        EXPECT_EQ(applicationTitleFor(QString::fromUtf8(file)), QString::fromUtf8(title)) << file;
}

TEST(ErrorReporter, AppendsAFullStopOnlyWhenMissing) {
    QString shown;
    ErrorReporter::setPresenter([&](const QString&, const QString& message) { shown = message; });
    ErrorReporter::report(QStringLiteral("Floating point overflow"));
    EXPECT_EQ(shown, "Floating point overflow.");
    ErrorReporter::report(QStringLiteral("Done."));
    EXPECT_EQ(shown, "Done.");
    // The presenter holds a reference to the local `shown`, so it must be removed before the test
    // returns.
    ErrorReporter::setPresenter({});
}

// The default presenter: a modal box with the title, an error icon, the text and OK.
TEST(ErrorReporter, ShowsAModalErrorBoxWithTitleIconTextAndOk) {
    QString caption, text;
    // These starting values differ from the expected ones, so a box that was never inspected fails
    // the checks at the end.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    bool modal = false;
    whileModal(
        [] {
            ErrorReporter::report(std::runtime_error("'..' is not a valid floating point value"));
        },
        [&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << "the modal dialog is no message box";
            // Everything is copied into locals while the box is open; the click that closes it has
            // to come last.
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            modal = box->windowModality() == Qt::ApplicationModal;
            box->button(QMessageBox::Ok)->click();
        });
    // Comparing with the reporter's own title alone would also pass if both were empty, hence the
    // literal as well.
    EXPECT_EQ(caption, ErrorReporter::applicationTitle());
    EXPECT_EQ(caption, "Hengdubao");
    // The exception's text has no full stop; the report added it.
    EXPECT_EQ(text, "'..' is not a valid floating point value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_TRUE(modal);
}

} // namespace
} // namespace hdb
