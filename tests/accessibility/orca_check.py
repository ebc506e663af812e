#!/usr/bin/python3
# What Orca says of the program, read from Orca's debug log while keys are pressed with xdotool:
#   orca_check.py APP ORCA_LOG
# Types a value into the first field, Tabs onto the converted ones and the first date picker,
# changes its year and Shift+Tabs back: each value and date must be heard whole, never with a
# character missing. Ctrl+Right at the end of a field, and the word at its end asked directly,
# must leave the program answering; Ctrl+Tab must be heard as the next tab's name; Ctrl+F must be
# heard as the find box, and Down there as the first answer of a query, whole (a unit, a
# conversion, an error); F1 must read every line of the About dialog once, and Enter close it.
# Prints what Orca said at each key; exits 1 on a problem.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from atspi_check import find_application, walk

# An utterance may run over lines of the log: it ends with a quote at a line's end or before
# the voice's settings.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?=\{|$)", re.S | re.M)
# After a key, Orca is taken to have said all it says of it once it kept quiet this long.
QUIET, LONGEST = 1.0, 8.0
# The find box's name: a text box, but not a conversion field.
FIND_BOX = '查找单位或换算'
# Queries typed into it, in letters that any keyboard map types: a unit found, a conversion
# and an error.
FIND_QUERIES = ['inch', '5 ft 11 in to cm', '5 xyz', '1 fm to m']
# An answer with an exponent must be heard as a power of ten, not spelt out as written.
SPOKEN_EXPONENT = '1乘10的负15次方'


class OrcaLog:
    """What Orca says, read from its debug log."""

    def __init__(self, path):
        self.path, self.read = path, 0

    def new(self):
        try:
            with open(self.path, encoding='utf-8', errors='replace') as log:
                log.seek(self.read)
                text = log.read()
                self.read = log.tell()
        except FileNotFoundError:
            return []
        # The log indents an utterance's further lines.
        return [re.sub(r'\n +', '\n', m.group(1)) for m in SPEECH.finditer(text)]

    def until_quiet(self):
        """All Orca says from now until it is idle: until its log, which has lines for every
        event it handles, has stopped growing a while. Speech alone can pause while Orca still
        works through the events of a key."""
        said, size, last, began = [], -1, time.monotonic(), time.monotonic()
        while time.monotonic() - last < QUIET and time.monotonic() - began < LONGEST:
            time.sleep(0.1)
            said += self.new()
            if self.read != size:
                size, last = self.read, time.monotonic()
        return said


