// Process measurement with posix_spawn and wait4: wall time from spawn to exit, and the
// child's peak resident set from its rusage.
#include "bench/process_bench.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

// Times child programs from spawn to exit and reduces the runs to medians. measurePair puts the
// platform into this process's environment, which each child inherits, then starts the two
// programs in turn. Each run is waited for before the next begins, so the two never compete with
// each other. A run that cannot start or exits non-zero throws, and no figures are returned.
extern char** environ;

namespace hdb::bench {
namespace {

struct Sample {
    double ms = 0;
    double peakKb = 0;
};

Sample runOnce(const std::string& program) {
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    rusage usage{};
    // wait4 fills in the usage of this child alone, where getrusage with RUSAGE_CHILDREN would
    // give the largest peak of all children waited for so far.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed");
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            double(usage.ru_maxrss)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // 1, 2, 3 and 10 give (2 + 3) / 2 = 2.5, so one slow run shifts the figure little.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

ProcessFigures summarise(const std::vector<Sample>& samples) {
    std::vector<double> ms, kb;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        kb.push_back(s.peakKb);
    }
    return {median(ms), median(kb)};
}

} // namespace

ProcessPair measurePair(const std::string& ours, const std::string& baseline,
                        const std::string& platform, int runs) {
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    runOnce(ours);
    runOnce(baseline);
    std::vector<Sample> oursSamples, baselineSamples;
    for (int i = 0; i < runs; ++i) {
        oursSamples.push_back(runOnce(ours));
        baselineSamples.push_back(runOnce(baseline));
    }
    return {summarise(oursSamples), summarise(baselineSamples)};
}

} // namespace hdb::bench
