// The toolkit's own texts (context menus, the message box's button, the calendar's tips) in the
// user's language: Qt's translations are not loaded unless a program asks for them.
#pragma once

#include <memory>

class QLocale;
class QTranslator;

namespace hdb {

// Qt's translator for `locale`, from Qt's translations folder or, where the program is
// deployed with its own copy (Windows), from "translations" beside the executable; null when
// neither has one (English needs none).
std::unique_ptr<QTranslator> toolkitTranslator(const QLocale& locale);

} // namespace hdb
