#!/usr/bin/env python3
"""hengdubao-convert's prompt on a real terminal (a tmux pane): keys typed, the screen read back.
The arrow keys edit Chinese lines and recall earlier ones, the history survives into the next
run in XDG_STATE_HOME, and nothing of it happens when standard input is a pipe.

Usage: line_editing.py HENGDUBAO-CONVERT [EMULATOR...]
Exits 77 (skipped) where tmux is not installed.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
COOKIE = "_HiStOrY_V2_"  # the first line of libedit's history files
ZH = {"LANG": "zh_CN.UTF-8"}
EN = {"LANG": "C"}


class Terminal:
    """One run of the program in a tmux pane of its own server, 100 columns wide."""
    started = 0

    def __init__(self, work, program, environment, pipe_out=False):
        # A socket of its own: a server being killed may still answer on the last one's.
        Terminal.started += 1
        self.socket = os.path.join(work, f"tmux-{Terminal.started}")
        command = " ".join(shlex.quote(word) for word in program)
        # The sanitizers' settings pass through, so that a sanitized build reports as it would.
        sanitizers = {name: value for name, value in os.environ.items()
                      if name.endswith("SAN_OPTIONS")}
        variables = " ".join(f"{name}={shlex.quote(value)}"
                             for name, value in {**sanitizers, **environment}.items())
        # env -i: the program sees only the test's variables, and the terminal's TERM.
        runner = (f'env -i TERM="$TERM" PATH=/usr/bin:/bin {variables} {command}'
                  + (" | cat" if pipe_out else "") + "; echo @@ended $?; sleep 60")
        # tmux itself reads the pane's UTF-8 whatever the program's locale.
        self.tmux("new-session", "-d", "-x", "100", "-y", "50", runner,
                  env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "TMUX_TMPDIR": work})

    def tmux(self, *arguments, env=None):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *arguments],
                              capture_output=True, text=True, env=env, timeout=20).stdout

    def screen(self):
        return self.tmux("capture-pane", "-p", "-J", "-S", "-").splitlines()

    def wait_for(self, check, what):
        """Waits, twenty seconds at most, until check(screen) holds."""
        for _ in range(200):
            if check(self.screen()):
                return True
            time.sleep(0.1)
        raise AssertionError(f"{what}; the screen:\n" + "\n".join(self.screen()))

    def keys(self, *keys):
        """Each of KEYS by tmux's name (Enter, Left, Up, BSpace, C-d); anything else is typed."""
        for key in keys:
            if key in ("Enter", "Left", "Up", "BSpace", "C-d"):
                self.tmux("send-keys", key)
            else:
                self.tmux("send-keys", "-l", key)

    def close(self):
        self.tmux("kill-server")


def count(screen, line):
    return sum(1 for shown in screen if shown.rstrip() == line)


def first_answer_line(program, query, environment):
    """What the program answers to QUERY on its command line: the oracle for typed queries."""
    done = subprocess.run(program + [query], capture_output=True, text=True,
                          env={"PATH": "/usr/bin:/bin", **environment}, timeout=50)
    return done.stdout.splitlines()[0]


def history_lines(path):
    """The lines of a history file, decoded: libedit writes blanks and other bytes as octal
    escapes (\\040)."""
    with open(path, "rb") as file:
        lines = file.read().split(b"\n")[:-1]
    if not lines or lines[0] != COOKIE.encode():
        raise AssertionError(f"{path} is no history file: {lines[:2]}")
    octal = re.compile(rb"\\([0-7]{3})")
    return [octal.sub(lambda m: bytes([int(m[1], 8)]), l).decode() for l in lines[1:]]


def session(work, program, environment, pipe_out=False):
    terminal = Terminal(work, program, environment, pipe_out)
    prompt = "> " if environment.get("LANG") == "C" else "换算> "
    terminal.wait_for(lambda screen: any(l.startswith(prompt.rstrip()) for l in screen),
                      "no prompt")
    return terminal, prompt


