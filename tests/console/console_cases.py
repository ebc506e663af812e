#!/usr/bin/env python3
"""hengdubao-convert as a user runs it: arguments and standard input in, standard output,
standard error and the exit status out, each case a row of the table below.

Usage: console_cases.py HENGDUBAO-CONVERT [EMULATOR...]
"""
import json
import subprocess
import sys

ZH = {"LANG": "zh_CN.UTF-8"}
EN = {"LANG": "C"}

# (name, arguments, standard input or None, environment, expected stdout, expected stderr
#  (None: anything), exit status)
CASES = [
    ("target", ["5尺3寸", "to", "米"], None, ZH, "5尺3寸 = 1.766666667 米\n", "", 0),
    ("words joined into one query", ["5", "ft", "11", "in", "to", "m"], None, ZH,
     "5 ft 11 in = 1.8034 米\n", "", 0),
    ("negative amount is no option", ["-40", "F", "to", "C"], None, ZH,
     "-40 F = -40 摄氏度\n", "", 0),
    ("no target: every unit at its true size, lined up at the point", ["5", "尺"], None, ZH,
     "5 尺（长度）=\n"
     "     1.666666667 米\n"
     "  1666.666666667 毫米\n"
     "   166.666666667 厘米\n"
     "    16.666666667 分米\n"
     "     0.001666667 公里\n"
     "     0.000899928 海里\n"
     "     0.001035619 英里\n"
     "     0.003333333 里\n"
     "     5           尺\n"
     "     5.468066492 英尺\n"
     "    50           寸\n"
     "    65.6167979   英寸\n"
     "     1.822688831 码\n"
     "     0.5         丈\n", "", 0),
    ("classic: the boxes' digits", ["--classic", "5", "尺"], None, ZH,
     "5 尺（长度）=\n"
     "     1.666666667 米\n"
     "  1666.666667    毫米\n"
     "   166.6666667   厘米\n"
     "    16.66666667  分米\n"
     "     0.001666667 公里\n"
     "     0.0009      海里\n"
     "     0.001035    英里\n"
     "     0.003333333 里\n"
     "     5           尺\n"
     "     5.468333334 英尺\n"
     "    50.00000001  寸\n"
     "    65.61666668  英寸\n"
     "     1.822666667 码\n"
     "     0.5         丈\n", "", 0),
    ("ambiguous with a target: every reading, quantities named", ["2", "T"], None, ZH,
     None, "", 0),
    ("terse", ["-t", "一斤二两", "to", "克"], None, ZH, "600\n", "", 0),
    ("tiny values never read 0", ["1", "fm", "to", "m"], None, ZH, "1 fm = 1E-15 米\n", "", 0),
    ("significant digits", ["--digits", "4", "1", "lb", "in", "g"], None, ZH,
     "1 lb = 453.6 克\n", "", 0),
    ("significant digits, joined", ["--digits=3", "-t", "123456", "m"], None, ZH,
     "1.23E5\n", "", 0),
    ("json: the boxes' digits beside an answer that differs", ["--json", "1", "lb", "in", "g"],
     None, ZH,
     '{"query":"1 lb in g","kind":"conversion","amount":"453.59237","value":"453.59237",'
     '"classic":"453.514739229","unit":"克","quantity":"质量","text":"1 lb = 453.59237 克"}\n',
     "", 0),
    ("significant digits out of range", ["--digits", "19", "1", "m"], None, EN, "",
     "hengdubao-convert: value out of range: --digits 19\nTry 'hengdubao-convert --help'.\n", 2),
    ("significant digits missing", ["1", "m", "--digits"], None, EN, "",
     "hengdubao-convert: option needs a value: --digits\nTry 'hengdubao-convert --help'.\n", 2),
    ("terse, unit found by name", ["--terse", "yingcun"], None, ZH, "英寸\n", "", 0),
    ("Chinese fault with its caret", ["5尺xyz"], None, ZH, "",
     "hengdubao-convert: 第3个字：不认识“xyz”\n  5尺xyz\n     ^\n", 1),
    ("English fault, caret by display width", ["5斤", "to", "米"], None, EN, "",
     "hengdubao-convert: character 7: mass cannot be converted to length\n"
     "  5斤 to 米\n         ^\n", 1),
    ("en_GB is English too", ["37℃", "+", "1℃"], None, {"LANG": "zh_CN.UTF-8", "LC_ALL": "en_GB.UTF-8"},
     "", "hengdubao-convert: character 5: temperatures cannot be added\n  37℃ + 1℃\n      ^\n", 1),
    ("blank query on the command line", [""], None, EN, "",
     "hengdubao-convert: character 1: missing number\n  \n  ^\n", 1),
    ("batch: one line out per line in, faults numbered on stderr",
     [], "5尺 to 米\n\nxyz\n1斤 to 克\r\n3 m + 2 kg\n", ZH,
     "5尺 = 1.666666667 米\n\n\n1斤 = 500 克\n\n",
     "hengdubao-convert: 第3行：第1个字：不认识“xyz”\n  xyz\n  ^\n"
     "hengdubao-convert: 第5行：第9个字：长度不能和质量相加\n  3 m + 2 kg\n          ^\n", 1),
    ("batch in English", [], "1 kg to 斤\nkg to g\n", EN, "1 kg = 2 市斤\n\n",
     "hengdubao-convert: line 2: character 1: missing number before “kg”\n  kg to g\n  ^\n", 1),
    ("batch, terse, all answered", ["-t"], "5'11\" to cm\n100°F to °C\n", ZH,
     "180.34\n37.777777778\n", "", 0),
    ("batch, no target, one line", [], "1 kg\n", ZH, None, "", 0),
    ("unknown option", ["--frobnicate", "5米"], None, EN, "",
     "hengdubao-convert: unknown option: --frobnicate\nTry 'hengdubao-convert --help'.\n", 2),
    ("an arrow key's escape sequence in a query is shown escaped", [], "5 m\x1b[A\n", EN, "\n",
     "hengdubao-convert: line 1: character 4: unknown word “\\e[A”\n  5 m\\e[A\n     ^\n", 1),
    ("control characters in an option are shown escaped", ["--\x1b[A\u202e"], None, ZH, "",
     "hengdubao-convert: 不认识的选项：--\\e[AU+202E\n请看“hengdubao-convert --help”。\n", 2),
    ("connectors and grouped digits of other converters", ["1 000 000", "m", ">", "km"], None,
     ZH, "1 000 000 m = 1000 公里\n", "", 0),
    ("decimal comma where the locale writes one", ["1,5", "m", "as", "cm"], None,
     {"LANG": "de_DE.UTF-8"}, "1,5 m = 150 厘米\n", "", 0),
    ("LC_NUMERIC decides the decimal comma", ["1,25", "m", "to", "cm"], None,
     {"LANG": "zh_CN.UTF-8", "LC_NUMERIC": "fr_FR.UTF-8"}, "1,25 m = 125 厘米\n", "", 0),
    ("one comma and three digits: thousands, then the decimal reading", ["1,500 m to cm"], None,
     {"LANG": "pt_BR.UTF-8"}, "1,500 m = 150000 厘米（长度）\n1,500 m = 150 厘米（长度）\n", "",
     0),
    ("a point locale reads one comma and three digits as thousands alone", ["1,500 m to cm"],
     None, {"LANG": "de_CH.UTF-8"}, "1,500 m = 150000 厘米\n", "", 0),
    ("list of an unknown quantity", ["--list", "nosuch"], None, ZH, "",
     "hengdubao-convert: 没有这个量：nosuch\n请看“hengdubao-convert --list”。\n", 2),
    ("list=, empty", ["--list="], None, EN, "", None, 2),
    ("help", ["--help"], None, EN, None, "", 0),
]


