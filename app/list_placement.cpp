// List placement: plain geometry, tried in the order that moves the list least from under the
// box: as it is, then sideways, then shortened or lower.
#include "app/list_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace hdb {
namespace {

// Room left between the list and a rectangle it stays clear of.
constexpr int kGap = 2;

bool coversAny(const QRect& list, const std::vector<QRect>& clear) {
    return std::any_of(clear.begin(), clear.end(),
                       [&list](const QRect& area) { return list.intersects(area); });
}

int linesIn(int height, const ListRoom& room) {
    return std::max(0, (height - room.chrome) / room.rowHeight);
}

int heightOf(int lines, const ListRoom& room) {
    return room.chrome + lines * room.rowHeight;
}

// Beside a rectangle it covers, on either side, within the bounds: the nearest such place
// that covers nothing.
std::optional<QRect> besideTheBoxes(const QRect& list, const ListRoom& room) {
    std::vector<int> lefts;
    for (const QRect& area : room.clear) {
        lefts.push_back(area.right() + 1 + kGap);
        lefts.push_back(area.left() - kGap - list.width());
    }
    std::sort(lefts.begin(), lefts.end(), [&list](int a, int b) {
        return std::abs(a - list.left()) < std::abs(b - list.left());
    });
    for (int left : lefts) {
        const QRect moved = list.translated(left - list.left(), 0);
        if (room.bounds.contains(moved) && !coversAny(moved, room.clear))
            return moved;
    }
    return std::nullopt;
}

// The rectangles of `room.clear` in the list's columns, at or below its top.
std::vector<QRect> inItsWay(const QRect& list, const ListRoom& room) {
    std::vector<QRect> found;
    for (const QRect& area : room.clear)
        if (area.right() >= list.left() && area.left() <= list.right() &&
            area.bottom() >= list.top())
            found.push_back(area);
    return found;
}

} // namespace

QRect placeList(const QRect& wanted, const ListRoom& room) {
    const int width = std::min(wanted.width(), room.bounds.width());
    const int left = std::clamp(wanted.left(), room.bounds.left(), room.bounds.right() + 1 - width);
    const int fullLines = linesIn(wanted.height(), room);
    const int roomBelowTop = room.bounds.bottom() + 1 - room.top;
    const QRect natural(
        left, room.top, width,
        heightOf(std::min(fullLines, std::max(1, linesIn(roomBelowTop, room))), room));
    if (!coversAny(natural, room.clear))
        return natural;
    if (const std::optional<QRect> beside = besideTheBoxes(natural, room))
        return *beside;

    const std::vector<QRect> inWay = inItsWay(natural, room);
    int highestTop = room.bounds.bottom() + 1;
    int lowestBottom = room.top;
    for (const QRect& area : inWay) {
        highestTop = std::min(highestTop, area.top());
        lowestBottom = std::max(lowestBottom, area.bottom() + 1);
    }
    const int linesAbove = std::min(fullLines, linesIn(highestTop - kGap - room.top, room));
    const int belowTop = lowestBottom + kGap;
    const int linesBelow = std::min(fullLines, linesIn(room.bounds.bottom() + 1 - belowTop, room));
    if (linesAbove >= 1 && linesAbove >= linesBelow)
        return QRect(left, room.top, width, heightOf(linesAbove, room));
    if (linesBelow >= 1)
        return QRect(left, belowTop, width, heightOf(linesBelow, room));
    return natural; // no place leaves everything in view: the list as it would be
}

} // namespace hdb
