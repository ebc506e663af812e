// Replay driver. Keys travel the way a keyboard's do: through the window system interface to
// the focus widget, so the key filter, focus handling and key-release recompute all run.
#include "tools/replay/replay_driver.h"

#include "app/about_dialog.h"
#include "app/error_reporter.h"
#include "app/find_box.h"
#include "app/main_window.h"
#include "app/number_field.h"
#include "app/page_control.h"
#include "app/quiet_banner.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include <map>

namespace hdb {
namespace {

struct NamedKey {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
};

const std::map<QString, NamedKey>& namedKeys() {
    static const std::map<QString, NamedKey> keys{
        {"Backspace", {Qt::Key_Backspace, "\b", Qt::NoModifier}},
        {"Delete", {Qt::Key_Delete, "\x7f", Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, "\t", Qt::NoModifier}},
        {"Backtab", {Qt::Key_Backtab, "", Qt::ShiftModifier}},
        {"Left", {Qt::Key_Left, "", Qt::NoModifier}},
        {"Right", {Qt::Key_Right, "", Qt::NoModifier}},
        {"Home", {Qt::Key_Home, "", Qt::NoModifier}},
        {"End", {Qt::Key_End, "", Qt::NoModifier}},
        {"Return", {Qt::Key_Return, "\r", Qt::NoModifier}},
        {"Escape", {Qt::Key_Escape, "\x1b", Qt::NoModifier}},
        {"Shift", {Qt::Key_Shift, "", Qt::NoModifier}},
        {"Control", {Qt::Key_Control, "", Qt::NoModifier}},
        {"Alt", {Qt::Key_Alt, "", Qt::NoModifier}},
        {"F1", {Qt::Key_F1, "", Qt::NoModifier}},
    };
    return keys;
}

// The key code a keyboard reports for a typed character: Qt's codes for Latin-1 printable
// characters are their upper-case code points.
int keyForCharacter(char32_t c) {
    if (c >= U' ' && c < 0x7f)
        return int(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
    return Qt::Key_unknown;
}

// "NAME REST": REST is everything after the one blank that follows NAME.
std::pair<QString, QString> splitFirst(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {text, QString()};
    return {text.left(blank), text.mid(blank + 1)};
}

} // namespace

ReplayDriver::ReplayDriver(QTextStream& out, QTextStream& err) : out_(out), err_(err) {
    ErrorReporter::setPresenter([this](const QString& caption, const QString& message) {
        out_ << "error: " << caption << ": " << message << '\n';
        out_.flush();
    });
    reset();
}

ReplayDriver::~ReplayDriver() {
    ErrorReporter::setPresenter({});
}

void ReplayDriver::reset() {
    about_.reset();
    window_.reset();
    MainWindow::Options options;
    // The About button's dialog opens without a modal loop of its own, so that the commands
    // that follow can draw it while it is open.
    options.showAbout = [this](QWidget* owner) {
        about_ = std::make_unique<AboutDialog>(owner);
        about_->open();
    };
    options.locale = [] { return QLocale(QLocale::Chinese, QLocale::China); };
    window_ = std::make_unique<MainWindow>(std::make_unique<QuietBanner>(), options);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get()))
        complain(QStringLiteral("the main window did not become active"));
    settle();
}

void ReplayDriver::settle() {
    QApplication::processEvents();
}

void ReplayDriver::complain(const QString& message) {
    err_ << message << '\n';
    err_.flush();
    failed_ = true;
}

void ReplayDriver::run(const QString& line) {
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    const auto [command, rest] = splitFirst(line);
    if (command == "tab")
        tab(rest);
    else if (command == "focus")
        focus(rest);
    else if (command == "click")
        click(rest);
    else if (command == "type" || command == "paste") {
        const auto [name, text] = splitFirst(rest);
        command == "type" ? type(name, text) : paste(name, text);
    } else if (command == "paste-times") {
        const auto [name, countAndText] = splitFirst(rest);
        pasteTimes(name, countAndText);
    } else if (command == "key") {
        const auto [name, keyName] = splitFirst(rest);
        key(name, keyName);
    } else if (command == "get")
        get(rest);
    else if (command == "cursor")
        cursor(rest);
    else if (command == "dump")
        dump(rest);
    else if (command == "date") {
        const auto [name, isoDate] = splitFirst(rest);
        date(name, isoDate);
    } else if (command == "reset" && rest.isEmpty())
        reset();
    else if (command == "screenshot" && !rest.isEmpty())
        screenshot(rest);
    else if (command == "about" && rest.isEmpty())
        about();
    else if (command == "find")
        find(rest);
    else if (command == "choose")
        choose(rest);
    else
        complain(QStringLiteral("unknown command: ") + line);
    settle();
}

QLineEdit* ReplayDriver::fieldNamed(const QString& name) {
    for (int page = 0; page < window_->pageControl()->count(); ++page)
        for (QLineEdit* field : window_->fieldsOfPage(page))
            if (field->objectName() == name)
                return field;
    complain(QStringLiteral("unknown field: ") + name);
    return nullptr;
}

// Keys and clicks reach only what the user can see: a field on another tab is an error of
// the script, not something to type into blindly.
QLineEdit* ReplayDriver::visibleFieldNamed(const QString& name) {
    QLineEdit* field = fieldNamed(name);
    if (field && !field->isVisible()) {
        complain(QStringLiteral("field %1 is not on the current tab").arg(name));
        return nullptr;
    }
    return field;
}

// As Tab gives it: the whole text selected, the caret at its start.
void ReplayDriver::focusField(QLineEdit* field) {
    field->setFocus(Qt::TabFocusReason);
    if (auto* number = qobject_cast<NumberField*>(field))
        number->selectAllFromStart(); // when it had the focus already
}

