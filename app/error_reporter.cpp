// Error reporter. The presenter is swappable so that the replay driver and the tests can see
// every report without a modal loop waiting for OK.
#include "error_reporter.h"

#include <QApplication>
#include <QMessageBox>

namespace hdb {
namespace {

// A message box shows at most this many characters of a message: a pasted megabyte quoted in a
// conversion error would otherwise make a window wider than any screen.
constexpr qsizetype kMaxShownMessage = 240;

struct ReporterState {
    QString title = QStringLiteral("Hengdubao");
    ErrorReporter::Presenter presenter;
};

ReporterState& state() {
    static ReporterState reporter;
    return reporter;
}

void showMessageBox(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

QString applicationTitleFor(const QString& executableFileName) {
    const QString stem = executableFileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1).toUpper() + stem.mid(1).toLower();
}

QString elidedInTheMiddle(const QString& message) {
    if (message.size() <= kMaxShownMessage)
        return message;
    const qsizetype half = (kMaxShownMessage - 1) / 2;
    return message.left(half) + QChar(0x2026) + message.right(half);
}

QString withFullStop(const QString& message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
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
        const QString text = elidedInTheMiddle(withFullStop(message));
        if (state().presenter)
            state().presenter(state().title, text);
        else
            showMessageBox(state().title, text);
    } catch (...) {
        // Reporting is the last resort: a failure here has nowhere left to go.
    }
}

} // namespace hdb
