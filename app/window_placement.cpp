// Window placement. Until a window is shown its frame is taken as its client area; the frame's
// title bar and borders arrive with the first move the window system reports.
#include "app/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace hdb {
namespace {

int centredStart(int start, int room, int length) {
    const int centred = start + (room - length) / 2;
    return std::max(start, std::min(centred, start + room - length));
}

void placeNow(QWidget* window) {
    if (const QScreen* screen = window->screen())
        window->move(
            centredFramePosition(window->frameGeometry().size(), screen->availableGeometry()));
}

// Places a window again when its frame's size becomes known: at once when it is shown, where
// the platform knows the frame by then, else at the first move or resize the window system
// reports. Later moves and resizes are the user's own.
class PlaceWhenFrameKnown : public QObject {
  public:
    explicit PlaceWhenFrameKnown(QWidget* window)
        : QObject(window), window_(window), assumed_(window->frameGeometry().size()) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (!window_->isVisible() || !(shown || moved))
            return false;
        const bool frameKnown = window_->frameGeometry().size() != assumed_;
        if (frameKnown || moved) {
            window_->removeEventFilter(this);
            deleteLater();
        }
        if (frameKnown)
            placeNow(window_);
        return false;
    }

  private:
    QWidget* window_;
    QSize assumed_;
};

} // namespace

QPoint centredFramePosition(QSize frame, const QRect& available) {
    return {centredStart(available.left(), available.width(), frame.width()),
            centredStart(available.top(), available.height(), frame.height())};
}

void placeCentred(QWidget* window) {
    placeNow(window);
    if (!window->isVisible())
        new PlaceWhenFrameKnown(window);
}

} // namespace hdb