void ReplayDriver::sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWindow* window = window_->windowHandle();
    QTest::sendKeyEvent(QTest::Press, window, Qt::Key(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, window, Qt::Key(key), text, modifiers);
}

void ReplayDriver::tab(const QString& argument) {
    bool ok = false;
    const int number = argument.toInt(&ok);
    PageControl* pages = window_->pageControl();
    if (!ok || number < 1 || number > pages->count())
        return complain(QStringLiteral("unknown tab: ") + argument);
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(number - 1).center());
}

void ReplayDriver::focus(const QString& name) {
    if (QLineEdit* field = visibleFieldNamed(name))
        focusField(field);
}

void ReplayDriver::click(const QString& name) {
    if (QLineEdit* field = visibleFieldNamed(name)) {
        field->setFocus(Qt::MouseFocusReason);
        field->end(false);
    }
}

void ReplayDriver::type(const QString& name, const QString& text) {
    QLineEdit* field = visibleFieldNamed(name);
    if (!field)
        return;
    if (QApplication::focusWidget() != field)
        focusField(field);
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        sendKey(keyForCharacter(c), character, Qt::NoModifier);
    }
}

void ReplayDriver::key(const QString& name, const QString& keyName) {
    const auto named = namedKeys().find(keyName);
    if (named == namedKeys().end())
        return complain(QStringLiteral("unknown key: ") + keyName);
    QLineEdit* field = visibleFieldNamed(name);
    if (!field)
        return;
    if (QApplication::focusWidget() != field)
        focusField(field);
    sendKey(named->second.key, QString::fromLatin1(named->second.text), named->second.modifiers);
}

// As the context menu's Paste: inserted unfiltered at the caret, which changes the text without
// a key, so the group recomputes at once.
void ReplayDriver::paste(const QString& name, const QString& text) {
    if (QLineEdit* field = visibleFieldNamed(name))
        field->insert(text);
}

// "paste-times NAME COUNT TEXT": one paste of TEXT repeated COUNT times, for very long texts.
void ReplayDriver::pasteTimes(const QString& name, const QString& countAndText) {
    const auto [countText, text] = splitFirst(countAndText);
    bool ok = false;
    const int count = countText.toInt(&ok);
    if (!ok || count < 0)
        return complain(QStringLiteral("not a count: ") + countText);
    paste(name, text.repeated(count));
}

void ReplayDriver::get(const QString& name) {
    const QWidget* widget = window_->findChild<QWidget*>(name);
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        out_ << name << '=' << field->text() << '\n';
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        out_ << name << '=' << label->text() << '\n';
    else
        complain(QStringLiteral("unknown name: ") + name);
}

// "cursor NAME": the caret position of a field, which decides what part of a long text shows.
void ReplayDriver::cursor(const QString& name) {
    if (const QLineEdit* field = fieldNamed(name))
        out_ << name << ".cursor=" << field->cursorPosition() << '\n';
}

void ReplayDriver::dump(const QString& argument) {
    const int current = window_->pageControl()->currentIndex();
    const bool all = argument == "all";
    if (!all && !argument.isEmpty())
        return complain(QStringLiteral("unknown command: dump ") + argument);
    for (int page = 0; page < window_->pageControl()->count(); ++page) {
        if (!all && page != current)
            continue;
        for (const QLineEdit* field : window_->fieldsOfPage(page))
            out_ << field->objectName() << '=' << field->text() << '\n';
    }
}

void ReplayDriver::date(const QString& name, const QString& isoDate) {
    auto* picker = window_->findChild<QDateTimeEdit*>(name);
    if (!picker)
        return complain(QStringLiteral("unknown date picker: ") + name);
    const QDate picked = QDate::fromString(isoDate, Qt::ISODate);
    if (!picked.isValid())
        return complain(QStringLiteral("not a date: ") + isoDate);
    picker->setDateTime(QDateTime(picked, picker->time()));
}

// The About dialog while it is open, else the main window.
void ReplayDriver::screenshot(const QString& file) {
    QWidget* shown = about_ && about_->isVisible() ? static_cast<QWidget*>(about_.get())
                                                   : static_cast<QWidget*>(window_.get());
    if (!shown->grab().save(file, "PNG"))
        complain(QStringLiteral("could not write ") + file);
}

// "about": a click on the About button; the dialog stays open until `reset`.
void ReplayDriver::about() {
    auto* button = window_->findChild<QToolButton*>(QStringLiteral("SpeedButton7"));
    QTest::mouseClick(button, Qt::LeftButton);
}

// "find TEXT": Ctrl+F, then TEXT in place of the box's text as one edit; prints the list's
// lines as they show, "find N: LINE" from 1.
void ReplayDriver::find(const QString& text) {
    sendKey(Qt::Key_F, QString(QChar(6)), Qt::ControlModifier);
    FindBox* box = window_->findBox();
    if (QApplication::focusWidget() != box)
        return complain(QStringLiteral("the find box did not take the focus"));
    box->selectAll();
    box->insert(text);
    settle();
    const QListWidget* list = box->list();
    if (!box->listOpen())
        return;
    for (int row = 0; row < list->count(); ++row)
        out_ << "find " << row + 1 << ": " << list->item(row)->text() << '\n';
}

// "choose N": answer N of the open list made current and Enter pressed on it.
void ReplayDriver::choose(const QString& argument) {
    FindBox* box = window_->findBox();
    bool ok = false;
    const int number = argument.toInt(&ok);
    if (!ok || !box->listOpen() || number < 1 || number > box->list()->count())
        return complain(QStringLiteral("unknown answer: ") + argument);
    if (QApplication::focusWidget() != box)
        return complain(QStringLiteral("the find box does not have the focus"));
    box->list()->setCurrentRow(number - 1);
    sendKey(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
}

} // namespace hdb
