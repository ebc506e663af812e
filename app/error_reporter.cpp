// Error reporter. The presenter is swappable so that the replay driver and the tests can see
// every report without a modal loop waiting for OK.
#include "app/error_reporter.h"

#include "app/fixed_dialog.h"
#include "fields/shown_message.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSet>

namespace hdb {
namespace {

struct ReporterState {
    QString title = QStringLiteral("Hengdubao");
    ErrorReporter::Presenter presenter;
};

ReporterState& state() {
    static ReporterState reporter;
    return reporter;
}

const QKeyEvent* asFirstKeyEvent(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return nullptr;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->isAutoRepeat() ? nullptr : key;
}

// Watches the whole application while a message box is up, for the keys pressed and not yet
// released: when the box closes, those are the keys that closed it (Enter, Escape).
class HeldKeys : public QObject {
  public:
    HeldKeys() { qApp->installEventFilter(this); }
    const QSet<int>& keys() const { return held_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (const QKeyEvent* key = asFirstKeyEvent(event)) {
            if (key->type() == QEvent::KeyPress)
                held_.insert(key->key());
            else
                held_.remove(key->key());
        }
        return false;
    }

  private:
    QSet<int> held_;
};

// Swallows the one release of each key that closed a message box. That release would land in
// the widget under the box: in a field whose text is in error it would recompute and open the
// same box again, and Enter or Escape could never get the user out.
class DismissingKeyReleases : public QObject {
  public:
    explicit DismissingKeyReleases(const QSet<int>& keys) : QObject(qApp), keys_(keys) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QKeyEvent* key = asFirstKeyEvent(event);
        if (!key || !keys_.remove(key->key()))
            return false;
        if (keys_.isEmpty())
            deleteLater();
        // A fresh press of the key means its release went elsewhere: stop waiting for it.
        return key->type() == QEvent::KeyRelease;
    }

  private:
    QSet<int> keys_;
};

void showMessageBox(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    makeFixedDialog(&box);
    HeldKeys held;
    box.exec();
    if (!held.keys().isEmpty())
        new DismissingKeyReleases(held.keys());
}

} // namespace

QString applicationTitleFor(const QString& executableFileName) {
    const QString stem = executableFileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1).toUpper() + stem.mid(1).toLower();
}

void ErrorReporter::setApplicationTitle(const QString& title) {
    state().title = title;
}

QString ErrorReporter::applicationTitle() {
    return state().title;
}

void ErrorReporter::setPresenter(Presenter presenter) {
    state().presenter = std::move(presenter);
}

void ErrorReporter::report(const std::exception& error) noexcept {
    report(QString::fromUtf8(error.what()));
}

void ErrorReporter::report(const QString& message) noexcept {
    try {
        const QString text = QString::fromStdString(shownMessage(message.toStdString()));
        if (state().presenter)
            state().presenter(state().title, text);
        else
            showMessageBox(state().title, text);
    } catch (...) {
        // Reporting is the last resort: a failure here has nowhere left to go.
    }
}

} // namespace hdb
