// The banner used where no vendor component exists: a quiet panel that never opens a file or
// a socket. It keeps the stored settings a vendor banner would carry.
#pragma once

#include "banner_host.h"

#include <QString>

namespace hdb {

class QuietBanner : public BannerHost {
  public:
    QWidget* createView(QWidget* parent) override;
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    void setIWinState(qint16 state) override { winState_ = state; }
    qint16 iWinState() const override { return winState_; }

    bool isRunning() const { return running_; }
    // The identifier a vendor assigns to the program: "s" and seven digits.
    QString softId() const { return QStringLiteral("s0000081"); }
    qint32 appHandle() const { return 0; }

  private:
    bool running_ = false;
    qint16 winState_ = 0;
};

} // namespace hdb
