// The host side of the advertising banner in the top panel. The window starts it once when
// created, stops it when closing, and writes iWinState 0 on minimise and 1 on restore.
#pragma once

#include <QtGlobal>

#include <stdexcept>

class QWidget;

namespace hdb {

// A failing status of the banner; reported like any other error.
class BannerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BannerHost {
  public:
    virtual ~BannerHost() = default;

    // The control as placed in the panel (objectName BannerSoft_AD1); owned by the parent.
    virtual QWidget* createView(QWidget* parent) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setIWinState(qint16 state) = 0;
};

} // namespace hdb
