// Where a top-level window opens: centred on its screen by its frame, and never partly off it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace hdb {

// The top-left corner of a frame of size `frame` centred in `available` (a screen's area without
// its panels). Centring keeps the frame inside the area; a frame larger than the area along an
// axis starts at the area's edge, so its title bar and top-left corner stay reachable.
QPoint centredFramePosition(QSize frame, const QRect& available);

// Moves `window` there on its screen. The window system tells the frame's size only once the
// window is shown, so a window not yet shown is placed again, once, when its frame is known.
void placeCentred(QWidget* window);

} // namespace hdb
