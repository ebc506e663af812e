// The context menu of a conversion field: the edit box's own actions, without the shortcut
// texts that the key filter makes false (Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A do nothing).
#pragma once

class QLineEdit;
class QMenu;

namespace hdb {

// A new menu owned by the caller; its actions work on `field` as in any edit box.
QMenu* createFieldContextMenu(QLineEdit* field);

} // namespace hdb
