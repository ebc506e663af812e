// Where the find list goes over the window: below the row of tabs, so that no tab is hidden,
// and clear of the boxes that choosing its current answer fills and focuses.
#pragma once

#include <QRect>

#include <vector>

namespace hdb {

struct ListRoom {
    QRect bounds;             // where the list may lie: the window, less a margin
    int top = 0;              // its highest top: below the box and the row of tabs
    std::vector<QRect> clear; // what it must leave in view
    int rowHeight = 1;        // a line's height, so that a shortened list shows whole lines
    int chrome = 0;           // the frame's share of its height
};

// `wanted` (the list's size, its left where it would rather be) moved to `room.top`; where that
// covers a rectangle of `room.clear`, moved beside it, or failing that shortened to end above
// it or moved below it, whichever shows more lines. Always within `room.bounds` as far as its
// size allows, and at least one line high.
QRect placeList(const QRect& wanted, const ListRoom& room);

} // namespace hdb
