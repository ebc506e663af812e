// Table widgets. Labels are plain text in the window's font or the exponent font.
#include "app/table_widgets.h"

#include "app/song_font.h"

#include <QEvent>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace hdb {
namespace {

// A desktop theme may set its font for a moment before the window's comes back (see
// Application): a label that was sized to its caption meanwhile is sized again to the font it
// ends in, or its text would sit off its line. It is polished when it is first shown, and sized
// to its caption then unless the table gave its size.
class SizedToCaption : public QObject {
  public:
    SizedToCaption(QLabel* label, QSize fixed) : QObject(label), fixed_(fixed) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = static_cast<QLabel*>(watched);
        // Once the label has seen the change itself: until then it measures in the old font.
        if (event->type() == QEvent::FontChange && label->testAttribute(Qt::WA_WState_Polished))
            QMetaObject::invokeMethod(
                this, [this, label] { fit(label); }, Qt::QueuedConnection);
        return false;
    }

  private:
    void fit(QLabel* label) const {
        const QSize natural = label->sizeHint();
        label->resize(fixed_.width() > 0 ? fixed_.width() : natural.width(),
                      fixed_.height() > 0 ? fixed_.height() : natural.height());
    }

    QSize fixed_; // a side of 0 follows the caption
};

} // namespace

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
    if (label.width == 0 || label.height == 0)
        keepSizedToCaption(widget, {label.width, label.height});
}

void keepSizedToCaption(QLabel* label, QSize fixed) {
    new SizedToCaption(label, fixed);
}

} // namespace hdb