def run(program, arguments, stdin, environment):
    env = {"PATH": "/usr/bin:/bin"}
    env.update(environment)
    done = subprocess.run(program + arguments, input=(stdin or "").encode(),
                          capture_output=True, env=env, timeout=50)
    return done.stdout, done.stderr, done.returncode


def check_table(program, failures):
    for name, arguments, stdin, environment, out, err, status in CASES:
        stdout, stderr, code = run(program, arguments, stdin, environment)
        got = (stdout.decode(), stderr.decode(), code)
        want = (out if out is not None else got[0], err if err is not None else got[1], status)
        if got != want:
            failures.append(f"{name}: got {got!r}\n  expected {want!r}")


def check_shapes(program, failures):
    """What the table cannot say exactly: line counts, JSON, long lines, broken bytes."""
    stdout, _, code = run(program, ["2", "T"], None, ZH)
    if stdout.decode() != "2 T = 20000 高斯（磁感应强度）\n2 T = 2000 千克(公斤)（质量）\n" and \
            not stdout.decode().startswith("2 T（磁感应强度）=\n"):
        failures.append(f"ambiguous plain output: {stdout.decode()!r}")
    stdout, _, _ = run(program, ["1", "kg"], None, ZH)
    stdout_batch, _, _ = run(program, [], "1 kg\n", ZH)
    table_values = [line.split()[0] for line in stdout.decode().splitlines()[1:]]
    batch_values = stdout_batch.decode().rstrip("\n").split(" = ")[1:]
    if stdout_batch.decode().count("\n") != 1 or \
            [v.split(" ")[0] for v in batch_values] != table_values:
        failures.append(f"no-target batch line {stdout_batch!r} differs from the table {stdout!r}")

    # JSON: one valid object per line, whatever the input, readings where ambiguous.
    queries = ["5尺3寸 to 米", "3分", "xyz \"quoted\" \\ \t", "", "英寸",
               "5\x01米", "37℃ 是多少"]
    stdin = "\n".join(queries).encode() + b"\n\xff\xfe5\xc3\xa9 \xed\xa0\x80\xc0\xaf\n"
    done = subprocess.run(program + ["--json"], input=stdin, capture_output=True,
                          env={"LANG": "C"}, timeout=50)
    lines = done.stdout.split(b"\n")[:-1]
    if len(lines) != len(queries) + 1 or done.returncode != 1:
        failures.append(f"json batch: {len(lines)} lines, status {done.returncode}")
    objects = []
    for line in lines:
        if not line:
            objects.append(None)  # the blank query's blank line
            continue
        try:
            objects.append(json.loads(line.decode("utf-8", errors="strict")))
        except (ValueError, UnicodeDecodeError) as error:
            failures.append(f"not JSON ({error}): {line!r}")
            return
    expect = [
        {"query": "5尺3寸 to 米", "kind": "conversion", "amount": "1.766666667",
         "value": "1.76666666666666667", "unit": "米", "quantity": "长度",
         "text": "5尺3寸 = 1.766666667 米"},
        None, None, None, None, None, None, None]
    if objects[0] != expect[0]:
        failures.append(f"json target: {objects[0]}")
    readings = objects[1].get("readings", [])
    if [r["quantity"] for r in readings] != ["时间", "长度", "质量", "面积"] or \
            objects[1]["amount"] != "180" or len(readings[0]["units"]) < 5:
        failures.append(f"json readings of 3分: {objects[1]}")
    if objects[2] != {"query": "xyz \"quoted\" \\ \t", "kind": "error", "position": 1,
                      "message": "unknown word “xyz”",
                      "text": "character 1: unknown word “xyz”"}:
        failures.append(f"json error: {objects[2]}")
    if objects[3] is not None or objects[4]["kind"] != "unit" or objects[4]["unit"] != "英寸":
        failures.append(f"json blank line or unit: {objects[3]} {objects[4]}")
    if objects[5]["query"] != "5\x01米" or objects[6]["kind"] != "conversion":
        failures.append(f"json control character: {objects[5]}")
    if objects[7]["query"] != "\ufffd\ufffd5é \ufffd\ufffd\ufffd\ufffd\ufffd" or \
            objects[7]["kind"] != "error":
        failures.append(f"json broken UTF-8: {objects[7]}")

    # A 1 MB line between two queries: answered or refused, the lines around it unharmed.
    long_line = "1" * (1 << 20) + " 米"
    stdin = "1 米 to 厘米\n" + long_line + "\n" + "(" * (1 << 20) + "\n2 米 to 厘米\n"
    stdout, stderr, code = run(program, ["-t"], stdin, EN)
    lines = stdout.decode().split("\n")
    if lines[0] != "100" or lines[3] != "200" or len(lines) != 5 or code != 1:
        failures.append(f"1 MB lines: {[l[:40] for l in lines]} status {code}")
    if len(stderr) > 4000 or b"line 2: character 1048577: number out of range" not in stderr \
            or b"line 3: character " not in stderr:
        failures.append(f"1 MB lines' faults: {stderr[:300]!r}… ({len(stderr)} bytes)")

    # --list: every quantity, with English names and pinyin; one quantity by either name.
    listed, _, code = run(program, ["--list"], None, ZH)
    listed = listed.decode()
    for word in ["长度 (length)", "质量 (mass)", "光亮度 (luminance)", "yingcun", "英寸"]:
        if word not in listed:
            failures.append(f"--list lacks {word!r}")
    one, _, _ = run(program, ["--list", "LENGTH"], None, ZH)
    same, _, _ = run(program, ["--list", "长度"], None, ZH)
    one = one.decode()
    if one != same.decode() or not one.startswith("长度 (length)\n") or "质量" in one:
        failures.append(f"--list length: {one[:200]!r}")
    # columns lined up by display width: each row's pinyin starts in the same column
    starts = set()
    for name, pinyin in [("米", "mi"), ("英寸", "yingcun"), ("丈", "zhang"), ("公里", "gongli")]:
        row = next((r for r in one.splitlines() if r.startswith("  " + name + " ")), "")
        starts.add(display_width(row[:row.rfind(" " + pinyin) + 1]) if row.endswith(pinyin) else -1)
    if len(starts) != 1 or -1 in starts:
        failures.append(f"--list columns not lined up: {sorted(starts)}")
    version, _, code = run(program, ["--version"], None, EN)
    if not version.decode().startswith("hengdubao-convert ") or code != 0:
        failures.append(f"--version: {version!r}")


def display_width(text):
    import unicodedata
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def main():
    program = sys.argv[2:] + [sys.argv[1]]
    failures = []
    check_table(program, failures)
    check_shapes(program, failures)
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(CASES)} table cases and the shape checks: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
