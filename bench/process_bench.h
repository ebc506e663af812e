// Whole-process figures: start-up time to the first paint, and peak memory, of two programs
// run alternately so that both meet the same noise.
#pragma once

#include <string>

namespace hdb::bench {

struct ProcessFigures {
    double medianMs = 0;
    double medianPeakKb = 0;
};

struct ProcessPair {
    ProcessFigures ours;
    ProcessFigures baseline;
};

// Runs each program `runs` times (after one warm-up each), alternating, with the environment
// variable `platform` as QT_QPA_PLATFORM.
ProcessPair measurePair(const std::string& ours, const std::string& baseline,
                        const std::string& platform, int runs);

} // namespace hdb::bench
