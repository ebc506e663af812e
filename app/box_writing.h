// How the conversion fields write their values: classic, from the hub's text with the pages'
// own constants (the default), or exact, from the units' true sizes with nine decimals or a
// number of significant digits. Chosen in the fields' context menu and kept in the settings.
#pragma once

#include "fields/group.h"

#include <functional>

class QMenu;
class QSettings;
class QWidget;

namespace hdb {

// A submenu of the choices, the current one checked; `chosen` gets the one picked.
QMenu* createWritingMenu(const Writing& current, QWidget* parent,
                         std::function<void(const Writing&)> chosen);

// The choice kept in `settings`; anything else there reads as classic.
Writing readWriting(const QSettings& settings);
void keepWriting(QSettings& settings, const Writing& writing);

} // namespace hdb
