// hengdubao-bench: runs the in-process benchmarks and the whole-process measurements, then
// prints one table of figures beside their baselines.
#include "bench/figures.h"
#include "bench/process_bench.h"

#include "app/application.h"

#include <benchmark/benchmark.h>

#include <QStandardPaths>

#include <chrono>
#include <csignal>
#include <map>
#include <spawn.h>
#include <string>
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

Figure inProcess(const MedianCollector& collected, const std::string& name,
                 const std::string& ours, const std::string& baseline, double limit) {
    return {name, baseline, collected.medians.at(ours), collected.medians.at(baseline), "ns",
            "<= " + std::to_string(limit).substr(0, 4), limit};
}

void addStartup(std::vector<Figure>& figures, const std::string& platform) {
    const hdb::bench::ProcessPair pair =
        hdb::bench::measurePair(STARTUP_PROBE, PLAIN_WINDOW, platform, 15);
    figures.push_back({"start-up to first paint (" + platform + ")", "plain Qt window, same widgets",
                       pair.ours.medianMs, pair.baseline.medianMs, "ms", "<= 1.2", 1.2});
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
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(":87"),
                    const_cast<char*>("-screen"), const_cast<char*>("0"),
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
    benchmark::Initialize(&argc, argv);
    MedianCollector collected;
    benchmark::RunSpecifiedBenchmarks(&collected);

    std::vector<Figure> figures{
        inProcess(collected, "parse of typical field texts", "BM_Parse",
                  "BM_Parse_strtold", 0.25),
        inProcess(collected, "display format of their values", "BM_Format",
                  "BM_Format_snprintf", 0.2),
        inProcess(collected, "recompute of the area group (16 writes)", "BM_RecomputeArea",
                  "BM_RecomputeArea_strtold_snprintf", 0.25),
        inProcess(collected, "recompute of the time group (4 writes)", "BM_RecomputeTime",
                  "BM_RecomputeTime_strtold_snprintf", 0.25),
        inProcess(collected, "key release in edKm2, widgets and repaint",
                  "BM_KeyReleaseArea", "BM_KeyReleaseArea_setText", 1.1),
    };
    figures[0].baseline = "strtold on the same texts";
    figures[1].baseline = "snprintf(\"%.9Lf\") on the same values";
    figures[2].baseline = "strtold + snprintf on the same 17 texts";
    figures[3].baseline = "strtold + snprintf on the same 5 texts";
    figures[4].baseline = "the same setText calls and repaint";
    addStartup(figures, "offscreen");
    addStartupUnderXvfb(figures);
    hdb::bench::printTable(figures);
    return 0;
}
