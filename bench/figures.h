// The figures `make bench` prints: each measured beside a baseline in the same run, reported as
// a ratio, because the machines are shared and noisy.
#pragma once

#include <string>
#include <vector>

namespace hdb::bench {

struct Figure {
    std::string name;     // what is measured
    std::string baseline; // what it is measured beside
    double ours = 0;      // in `unit`
    double base = 0;
    std::string unit;
    std::string goal;     // e.g. "<= 0.25" (ours / baseline)
    double limit = 0;     // the ratio the goal allows
};

// Prints the figures as one table with their ratios and whether each goal is met.
void printTable(const std::vector<Figure>& figures);

} // namespace hdb::bench
