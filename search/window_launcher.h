// What activating a result does outside this process: the window program opens with a query
// in its find box, or the answer goes to the desktop's clipboard.
#pragma once

#include <QString>

namespace hdb::search {

// Starts `hengdubao --query QUERY` from the folder of this service's own executable, detached,
// the query one argument of its own: no shell reads it. False when it could not be started.
bool openWindow(const QString& query);

// Puts `text` on the clipboard through Plasma's clipboard service (org.kde.klipper) on the
// session bus, since this process has no display of its own to own a selection with. Where no
// clipboard service answers, opens the window with `query` instead, whose find box shows the
// answer to copy. Returns at once; the call's reply is awaited in the event loop.
void copyToClipboard(const QString& text, const QString& query);

} // namespace hdb::search
