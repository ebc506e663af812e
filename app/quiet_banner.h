// The banner used where no vendor component exists: a quiet panel that never opens a file or
// a socket, and whose start and stop have nothing to do.
#pragma once

#include "app/banner_host.h"

namespace hdb {

class QuietBanner : public BannerHost {
  public:
    QWidget* createView(QWidget* parent) override;
    void start() override {}
    void stop() override {}
    void setIWinState(qint16) override {}
};

} // namespace hdb
