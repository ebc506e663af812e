// The frame of the program's fixed dialogs (the About dialog, the error box): a title and a
// close box, nothing to minimise or maximise, and never minimised behind the user's back.
#pragma once

class QWidget;

namespace hdb {

// Gives `dialog` the fixed dialog frame. Window managers that draw a minimise button all the
// same (some ignore the hint) find the dialog restored at once: a modal dialog minimised out of
// sight would leave the user a window that takes no input and nothing to close.
void makeFixedDialog(QWidget* dialog);

} // namespace hdb