def focused(app, patience=5.0):
    """The control with the focus, waited for a while: on a busy machine the focus reaches the
    accessibility tree a little after the key."""
    deadline = time.monotonic() + patience
    while True:
        for accessible in walk(app):
            if accessible.getState().contains(pyatspi.STATE_FOCUSED) and accessible.childCount == 0:
                return accessible
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def text_of(accessible):
    """A field's text, or the name of a control that has none, such as a button."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return accessible.name
    return text.getText(0, text.characterCount)


def alone(form):
    """A pattern for `form` not run into other letters, digits or points."""
    return r'(?<![\w.])' + re.escape(form) + r'(?![\w.])'


def cut_short(value, said):
    """The utterances that hold a shorter form of `value` (its start, or it with a character
    missing) where it does not hold `value` itself: a digit heard as gone."""
    forms = {value[:i] for i in range(1, len(value))}
    forms |= {value[:i] + value[i + 1:] for i in range(len(value))} - {''}
    rest = [re.sub(alone(value), '|', s) for s in said]
    # The same digits in another wording ('4 April 2001' for '4 Apr 2001') lose nothing.
    digits = re.sub(r'\D', '', value)
    return [s for s, r in zip(said, rest) if any(re.search(alone(f), r) for f in forms)
            and not (digits and digits in re.sub(r'\D', '', r))]


def heard_whole(value, said):
    return any(re.search(alone(value), s) for s in said)


def about_dialog(app, step, problems):
    """F1 from a control that is not a field opens the About dialog: every line it shows must be
    heard exactly once as it opens. Enter closes it (Escape leaves it open)."""
    for _ in range(4):
        now = focused(app)
        if now is not None and now.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON):
            break
        step(f'shift+Tab from {now.name if now else None}', 'shift+Tab')
    said = step('F1', 'F1')
    dialogs = [a for a in walk(app) if a.getRole() == pyatspi.ROLE_DIALOG]
    if not dialogs:
        problems.append(f'F1: no dialog opened; heard {said}')
        return
    lines = [a.name for a in walk(dialogs[0]) if a.getRole() == pyatspi.ROLE_LABEL and a.name
             and a.getState().contains(pyatspi.STATE_SHOWING)]
    heard = '\n'.join(said)
    for line in lines:
        if heard.count(line) != 1:
            problems.append(f'F1: {line!r} heard {heard.count(line)} times in {said}')
    step('Return', 'Return')
    if any(a.getRole() == pyatspi.ROLE_DIALOG for a in walk(app)):
        problems.append('Return: the About dialog is still open')


def find_answer(app, step, problems, query):
    """Ctrl+F reaches the find box, whose name is heard, or selects its last query; typed, a query
    shows its answers, and Down makes the first one current: it must be heard whole. Escape
    closes the list."""
    before = focused(app)
    said = step('ctrl+f', 'ctrl+f')
    box = focused(app)
    if box is None or box.name != FIND_BOX:
        problems.append(f'ctrl+f: the focus is on {box.name if box else None}, not the find box')
        return
    # From within the box, Ctrl+F selects the last query, and that is what is heard.
    arrived = before is None or before.name != FIND_BOX
    if arrived and not any(FIND_BOX in s for s in said):
        problems.append(f'ctrl+f: {FIND_BOX!r} not heard in {said}')
    step(f'typed {query}', typed=query)
    lists = [a for a in walk(app) if a.getRole() == pyatspi.ROLE_LIST
             and a.getState().contains(pyatspi.STATE_SHOWING)]
    answers = [lists[0].getChildAtIndex(i).name for i in range(lists[0].childCount)] if lists else []
    if not answers:
        problems.append(f'{query}: no list of answers showed')
        return
    said = step(f'Down onto {answers[0]}', 'Down')
    # Orca ends the line with its full stop, which heard_whole takes for a decimal point.
    if not any(answers[0] in s for s in said):
        problems.append(f'Down: the answer {answers[0]!r} not heard whole in {said}')
    if query == '1 fm to m' and not any(SPOKEN_EXPONENT in s for s in said):
        problems.append(f'Down: {SPOKEN_EXPONENT!r} not heard in {said}')
    step('Escape', 'Escape')


def main(name, log_path):
    # A request that never answers must fail the check, not wait for D-Bus's 25 seconds.
    Atspi.set_timeout(5000, 15000)
    app = find_application(name)
    log = OrcaLog(log_path)
    window = subprocess.run(['xdotool', 'search', '--sync', '--pid', str(app.get_process_id()),
                             '--onlyvisible', '--name', '.'], capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(['xdotool', 'windowactivate', '--sync', window[0]])
    title = app.getChildAtIndex(0).name
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and not any(title in s for s in log.until_quiet()):
        pass  # Orca is ready once it has read the window's title
    problems, heard = [], []

    def step(label, *keys, typed=None):
        log.new()
        if typed is not None:
            subprocess.run(['xdotool', 'type', '--delay', '100', typed])
        else:
            subprocess.run(['xdotool', 'key', '--clearmodifiers', *keys])
        said = log.until_quiet()
        heard.append([label, said])
        return said

    def expect_whole(label, value, said):
        if not heard_whole(value, said):
            problems.append(f'{label}: {value!r} not heard whole in {said}')
        if short := cut_short(value, said):
            problems.append(f'{label}: {value!r} heard cut short as {short}')

    def onto(keys, why=''):
        """Moves the focus with `keys`; what Orca said must hold the new focus's text whole."""
        said = step('', keys)
        now = focused(app)
        if now is None:
            raise SystemExit(f'{keys}: nothing has the focus; what Orca said: {said}')
        value = text_of(now)
        heard[-1][0] = f'{keys} onto {now.name} ({value}){why}'
        expect_whole(keys, value, said)
        return now, value, said

    try:
        # The window starts on its tabs; Tab goes on through About, Exit and the find box to the
        # first field.
        first = None
        for _ in range(5):
            first, _, said = onto('Tab', ' from the start' if first is None else '')
            if first.name == FIND_BOX and not any(FIND_BOX in s for s in said):
                problems.append(f'Tab: the find box not heard in {said}')
            if first.getRole() == pyatspi.ROLE_TEXT and first.name != FIND_BOX:
                break
        step(f'typed 0.34 into {first.name}', typed='0.34')
        second, converted, _ = onto('Tab')
        onto('shift+Tab')
        onto('Tab')
        for _ in range(4):
            picker, date, _ = onto('Tab')
        said = step('Up', 'Up')
        expect_whole('Up', text_of(picker), said)
        last, _, _ = onto('shift+Tab')
        step('End', 'End')
        step('ctrl+Right at the end', 'ctrl+Right')
        # The request Orca makes, asked directly as well, then another: both must answer.
        text = last.queryText()
        text.getTextAtOffset(text.characterCount, pyatspi.TEXT_BOUNDARY_WORD_START)
        text_of(last)
        said = step('ctrl+Tab', 'ctrl+Tab')
        objects = list(walk(app))
        tabs = [a.name for a in objects if a.getRole() == pyatspi.ROLE_PAGE_TAB
                and a.getState().contains(pyatspi.STATE_SELECTED)]
        heard[-1][0] = f'ctrl+Tab to the tab {tabs}'
        # A field's description is its quantity, often the tab's name too: that is not it.
        quantities = {a.description for a in objects if a.getRole() == pyatspi.ROLE_TEXT}
        if len(tabs) != 1 or not any(re.search(alone(tabs[0]), s) for s in said
                                     if s.strip(' .') not in quantities):
            problems.append(f'ctrl+Tab: the tab {tabs} not heard in {said}')
        for query in FIND_QUERIES:
            find_answer(app, step, problems, query)
        about_dialog(app, step, problems)
    except GLib.GError as error:  # no reply: the program no longer answers
        problems.append(f'the program no longer answers after {heard[-1][0]}: {error.message}')
    for label, said in heard:
        print(f'{label:36} ' + (' / '.join(repr(s) for s in said) if said else '(nothing)'))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
