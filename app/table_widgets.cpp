// Table widgets. Labels are plain text in the window's font or the exponent font.
#include "app/table_widgets.h"

#include "app/song_font.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace hdb {

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QLabel* createLabel(const pages::Label& label, QWidget* sheet) {
    auto* widget = new QLabel(sheet);
    setUpLabel(widget, label);
    return widget;
}

void setUpLabel(QLabel* widget, const pages::Label& label) {
    widget->setText(qstring(label.caption));
    widget->setObjectName(qstring(label.name));
    widget->setTextFormat(Qt::PlainText);
    if (label.font == pages::LabelFont::exponent)
        widget->setFont(songFont(kExponentFontPixels));
    widget->move(label.at.left, label.at.top);
    // A label without a size of its own is sized to its caption when its page is first shown,
    // so pages that are never opened cost no text measuring at start-up.
    if (label.width > 0 || label.height > 0) {
        const QSize natural = widget->sizeHint();
        widget->resize(label.width > 0 ? label.width : natural.width(),
                       label.height > 0 ? label.height : natural.height());
    }
}

} // namespace hdb