def typed(terminal, prompt, *keys, answer=None):
    """Types KEYS then Enter, and waits for the next prompt, and for ANSWER to show once more
    than before. Keys are sent only at a prompt: typed ahead, the terminal would echo them
    while the program answers."""
    def prompts(screen):
        return sum(1 for shown in screen if shown.startswith(prompt.rstrip()))
    screen = terminal.screen()
    before, answers = prompts(screen), count(screen, answer)
    terminal.keys(*keys, "Enter")
    terminal.wait_for(lambda screen: prompts(screen) > before and
                      [l.rstrip() for l in screen if l.strip()][-1] == prompt.rstrip(),
                      f"no prompt after {keys}")
    if answer is not None and count(terminal.screen(), answer) <= answers:
        raise AssertionError(f"{keys} did not answer '{answer}':\n" +
                             "\n".join(terminal.screen()))


def check_recall_and_history(work, program, failures):
    """Up recalls the line before, in this run and the next; blanks and repeats are not kept."""
    state = os.path.join(work, "state")
    environment = {**ZH, "HOME": os.path.join(work, "home"), "XDG_STATE_HOME": state}
    query = "5尺3寸 to 米"
    answer = first_answer_line(program, query, ZH)
    terminal, prompt = session(work, program, environment)
    try:
        typed(terminal, prompt, query, answer=answer)
        typed(terminal, prompt, "Up", answer=answer)
        typed(terminal, prompt, "   ")  # a blank line asks again and is not kept
        typed(terminal, prompt, "1斤 to 克", answer="1斤 = 500 克")
        typed(terminal, prompt, "Up", "Up", answer=answer)
        terminal.keys("C-d")
        terminal.wait_for(lambda screen: any(l.startswith("@@ended") for l in screen),
                          "Ctrl+D did not end the prompt")
        screen = terminal.screen()
        if "@@ended 0" not in screen:
            failures.append("every query answered, yet the exit status is not 0:\n" +
                            "\n".join(screen))
        if count(screen, answer) != 3 or count(screen, prompt + query) != 3:
            failures.append(f"Up and Enter did not answer '{query}' again:\n" + "\n".join(screen))
    finally:
        terminal.close()

    history = os.path.join(state, "hengdubao", "history")
    if not os.path.isfile(history):
        return failures.append(f"no history file {history}")
    folder_mode = os.stat(os.path.dirname(history)).st_mode & 0o777
    if folder_mode != 0o700:
        failures.append(f"history folder mode {oct(folder_mode)}, not 0700")
    lines = history_lines(history)
    # the query, 1斤 to 克, the query again: the blank line and the repeat are left out
    if len(lines) != 3:
        failures.append(f"history holds {len(lines)} lines, not 3: {lines}")

    terminal, prompt = session(work, program, environment)
    try:
        typed(terminal, prompt, "Up", "Up", answer="1斤 = 500 克")  # from the first run
    except AssertionError as error:
        failures.append(f"a new run does not recall the last one's lines: {error}")
    finally:
        terminal.close()


# Keys that edit a line with Chinese in it, each row to end as "5尺3寸": an insertion after a
# move left over a wide character, and a wide character deleted from the middle.
EDITS = [
    ("Left over 寸, then 3", ["5尺寸", "Left", "3"]),
    ("BSpace deletes 米", ["5米寸", "Left", "BSpace", "尺3"]),
]


def locales():
    """Chinese messages with the ever-present C.UTF-8 characters; zh_CN.UTF-8 where it is
    generated; and LANG=C, where the program still reads and shows UTF-8."""
    available = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()
    found = [{**ZH, "LC_CTYPE": "C.UTF-8"}, EN]
    if "zh_cn.utf8" in available.split():
        found.append(ZH)
    return found


