// Widgets that point at one another for a screen reader (a picker and its result lines) are
// torn down in no fixed order: each keeps the others guarded and hands out only the living.
#pragma once

#include <QList>
#include <QPointer>

namespace hdb {

template <typename Widget>
class GuardedList {
public:
    void assign(const QList<Widget*>& widgets) {
        widgets_.clear();
        for (Widget* widget : widgets)
            widgets_.append(widget);
    }

    QList<Widget*> living() const {
        QList<Widget*> alive;
        for (const QPointer<Widget>& widget : widgets_)
            if (widget)
                alive.append(widget);
        return alive;
    }

private:
    QList<QPointer<Widget>> widgets_;
};

} // namespace hdb
