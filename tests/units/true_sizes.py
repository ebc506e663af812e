#!/usr/bin/env python3
"""The boxes' units at their true sizes, checked against the statutes and standards with exact
fractions rather than against the program's own tables: each unit is converted into the first
unit of its quantity and back by `hengdubao-convert --json --digits 18`, and the eighteen
digits must agree with the exact ratio of the two sizes.

Usage: true_sizes.py HENGDUBAO-CONVERT [EMULATOR...]
"""
import json
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction as F

# The defined constants: the international yard and pound (1959), the imperial gallon (UK
# Weights and Measures Act 1985), the nautical mile (1929), the standard atmosphere (1954).
YARD = F("0.9144")
FOOT, INCH, MILE = YARD / 3, YARD / 36, YARD * 1760
POUND = F("0.45359237")
GALLON = F("4.54609")
NAUTICAL_MILE = F(1852)
ATMOSPHERE = F(101325)
PI = F(Decimal("3.14159265358979323846264338327950288419716939937510"))

# Each quantity's units in its first unit, by the names a query uses.
QUANTITIES = [
    {"秒": 1, "分": 60, "小时": 3600, "天": 86400, "年": 365 * 86400},
    {"米": 1, "毫米": F(1, 1000), "厘米": F(1, 100), "分米": F(1, 10), "公里": 1000,
     "海里": NAUTICAL_MILE, "英里": MILE, "里": 500, "尺": F(1, 3), "英尺": FOOT, "寸": F(1, 30),
     "英寸": INCH, "码": YARD, "丈": F(10, 3)},
    {"平方米": 1, "平方毫米": F(1, 10**6), "平方厘米": F(1, 10**4), "平方分米": F(1, 100),
     "平方公里": 10**6, "平方海里": NAUTICAL_MILE**2, "平方英里": MILE**2, "公顷": 10**4,
     "平方尺": F(1, 9), "平方英尺": FOOT**2, "平方寸": F(1, 900), "平方英寸": INCH**2,
     "平方码": YARD**2, "平方丈": F(100, 9), "亩": 60 * F(100, 9), "英亩": 4840 * YARD**2,
     "公亩": 100},
    {"立方米": 1, "立方毫米": F(1, 10**9), "立方厘米": F(1, 10**6), "立方分米": F(1, 1000),
     "立方寸": F(1, 30)**3, "立方英寸": INCH**3, "立方丈": F(10, 3)**3},
    {"公升": 1, "毫升": F(1, 1000), "厘升": F(1, 100), "分升": F(1, 10), "市升": 1,
     "加仑": GALLON, "品脱": GALLON / 8, "夸脱": GALLON / 4, "配克": GALLON * 2,
     "蒲式耳": GALLON * 8, "液量盎司": GALLON / 160, "及耳": GALLON / 32},
    {"千克": 1, "克": F(1, 1000), "毫克": F(1, 10**6), "市斤": F(1, 2), "英磅": POUND,
     "打兰": POUND / 256, "盎司": POUND / 16, "谷": POUND / 7000, "长吨": 2240 * POUND,
     "短吨": 2000 * POUND, "吨": 1000},
    {"帕": 1, "巴": 10**5, "毫巴": 100, "托": ATMOSPHERE / 760, "标准大气压": ATMOSPHERE,
     "工程大气压": F("98066.5"), "毫米汞柱": F("13.5951") * 1000 * F("9.80665") / 1000},
    {"米/秒": 1, "千米/小时": F(1000, 3600), "节": NAUTICAL_MILE / 3600},
    {"特克斯": 1, "旦尼尔": F(1, 9)},
    {"特斯拉": 1, "高斯": F(1, 10**4)},
    {"安培每米": 1, "楞次": 1, "奥斯特": 1000 / (4 * PI)},
    {"勒克斯": 1, "福透": 10**4},
    {"坎/米2": 1, "熙提": 10**4},
    {"贝可": 1, "居里": F(37 * 10**9)},
    {"戈瑞": 1, "拉德": F(1, 100)},
    {"希沃特": 1, "雷姆": F(1, 100)},
    {"库仑每千克": 1, "伦琴": F("0.000258")},
]

# Temperatures are points, not sizes: the exact value of each query.
TEMPERATURES = {
    "100 华氏度 to 摄氏度": F(340, 9),
    "-40 华氏度 to 摄氏度": -40,
    "1 列氏度 to 华氏度": F(1, 1) * 5 / 4 * 9 / 5 + 32,
    "37 摄氏度 to 华氏度": F(37) * 9 / 5 + 32,
    "0 K to 华氏度": F("-273.15") * 9 / 5 + 32,
}

# Eighteen significant digits, after a few roundings in the 64-bit significand.
TOLERANCE = F(1, 10**16)


def cases():
    for sizes in QUANTITIES:
        first, first_size = next(iter(sizes.items()))
        for name, size in sizes.items():
            yield f"1 {name} to {first}", F(size) / F(first_size)
            yield f"1 {first} to {name}", F(first_size) / F(size)
    yield from TEMPERATURES.items()


def main():
    convert = sys.argv[2:] + sys.argv[1:2]  # a cross-built converter runs in its emulator
    table = list(cases())
    done = subprocess.run(convert + ["--json", "--digits", "18"], capture_output=True,
                          input="".join(q + "\n" for q, _ in table).encode(), timeout=50,
                          env={"LANG": "C.UTF-8"})
    lines = done.stdout.decode().split("\n")[:-1]
    failures = []
    if len(lines) != len(table):
        failures.append(f"{len(table)} queries, {len(lines)} answers: {done.stderr.decode()}")
    for (query, exact), line in zip(table, lines):
        answer = json.loads(line)
        if answer.get("kind") != "conversion":
            failures.append(f"{query}: {line}")
            continue
        value = F(Decimal(answer["value"]))
        off = abs(value - exact) / abs(exact) if exact else abs(value)
        if off > TOLERANCE:
            failures.append(f"{query}: {answer['value']}, exactly {float(exact)!r} "
                            f"(off by {float(off):.3g})")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(table) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
