// The number core beside the C library on the same texts and values: parse vs strtold, the
// display format vs snprintf("%.9Lf"), and one recompute of a group vs the C library doing the
// same number of parses and formats.
#include "fields/display_format.h"
#include "fields/group.h"
#include "fields/number_parser.h"
#include "pages/pages.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using hdb::Number;

// Registers benchmarks in pairs, the number core's and the C library's on matching work, so that
// each core median can be read as a ratio to its baseline. The parse and format pairs walk one
// shared list of texts. The group pairs start from a plan and texts held in memory, without
// widgets, and the baseline first runs the recompute once to get the texts it then parses and
// formats.
const std::vector<std::string> kTypicalTexts{"5", "86400.5", "0.016666667",
                                             "1234567890123456789"};

// Parsed before the timed loop, so that BM_Format measures formatting alone.
std::vector<Number> typicalValues() {
    std::vector<Number> values;
    for (const std::string& text : kTypicalTexts)
        values.push_back(hdb::parseNumber(text, ".").value);
    return values;
}

void BM_Parse(benchmark::State& state) {
    // One iteration covers the whole list, so the time reported is for four texts, not one; the
    // baseline loops the same way.
    for (auto _ : state)
        for (const std::string& text : kTypicalTexts)
            benchmark::DoNotOptimize(hdb::parseNumber(text, "."));
}
// The repetitions yield the median that bench_main.cpp looks up by benchmark name; after a rename
// here alone, its figure is silently left out.
BENCHMARK(BM_Parse)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_Parse_strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : kTypicalTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
}
BENCHMARK(BM_Parse_strtold)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_Format(benchmark::State& state) {
    const std::vector<Number> values = typicalValues();
    char buffer[hdb::kMaxFormattedLength];
    for (auto _ : state)
        for (Number value : values) {
            benchmark::DoNotOptimize(hdb::formatValue(value, hdb::DisplayFormat{}, buffer));
            // Makes the compiler treat the buffer as read, so the characters written to it cannot
            // be dropped as unused.
            benchmark::ClobberMemory();
        }
}
BENCHMARK(BM_Format)->Repetitions(7)->ReportAggregatesOnly(true);

// The C library on the hardware's long double, in every build: the baseline stays the same
// when the core computes in software.
void BM_Format_snprintf(benchmark::State& state) {
    std::vector<long double> values;
    for (const std::string& text : kTypicalTexts)
        values.push_back(std::strtold(text.c_str(), nullptr));
    // The longest value has 19 digits before the point; with the point, nine decimals and the
    // terminator it takes 30 chars.
    char buffer[64];
    for (auto _ : state)
        for (long double value : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.9Lf", value));
            benchmark::ClobberMemory();
        }
}
BENCHMARK(BM_Format_snprintf)->Repetitions(7)->ReportAggregatesOnly(true);

// Field texts in a plain vector: a field's number is its index, unchecked, so the vector must be
// as long as the group's field list.
class VectorTexts : public hdb::FieldTexts {
  public:
    explicit VectorTexts(std::size_t size) : texts(size) {}
    std::string text(int field) const override { return texts[field]; }
    void setText(int field, std::string_view text) override { texts[field] = text; }
    std::vector<std::string> texts;
};

struct GroupCase {
    hdb::GroupPlan plan;
    int sender = 0;
    VectorTexts texts{0};
};

// A key release in `senderName` holding "1".
GroupCase groupCase(const hdb::pages::Page& page, std::string_view senderName) {
    const hdb::pages::Group& group = page.groups.at(0);
    GroupCase c{hdb::pages::planFor(group), 0, VectorTexts(group.fields.size())};
    // A name that matches no field leaves the sender at 0, the group's first field.
    for (std::size_t i = 0; i < group.fields.size(); ++i)
        if (group.fields[i].name == senderName)
            c.sender = int(i);
    c.texts.texts.at(std::size_t(c.sender)).assign(1, '1');
    return c;
}

// The case is taken by value, so the texts a run writes stay its own.
void recompute(benchmark::State& state, GroupCase c) {
    for (auto _ : state) {
        hdb::recomputeGroup(c.plan, c.sender, c.texts, ".");
        benchmark::DoNotOptimize(c.texts.texts.data());
    }
}

// The C library parsing and formatting every text the recompute writes, plus the sender's.
void parseAndFormatEach(benchmark::State& state, GroupCase c) {
    // Run once outside the timing to fill the other fields, which start empty and would give
    // strtold nothing to parse.
    hdb::recomputeGroup(c.plan, c.sender, c.texts, ".");
    std::vector<std::string> texts = c.texts.texts;
    char buffer[64];
    for (auto _ : state)
        for (std::string& text : texts) {
            const long double value = std::strtold(text.c_str(), nullptr);
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.9Lf", value));
            benchmark::ClobberMemory();
        }
}

// The captured groupCase call is evaluated each time the benchmark function is entered, before its
// timed loop.
BENCHMARK_CAPTURE(recompute, area, groupCase(hdb::pages::areaPage(), "edKm2"))
    ->Name("BM_RecomputeArea")->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(parseAndFormatEach, area, groupCase(hdb::pages::areaPage(), "edKm2"))
    ->Name("BM_RecomputeArea_strtold_snprintf")->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(recompute, time, groupCase(hdb::pages::timePage(), "edMin"))
    ->Name("BM_RecomputeTime")->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(parseAndFormatEach, time, groupCase(hdb::pages::timePage(), "edMin"))
    ->Name("BM_RecomputeTime_strtold_snprintf")->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
