// The page control's row of tabs as a widget of its own: it takes the keyboard focus for the
// control and is what a screen reader finds as the page tab list. The control draws the tabs
// and takes their clicks; the strip draws nothing and lets the mouse through.
#pragma once

#include <QWidget>

namespace hdb {

class PageControl;

class TabStrip : public QWidget {
    Q_OBJECT
  public:
    explicit TabStrip(PageControl* control);

    PageControl* control() const;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace hdb
