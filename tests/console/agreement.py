#!/usr/bin/env python3
"""Every query of the given replay scenarios gives the same digits in the console as in the
window's find list: the queries go through `hengdubao-convert --terse` (and `--classic --terse`)
as one batch and through `hengdubao-replay` as find commands, and each query's first answer
must agree (its value, the unit's name for a unit found by name, an empty line for a fault).
Two claims: the console's answers at true sizes are the find list's; its classic answers are
the boxes' digits, which the find list gives in brackets where they differ ("（经典：…）").

Usage: agreement.py HENGDUBAO-CONVERT HENGDUBAO-REPLAY SCENARIO.replay...
"""
import os
import re
import subprocess
import sys
import tempfile

FIND_LINE = re.compile(r"^find (\d+): (.*)$")


def queries_of(scenarios):
    queries = []
    for path in scenarios:
        with open(path, encoding="utf-8") as replay:
            for line in replay:
                line = line.rstrip("\n")
                if line.startswith("find ") and line[5:].strip():
                    queries.append(line[5:])
    return queries


def expected_terse(find_line, classic=False):
    """The terse line the console should print for the find list's first line."""
    if re.match(r"^第\d+个字：", find_line):
        return ""
    conversion = re.match(r"^.* = (\S+) .*（([^（）]*)）$", find_line)
    if conversion:
        boxes = re.match(r"^经典：(\S+)$", conversion.group(2))
        return boxes.group(1) if classic and boxes else conversion.group(1)
    unit = re.match(r"^(.*?)（[^（）]*）— ", find_line)
    return unit.group(1) if unit else None


def first_lines_of_replay(replay_program, queries):
    with tempfile.NamedTemporaryFile("w", suffix=".replay", delete=False, encoding="utf-8") as f:
        f.write("".join(f"find {q}\n" for q in queries))
        name = f.name
    try:
        done = subprocess.run([replay_program, name], capture_output=True, timeout=50,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    finally:
        os.unlink(name)
    firsts = []
    for line in done.stdout.decode().splitlines():
        found = FIND_LINE.match(line)
        if found and found.group(1) == "1":
            firsts.append(found.group(2))
    return firsts


def main():
    convert, replay = sys.argv[1], sys.argv[2]
    queries = queries_of(sys.argv[3:])
    firsts = first_lines_of_replay(replay, queries)
    failures = []
    for options, classic in ((["--terse"], False), (["--classic", "--terse"], True)):
        done = subprocess.run([convert] + options, input="".join(q + "\n" for q in queries).encode(),
                              capture_output=True, timeout=50, env={"LANG": "C"})
        terse = done.stdout.decode().split("\n")[:-1]
        if len(terse) != len(queries) or len(firsts) != len(queries):
            failures.append(f"{options}: {len(queries)} queries, {len(terse)} console lines, "
                            f"{len(firsts)} find lists")
        for query, console, window in zip(queries, terse, firsts):
            if expected_terse(window, classic) != console:
                failures.append(f"{options} {query!r}: console {console!r}, find list {window!r}")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(queries)} queries compared: {len(failures)} disagree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
