// Focus ring. An overlay rather than a style sheet, so that the target's own drawing and
// metrics (the calendar's row heights) stay exactly the style's.
#include "app/focus_ring.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace hdb {
namespace {

class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* target) : QWidget(target->parentWidget()), target_(target) {
        setObjectName(target->objectName() + QStringLiteral("_focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        target->installEventFilter(this);
        follow();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        // The frame of a focus that came by the keyboard, which is what this ring is for.
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

  private:
    void follow() {
        setGeometry(target_->geometry());
        const bool shown = target_->isVisible() && target_->hasFocus();
        setVisible(shown);
        if (shown)
            raise();
    }

    QWidget* target_;
};

} // namespace

void addFocusRing(QWidget* target) {
    new FocusRing(target);
}

} // namespace hdb
