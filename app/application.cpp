// Application set-up. Hints show after half a second, as on the desktop the program was
// designed for; Qt's own default is 700 ms. The window's font is the program's own: its pages
// are laid out in pixels for it.
#include "app/application.h"

#include "app/error_reporter.h"
#include "app/song_font.h"
#include "app/toolkit_translations.h"

#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QProxyStyle>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

#include <exception>

// The pictures live in a static library: referencing the initialiser links them in.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace hdb {
namespace {

constexpr int kHintDelayMs = 500;

class HintTimingStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kHintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

} // namespace

void hideOffscreenChatter() {
    qInstallMessageHandler(dropPlatformChatter);
}

Application::Application(int& argc, char** argv, const QString& programName)
    : QApplication(argc, argv) {
    initResources();
    ErrorReporter::setApplicationTitle(applicationTitleFor(programName));
    keepWindowFont();
    setStyle(new HintTimingStyle);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) // the larger ones are for the desktop's icon theme
        icon.addFile(QStringLiteral(":/icons/hengdubao-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    if (std::unique_ptr<QTranslator> translator = toolkitTranslator(QLocale::system())) {
        translator->setParent(this);
        installTranslator(translator.release());
    }
}

// A desktop's platform theme (qt6ct's, for one) sets its own font on the application once the
// event loop runs, and again when the user changes it, and gives labels, tool buttons and item
// views fonts of their own. In a face or size other than the one the pages are laid out for,
// values and dates would be cut short and the About dialog's lines would run into each other;
// the window's font comes back at once, for every widget. Text grows with the screen's scale
// (QT_SCALE_FACTOR), which grows the layout with it.
void Application::keepWindowFont() {
    const QFont windowFont = songFont(kWindowFontPixels);
    setFont(windowFont);
    // The theme's fonts for classes of widget that the program shows, which a widget made later
    // would take; a theme fills these in again on every change of its settings.
    for (const char* className : {"QLabel", "QToolButton", "QPushButton", "QAbstractItemView",
                                  "QHeaderView", "QMenu", "QMessageBox", "QTipLabel"})
        setFont(windowFont, className);
    // Widgets that took a class's font hold it until told: their parents' font has not changed.
    QEvent changed(QEvent::ApplicationFontChange);
    for (QWidget* widget : allWidgets())
        sendEvent(widget, &changed);
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationFontChange && font() != songFont(kWindowFontPixels))
        // Once the theme's change has reached every widget: within it, it would win.
        QMetaObject::invokeMethod(this, &Application::keepWindowFont, Qt::QueuedConnection);
    return QApplication::event(event);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ErrorReporter::report(error);
    } catch (...) {
        ErrorReporter::report(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace hdb
