// The shapes and lengths of the long queries the benchmark answers, named so that the table
// of figures can find their medians.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hdb::bench {

struct QueryShape {
    std::string_view name;                  // in the benchmark's name: "sum"
    std::string_view looksLike;             // for the table: "1+1+…+1"
    std::string (*make)(std::size_t bytes); // a text of at least `bytes`, whole characters
};

inline constexpr std::array<std::size_t, 6> kQueryLengths{10, 100, 1000, 10000, 100000, 1000000};

const std::vector<QueryShape>& queryShapes();

// "BM_Query_sum_1000"
std::string queryBenchmarkName(const QueryShape& shape, std::size_t bytes);

} // namespace hdb::bench
