// A focus indication for a widget whose style shows none, such as the month calendar's table
// of days: while the widget has the keyboard focus, the style's focus frame is drawn round it.
#pragma once

class QWidget;

namespace hdb {

// Draws the style's focus frame round `target` while it has the focus. The ring lives as a
// child of target's parent, over the target, and never takes the mouse.
void addFocusRing(QWidget* target);

} // namespace hdb
