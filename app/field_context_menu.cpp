// Field context menu. The edit box writes each shortcut after a tab in its action's text
// ("&Copy\tCtrl+C"); cutting the text there keeps the translated name and its accelerator.
#include "app/field_context_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace hdb {

QMenu* createFieldContextMenu(QLineEdit* field) {
    QMenu* menu = field->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
        action->setShortcut({});
    }
    return menu;
}

} // namespace hdb
