// Benchmarks of the number core beside the C library's conversions of the same texts, so the
// figures read as ratios measured in one run: parse vs strtold, format vs snprintf("%.9Lf"),
// and one whole recompute of the time group vs the C library doing its parses and formats.
#include "display_format.h"
#include "group.h"
#include "number_parser.h"
#include "pages.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using hdb::Number;

const std::vector<std::string> kTypicalTexts{"5", "86400.5", "0.016666667", "1234567890123456789"};

std::vector<Number> typicalValues() {
    std::vector<Number> values;
    for (const std::string& text : kTypicalTexts)
        values.push_back(hdb::parseNumber(text, ".").value / 7);
    return values;
}

void BM_Parse(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : kTypicalTexts)
            benchmark::DoNotOptimize(hdb::parseNumber(text, "."));
}
BENCHMARK(BM_Parse);

void BM_ParseBaseline_strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : kTypicalTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
}
BENCHMARK(BM_ParseBaseline_strtold);

void BM_Format(benchmark::State& state) {
    const std::vector<Number> values = typicalValues();
    char buffer[hdb::kMaxFormattedLength];
    for (auto _ : state)
        for (Number value : values) {
            benchmark::DoNotOptimize(hdb::formatValue(value, hdb::DisplayFormat{}, buffer));
            benchmark::ClobberMemory();
        }
}
BENCHMARK(BM_Format);

void BM_FormatBaseline_snprintf(benchmark::State& state) {
    const std::vector<Number> values = typicalValues();
    char buffer[64];
    for (auto _ : state)
        for (Number value : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.9Lf", value));
            benchmark::ClobberMemory();
        }
}
BENCHMARK(BM_FormatBaseline_snprintf);

class VectorTexts : public hdb::FieldTexts {
  public:
    explicit VectorTexts(std::size_t size) : texts(size) {}
    std::string text(int field) const override { return texts[field]; }
    void setText(int field, const std::string& text) override { texts[field] = text; }
    std::vector<std::string> texts;
};

// A key release in the minutes: one parse of the sender, then one parse and one format for
// the hub and each of the three other fields.
void BM_RecomputeTimeGroup(benchmark::State& state) {
    const hdb::GroupPlan plan = hdb::pages::planFor(hdb::pages::timePage().groups.at(0));
    VectorTexts texts(plan.fields.size());
    texts.texts[1] = "86400.5";
    for (auto _ : state) {
        hdb::recomputeGroup(plan, 1, texts, ".");
        benchmark::DoNotOptimize(texts.texts.data());
    }
}
BENCHMARK(BM_RecomputeTimeGroup);

void BM_RecomputeBaseline_strtold_snprintf(benchmark::State& state) {
    const Number divisors[] = {60, 3600, 86400, 31536000};
    std::vector<std::string> texts(5);
    texts[1] = "86400.5";
    char buffer[64];
    for (auto _ : state) {
        const Number seconds = std::strtold(texts[1].c_str(), nullptr) * 60;
        texts[0].assign(buffer, std::snprintf(buffer, sizeof buffer, "%.9Lf", seconds));
        for (int field = 2; field < 5; ++field) {
            const Number hub = std::strtold(texts[0].c_str(), nullptr);
            texts[field].assign(
                buffer, std::snprintf(buffer, sizeof buffer, "%.9Lf", hub / divisors[field - 1]));
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_RecomputeBaseline_strtold_snprintf);

} // namespace

BENCHMARK_MAIN();
