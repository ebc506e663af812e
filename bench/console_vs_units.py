#!/usr/bin/env python3
"""hengdubao-convert beside GNU units and qalc, in one run on the same queries: one query as
a whole process (CPU time and peak memory), and a batch of 10,000 queries on standard input.

CPU time is the child's own user + system time (wait4), the median of many runs, so other work
on a shared machine does not count. Peak memory comes from /usr/bin/time -f %M (a process
started from Python would inherit the interpreter's resident size). Prints a Markdown table.

Usage: console_vs_units.py PATH/TO/hengdubao-convert [RUNS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

# The same queries in each program's own words: (hengdubao-convert, units' "You have" and
# "You want", qalc).
QUERIES = [
    ("5 ft 11 in to m", "5 ft + 11 in", "m", "5 ft + 11 in to m"),
    ("5尺3寸 to 米", "5.3 * (1|3) m", "m", "5.3 * (1/3) m to m"),
    ("100 kg to lb", "100 kg", "lb", "100 kg to lb"),
    ("1.5 斤 to 克", "1.5 catty", "g", "1.5 * 500 g to g"),
    ("3 mi to km", "3 mile", "km", "3 mi to km"),
    ("60 mph to km/h", "60 mph", "km/hr", "60 mph to km/h"),
    ("2 英亩 to 平方米", "2 acre", "m^2", "2 acre to m^2"),
    ("100°F to °C", "tempF(100)", "tempC", "100 °F to °C"),
]
ONE_QUERY = 0  # 5 ft 11 in to m: the query timed as one whole process
BATCH = 10_000
QALC_BATCH = 1_000  # qalc is far slower per query; its rate is measured on the batch's start


def cpu_seconds(argv, stdin_path=None):
    """The child's user + system CPU time, in seconds."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, "/dev/null", os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, "/dev/null", os.O_WRONLY, 0)]
    if stdin_path:
        actions.append((os.POSIX_SPAWN_OPEN, 0, stdin_path, os.O_RDONLY, 0))
    pid = os.posix_spawn(argv[0], argv, dict(os.environ, LANG="C.UTF-8"), file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        raise RuntimeError(f"{argv} ended with status {status}")
    return usage.ru_utime + usage.ru_stime


def peak_kib(argv):
    done = subprocess.run(["/usr/bin/time", "-f", "%M", *argv], capture_output=True,
                          stdin=subprocess.DEVNULL, text=True, check=False)
    return int(done.stderr.strip().splitlines()[-1])


def median(function, runs):
    return statistics.median(function() for _ in range(runs))


def main():
    convert = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 61
    units = shutil.which("units")
    qalc = shutil.which("qalc")
    if not units:
        sys.exit("GNU units is not installed (make bench installs it)")

    ours, have, want, calc = QUERIES[ONE_QUERY]
    one = {
        "hengdubao-convert": [convert, *ours.split()],
        "GNU units": [units, "-t", have, want],
    }
    if qalc:
        one["qalc"] = [qalc, "-t", calc]
    # The floor: what starting any program costs here, for reading the ratios.
    one["/bin/true (starting a process)"] = ["/bin/true"]
    single = {name: (median(lambda a=argv: cpu_seconds(a), runs) * 1000,
                     median(lambda a=argv: peak_kib(a), max(5, runs // 4)))
              for name, argv in one.items()}

    with tempfile.TemporaryDirectory() as folder:
        paths = {name: os.path.join(folder, name) for name in ("ours", "units", "qalc")}
        picked = [QUERIES[i % len(QUERIES)] for i in range(BATCH)]
        with open(paths["ours"], "w", encoding="utf-8") as f:
            f.writelines(q[0] + "\n" for q in picked)
        with open(paths["units"], "w", encoding="utf-8") as f:
            f.writelines(f"{q[1]}\n{q[2]}\n" for q in picked)
        with open(paths["qalc"], "w", encoding="utf-8") as f:
            f.writelines(q[3] + "\n" for q in picked[:QALC_BATCH])
        batch_runs = max(3, runs // 8)
        batch = {
            "hengdubao-convert": (BATCH, median(
                lambda: cpu_seconds([convert, "-t"], paths["ours"]), batch_runs)),
            "GNU units": (BATCH, median(
                lambda: cpu_seconds([units, "-t"], paths["units"]), batch_runs)),
        }
        if qalc:
            batch["qalc"] = (QALC_BATCH, cpu_seconds([qalc, "-t", "-f", paths["qalc"]]))

    base_cpu, base_rss = single["GNU units"]
    print(f"One query ({ours!r}; units: {have!r} → {want!r}), median of {runs} runs:\n")
    print("| program | CPU time (user+sys) | × units' | peak memory | × units' |")
    print("|---|---:|---:|---:|---:|")
    for name, (cpu, rss) in single.items():
        print(f"| {name} | {cpu:.2f} ms | {cpu / base_cpu:.2f} | {rss:.0f} KiB | {rss / base_rss:.2f} |")
    base_rate = batch["GNU units"][0] / batch["GNU units"][1]
    print(f"\nA batch of {BATCH:,} queries on standard input ({len(QUERIES)} queries in turn), "
          f"median of {batch_runs} runs:\n")
    print("| program | queries | CPU time | queries per CPU second | × units' |")
    print("|---|---:|---:|---:|---:|")
    for name, (count, cpu) in batch.items():
        rate = count / cpu
        print(f"| {name} | {count:,} | {cpu * 1000:.1f} ms | {rate:,.0f} | {rate / base_rate:.2g} |")
    print("\nGoals: one query ≤ 0.25 of units' CPU time and ≤ 0.5 of its peak memory; "
          "a batch ≥ 20 × units' throughput.")


if __name__ == "__main__":
    main()
