// What every builder of widgets from the tables shares: the tables' text as Qt text, and a
// label of a table on its sheet. Used by the page builder, the date-span panel and the window.
#pragma once

#include "pages/page_table.h"

#include <string_view>

#include <QSize>

class QLabel;
class QString;
class QWidget;

namespace hdb {

// The tables' UTF-8 text as Qt text.
QString qstring(std::string_view text);

// A label of a table at its place on `sheet`, in its font; sized to its caption when its page
// is first shown, unless the table gives its size.
QLabel* createLabel(const pages::Label& label, QWidget* sheet);
// The same for a label made by the caller, of a class of its own.
void setUpLabel(QLabel* widget, const pages::Label& label);
// Once `label` has been sized to its caption, it is sized again whenever its font changes; a
// side that `fixed` gives (not 0) keeps its length.
void keepSizedToCaption(QLabel* label, QSize fixed = {});

} // namespace hdb