def check_editing(work, program, failures):
    for environment in locales():
        answer = first_answer_line(program, "5尺3寸", environment)
        state = tempfile.mkdtemp(dir=work)
        terminal, prompt = session(work, program, {**environment, "XDG_STATE_HOME": state})
        try:
            for name, keys in EDITS:
                try:
                    typed(terminal, prompt, *keys, answer=answer)
                except AssertionError as error:
                    failures.append(f"{environment}: {name}: {error}")
                    continue
                if count(terminal.screen(), prompt + "5尺3寸") == 0:
                    failures.append(f"{environment}: {name}: the line does not show as typed")
        finally:
            terminal.close()


def check_no_history_without_terminal(work, program, failures):
    """A pipe on standard input reads a batch as ever; a pipe on standard output keeps the plain
    prompt. Neither writes a history."""
    state = os.path.join(work, "pipe-state")
    environment = {"PATH": "/usr/bin:/bin", **ZH, "HOME": work, "XDG_STATE_HOME": state}
    done = subprocess.run(program, input="5尺3寸 to 米\n\n", capture_output=True, text=True,
                          env=environment, timeout=50)
    if done.stdout != "5尺3寸 = 1.766666667 米\n\n" or done.stderr or done.returncode:
        failures.append(f"batch from a pipe changed: {done}")
    terminal, prompt = session(work, program, environment, pipe_out=True)
    try:
        typed(terminal, prompt, "1斤 to 克", answer="1斤 = 500 克")
        if count(terminal.screen(), prompt + "1斤 to 克") != 1:
            failures.append("output to a pipe: the plain prompt does not show the line typed")
    finally:
        terminal.close()
    if os.path.exists(state):
        failures.append(f"a history was written without a terminal: {os.listdir(state)}")


def check_history_limits(work, program, failures):
    """A relative XDG_STATE_HOME is ignored for ~/.local/state; the file keeps the last 1000
    lines; a folder that cannot be made costs one line on standard error and no answer."""
    inch = first_answer_line(program, "1 inch to cm", EN)
    home = os.path.join(work, "limits-home")
    history = os.path.join(home, ".local", "state", "hengdubao", "history")
    os.makedirs(os.path.dirname(history))
    with open(history, "w", encoding="utf-8") as file:
        file.write(COOKIE + "\n" + "".join(f"{n}cm\n" for n in range(1, 1201)))
    terminal, prompt = session(work, program, {**EN, "HOME": home, "XDG_STATE_HOME": "state"})
    try:
        typed(terminal, prompt, "Up", answer=first_answer_line(program, "1200cm", EN))
        typed(terminal, prompt, "1 inch to cm", answer=inch)
    finally:
        terminal.close()
    lines = history_lines(history)
    if len(lines) != 1000 or lines[-2:] != ["1200cm", "1 inch to cm"]:
        failures.append(f"capped history: {len(lines)} lines ending {lines[-2:]}")

    blocked = os.path.join(work, "not-a-folder")
    open(blocked, "w").close()
    terminal, prompt = session(work, program, {**EN, "XDG_STATE_HOME": blocked})
    try:
        typed(terminal, prompt, "1 inch to cm", answer=inch)
        typed(terminal, prompt, "Up", answer=inch)
        said = [l for l in terminal.screen() if "history" in l]
        if len(said) != 1 or blocked not in said[0]:
            failures.append(f"an unwritable history should be said once: {said}")
    finally:
        terminal.close()


def main():
    if shutil.which("tmux") is None:
        print("tmux is not installed: the terminal checks are skipped")
        return SKIPPED
    program = sys.argv[2:] + [os.path.abspath(sys.argv[1])]
    failures = []
    checks = [check_recall_and_history, check_editing, check_no_history_without_terminal,
              check_history_limits]
    for check in checks:
        with tempfile.TemporaryDirectory() as work:
            try:
                check(work, program, failures)
            except AssertionError as error:
                failures.append(f"{check.__name__}: {error}")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(checks)} terminal checks: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
