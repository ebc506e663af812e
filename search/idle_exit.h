// Ends the service once no call has come for a while: D-Bus activation starts it again on the
// next search, so an idle desktop keeps no process of ours.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace hdb::search {

class IdleExit : public QObject {
    Q_OBJECT
  public:
    // A minute, or HENGDUBAO_SEARCH_IDLE_SECONDS where set (the tests wait less).
    static std::chrono::milliseconds configuredIdleTime();

    explicit IdleExit(std::chrono::milliseconds idleTime, QObject* parent = nullptr);

    // A call came: the idle time starts again.
    void touch();

  private:
    QTimer timer_;
};

} // namespace hdb::search
