// hengdubao-bench: runs the in-process benchmarks and the whole-process measurements, then
// prints one table of figures beside their baselines.
#include "bench/figures.h"
#include "bench/process_bench.h"
#include "bench/query_bench.h"

#include "app/application.h"
#include "fields/number.h"

#include <benchmark/benchmark.h>

#include <QStandardPaths>

#include <chrono>
#include <csignal>
#include <map>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using hdb::bench::Figure;

// Keeps the median of every benchmark while the console reporter prints as usual.
class MedianCollector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians; // CPU nanoseconds: steadier than wall time here
};

// The figure of `ours` beside `baseline`, added when the run measured both: a run filtered
// with --benchmark_filter prints the figures it has.
void addInProcess(std::vector<Figure>& figures, const MedianCollector& collected,
                  const std::string& name, const std::string& ours, const std::string& baseline,
                  const std::string& baselineText, double limit) {
    const auto measured = collected.medians.find(ours);
    const auto base = collected.medians.find(baseline);
    if (measured == collected.medians.end() || base == collected.medians.end())
        return;
    figures.push_back({name, baselineText, measured->second, base->second, "ns",
                       "<= " + std::to_string(limit).substr(0, 4), limit});
}

// Time per byte of the longest queries beside that of 1000-byte ones: answering in time linear
// in the length keeps the ratio near 1.
void addQueryGrowth(std::vector<Figure>& figures, const MedianCollector& collected) {
    for (const hdb::bench::QueryShape& shape : hdb::bench::queryShapes()) {
        const std::size_t longest = hdb::bench::kQueryLengths.back();
        const auto large = collected.medians.find(hdb::bench::queryBenchmarkName(shape, longest));
        const auto small = collected.medians.find(hdb::bench::queryBenchmarkName(shape, 1000));
        if (large == collected.medians.end() || small == collected.medians.end())
            continue;
        figures.push_back({"query of 1 MB, per byte: " + std::string(shape.looksLike),
                           "the same shape at 1000 bytes", large->second / double(longest),
                           small->second / 1000.0, "ns", "<= 2.0", 2.0});
    }
}

// A run that lists the benchmarks, or runs only some, asks for no whole-process figures.
bool partialRun(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--benchmark_filter") ||
            argument.starts_with("--benchmark_list_tests"))
            return true;
    }
    return false;
}

void addStartup(std::vector<Figure>& figures, const std::string& platform) {
    const hdb::bench::ProcessPair pair =
        hdb::bench::measurePair(STARTUP_PROBE, PLAIN_WINDOW, platform, 15);
    figures.push_back({"start-up to first paint (" + platform + ")",
                       "plain Qt window, same widgets", pair.ours.medianMs, pair.baseline.medianMs,
                       "ms", "<= 1.2", 1.2});
    figures.push_back({"peak memory (" + platform + ")", "plain Qt window, same widgets",
                       pair.ours.medianPeakKb / 1024, pair.baseline.medianPeakKb / 1024, "MB",
                       "<= 1.1", 1.1});
}

// Start-up under a real X server where Xvfb is installed.
void addStartupUnderXvfb(std::vector<Figure>& figures) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return;
    const std::string path = xvfb.toStdString();
    char* argv[] = {const_cast<char*>(path.c_str()),   const_cast<char*>(":87"),
                    const_cast<char*>("-screen"),      const_cast<char*>("0"),
                    const_cast<char*>("1280x1024x24"), nullptr};
    pid_t server = 0;
    if (posix_spawn(&server, path.c_str(), nullptr, nullptr, argv, environ) != 0)
        return;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    setenv("DISPLAY", ":87", 1);
    addStartup(figures, "xcb");
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    hdb::hideOffscreenChatter();
    hdb::Application app(argc, argv, QStringLiteral("hengdubao"));
    const bool wholeRun = !partialRun(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianCollector collected;
    benchmark::RunSpecifiedBenchmarks(&collected);

    // The software number must keep the converter at least twice as fast as the C library is
    // on the hardware; the hardware number, four to five times.
    const bool software = hdb::kNumberIsSoftware;
    const std::string type = software ? " [software number]" : "";
    std::vector<Figure> figures;
    addInProcess(figures, collected, "parse of typical field texts" + type, "BM_Parse",
                 "BM_Parse_strtold", "strtold on the same texts", software ? 0.5 : 0.25);
    addInProcess(figures, collected, "display format of their values" + type, "BM_Format",
                 "BM_Format_snprintf", "snprintf(\"%.9Lf\") on the same values",
                 software ? 0.5 : 0.2);
    addInProcess(figures, collected, "recompute of the area group (16 writes)" + type,
                 "BM_RecomputeArea", "BM_RecomputeArea_strtold_snprintf",
                 "strtold + snprintf on the same 17 texts", software ? 0.5 : 0.25);
    addInProcess(figures, collected, "recompute of the time group (4 writes)" + type,
                 "BM_RecomputeTime", "BM_RecomputeTime_strtold_snprintf",
                 "strtold + snprintf on the same 5 texts", software ? 0.5 : 0.25);
    // Reading the query and writing its line may cost at most twice the box's own work: with a
    // target, the answer works out that one box's text (the hub's, then the target's).
    addInProcess(figures, collected, "answer(\"5尺3寸 to 米\")" + type, "BM_QueryMixToMetre",
                 "BM_QueryMixToMetre_box", "5.3 typed into 尺: the length group's recompute", 3.0);
    addQueryGrowth(figures, collected);
    addInProcess(figures, collected, "key release in edKm2, widgets and repaint",
                 "BM_KeyReleaseArea", "BM_KeyReleaseArea_setText",
                 "the same setText calls and repaint", 1.1);
    // The whole-process figures take a minute; a partial run asked for others.
    if (wholeRun) {
        addStartup(figures, "offscreen");
        addStartupUnderXvfb(figures);
    }
    hdb::bench::printTable(figures);
    return 0;
}
