// Helpers that let a widget test fail cleanly: a missing child or a failing check while a
// modal dialog is up fails that one test, never crashes the process or leaves it hanging.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

// GoogleTest shows a QString that fails a check as its text, not as its bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace hdb {

// The child of `parent` of type T named `name`. A missing child throws, which GoogleTest
// reports as this test's failure; a null pointer would crash every test after it.
template <class T> T* child(const QObject* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        throw std::runtime_error(
            "no child of type " + std::string(T::staticMetaObject.className()) + " named \"" +
            name.toStdString() + "\" in \"" + parent->objectName().toStdString() + "\"");
    return found;
}

// Every accessible interface below `root`, as a screen reader walks the tree: through the
// children each interface names, not through the widgets.
inline void walk(QAccessibleInterface* root,
                 const std::function<void(QAccessibleInterface*)>& visit) {
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i))
            walk(child, visit);
}

// Runs `open`, which shows a modal dialog and returns once it closes; meanwhile runs `check`
// on the dialog, then closes the dialog if the check left it open. A failing ASSERT_ in the
// check, an exception, or a dialog that never shows fails the test within seconds.
inline void whileModal(const std::function<void()>& open,
                       const std::function<void(QWidget* dialog)>& check) {
    using namespace std::chrono_literals;
    constexpr auto kPatience = 5s;
    bool checked = false;
    QTimer poll;
    poll.setInterval(10ms);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (std::chrono::steady_clock::now() > deadline) {
                poll.stop();
                ADD_FAILURE() << "no modal dialog showed within " << kPatience.count() << " s";
            }
            return;
        }
        poll.stop();
        checked = true;
        try {
            check(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "exception while the dialog was up: " << error.what();
        }
        if (!dialog || !dialog->isVisible())
            return;
        if (auto* modal = qobject_cast<QDialog*>(dialog.data()))
            modal->done(QDialog::Rejected);
        else
            dialog->close();
    });
    poll.start();
    open();
    poll.stop();
    if (!checked)
        ADD_FAILURE() << "the check never ran: no modal dialog was up while it was open";
}

} // namespace hdb
