// The quiet banner's view: a flat panel with the program's name in a muted colour.
#include "app/quiet_banner.h"

#include "app/table_widgets.h"
#include "pages/about_table.h"

#include <QLabel>

namespace hdb {

QWidget* QuietBanner::createView(QWidget* parent) {
    auto* view = new QLabel(qstring(pages::windowTexts().bannerText), parent);
    view->setAlignment(Qt::AlignCenter);
    view->setAutoFillBackground(true); // its own colour, not the panel's
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    view->setPalette(palette);
    return view;
}

} // namespace hdb
