// Fixed dialogs. Without CustomizeWindowHint Qt asks the window manager for its default
// buttons, minimise and maximise among them.
#include "app/fixed_dialog.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace hdb {
namespace {

class RestoreWhenMinimised : public QObject {
  public:
    explicit RestoreWhenMinimised(QWidget* dialog) : QObject(dialog), dialog_(dialog) {
        dialog->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && dialog_->isMinimized())
            // After the window manager has finished minimising, or it minimises again.
            QTimer::singleShot(0, dialog_, [dialog = dialog_] {
                dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
                dialog->show();
                dialog->activateWindow();
            });
        return false;
    }

  private:
    QWidget* dialog_;
};

} // namespace

void makeFixedDialog(QWidget* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    new RestoreWhenMinimised(dialog);
}

} // namespace hdb
