// A banner double for the tests: records every call and fails the ones it is told to.
#pragma once

#include "app/banner_host.h"

#include <QWidget>

#include <string>
#include <vector>

namespace hdb {

struct BannerLog {
    std::vector<std::string> calls; // "start", "stop", "iWinState=0" ...
    bool failStart = false;
    bool failStop = false;
    bool failWinState = false;
};

class RecordingBanner : public BannerHost {
  public:
    explicit RecordingBanner(BannerLog& log) : log_(log) {}
    QWidget* createView(QWidget* parent) override { return new QWidget(parent); }
    void start() override { record("start", log_.failStart); }
    void stop() override { record("stop", log_.failStop); }
    void setIWinState(qint16 state) override {
        record("iWinState=" + std::to_string(state), log_.failWinState);
    }

  private:
    void record(const std::string& call, bool fail) {
        log_.calls.push_back(call);
        if (fail)
            throw BannerError("banner " + call + " failed");
    }
    BannerLog& log_;
};

} // namespace hdb
