// The query language's costs: answers to queries of 10 bytes to 1 MB, reported in bytes per
// second so that work linear in the length shows as a flat rate, and one everyday query beside
// the same conversion typed into a box.
#include "bench/query_bench.h"

#include "fields/group.h"
#include "fields/query/query.h"
#include "pages/pages.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hdb::bench {
namespace {

// `piece` repeated until the text holds at least `bytes`, so no character is cut in two.
std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

std::string sum(std::size_t bytes) {
    return repeated("1+", bytes - 1) + "1";
}

std::string mixes(std::size_t bytes) {
    return repeated("5尺3寸", bytes);
}

std::string digits(std::size_t bytes) {
    return repeated("1234567890", bytes);
}

// Lowercase letters from a fixed linear congruential sequence: the same text in every run.
std::string letters(std::size_t bytes) {
    std::string text(bytes, 'a');
    std::uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1103515245u + 12345u;
        c = char('a' + (state >> 16) % 26);
    }
    return text;
}

void answerText(benchmark::State& state, const std::string& text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(query::answer(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

// Registered at start-up, one benchmark per shape and length.
[[maybe_unused]] const bool registered = [] {
    for (const QueryShape& shape : queryShapes())
        for (std::size_t bytes : kQueryLengths)
            benchmark::RegisterBenchmark(queryBenchmarkName(shape, bytes).c_str(), answerText,
                                         shape.make(bytes))
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
    return true;
}();

class VectorTexts : public FieldTexts {
  public:
    explicit VectorTexts(std::size_t size) : texts(size) {}
    std::string text(int field) const override { return texts[std::size_t(field)]; }
    void setText(int field, std::string_view text) override { texts[std::size_t(field)] = text; }
    std::vector<std::string> texts;
};

int indexOf(const pages::Group& group, std::string_view name) {
    for (std::size_t i = 0; i < group.fields.size(); ++i)
        if (group.fields[i].name == name)
            return int(i);
    return -1;
}

void BM_QueryMixToMetre(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(query::answer("5尺3寸 to 米"));
}
BENCHMARK(BM_QueryMixToMetre)->Repetitions(7)->ReportAggregatesOnly(true);

// The same conversion through the boxes: "5.3" typed into 尺, the length group recomputed
// (parse, rules, every box formatted) and 米 read.
void BM_QueryMixToMetre_box(benchmark::State& state) {
    const pages::Group& group = pages::lengthPage().groups.at(0);
    const GroupPlan plan = pages::planFor(group);
    const int chi = indexOf(group, "edRul");
    const int metre = indexOf(group, "edM");
    VectorTexts texts(group.fields.size());
    texts.setText(chi, "5.3");
    for (auto _ : state) {
        recomputeGroup(plan, chi, texts, ".");
        benchmark::DoNotOptimize(texts.text(metre));
    }
}
BENCHMARK(BM_QueryMixToMetre_box)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

const std::vector<QueryShape>& queryShapes() {
    static const std::vector<QueryShape> shapes{
        {"sum", "1+1+…+1", sum},
        {"mixes", "5尺3寸5尺3寸…", mixes},
        {"digits", "12345678901234…", digits},
        {"letters", "random letters", letters},
    };
    return shapes;
}

std::string queryBenchmarkName(const QueryShape& shape, std::size_t bytes) {
    return "BM_Query_" + std::string(shape.name) + "_" + std::to_string(bytes);
}

} // namespace hdb::bench
