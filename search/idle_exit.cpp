// The idle timer: one single-shot timer restarted by every call.
#include "search/idle_exit.h"

#include <QCoreApplication>

namespace hdb::search {

std::chrono::milliseconds IdleExit::configuredIdleTime() {
    bool isNumber = false;
    const int seconds = qEnvironmentVariableIntValue("HENGDUBAO_SEARCH_IDLE_SECONDS", &isNumber);
    // An unset or non-numeric variable leaves isNumber false. "5" gives 5000 ms; "0", "-3" and
    // "abc" all fall through to the minute.
    if (isNumber && seconds > 0)
        return std::chrono::seconds(seconds);
    return std::chrono::minutes(1);
}

IdleExit::IdleExit(std::chrono::milliseconds idleTime, QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(idleTime);
    connect(&timer_, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    // Started at once, so a service that is launched but never called also ends.
    timer_.start();
}

void IdleExit::touch() {
    timer_.start();
}

} // namespace hdb::search
