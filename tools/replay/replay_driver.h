// The replay driver: runs the real main window offscreen and carries out one text command
// per line (tab, focus, click, type, key, paste, paste-times, get, cursor, dump, date, reset,
// screenshot, about, find, choose).
#pragma once

#include <QString>
#include <QTextStream>

#include <memory>

class QDialog;
class QLineEdit;
class QWidget;

namespace hdb {

class MainWindow;

class ReplayDriver {
  public:
    ReplayDriver(QTextStream& out, QTextStream& err);
    ~ReplayDriver();

    // Runs one line; blank lines and lines starting with '#' are skipped.
    void run(const QString& line);
    // 2 once any command or name was unknown, 0 otherwise.
    int exitStatus() const { return failed_ ? 2 : 0; }

  private:
    void reset();
    void settle();
    void complain(const QString& message);
    QLineEdit* fieldNamed(const QString& name);
    QLineEdit* visibleFieldNamed(const QString& name);
    void focusField(QLineEdit* field);
    void sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers);

    void tab(const QString& argument);
    void focus(const QString& name);
    void click(const QString& name);
    void type(const QString& name, const QString& text);
    void key(const QString& name, const QString& keyName);
    void paste(const QString& name, const QString& text);
    void pasteTimes(const QString& name, const QString& countAndText);
    void get(const QString& name);
    void cursor(const QString& name);
    void dump(const QString& argument);
    void date(const QString& name, const QString& isoDate);
    void screenshot(const QString& file);
    void about();
    void find(const QString& text);
    void choose(const QString& argument);

    QTextStream& out_;
    QTextStream& err_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QDialog> about_; // open while the About button's dialog is shown
    bool failed_ = false;
};

} // namespace hdb
