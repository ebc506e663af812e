// The quiet banner's view: a flat panel with the program's name, in the palette's colours for
// text on a text box so that it reads in any colour scheme.
#include "app/quiet_banner.h"

#include "app/table_widgets.h"
#include "pages/about_table.h"

#include <QLabel>

namespace hdb {

QWidget* QuietBanner::createView(QWidget* parent) {
    auto* view = new QLabel(qstring(pages::windowTexts().bannerText), parent);
    view->setAlignment(Qt::AlignCenter);
    view->setAutoFillBackground(true); // its own colour, not the panel's
    // Roles, not colours: they follow a palette the desktop hands over later.
    view->setBackgroundRole(QPalette::Base);
    view->setForegroundRole(QPalette::Text);
    return view;
}

} // namespace hdb
