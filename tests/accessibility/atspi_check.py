#!/usr/bin/python3
# Reads the running program over the AT-SPI bus as a screen reader does, in two ways:
#   atspi_check.py check APP     fails (exit 1) on an unnamed focusable object or button, on a
#                                page tab list that is not sixteen named tabs with one selected,
#                                and on date pickers that do not report their dates
#   atspi_check.py journey APP   presses Tab, Ctrl+Tab and the arrows with xdotool and prints
#                                what each focus change announces
# APP is the application's name on the bus. Needs python3-pyatspi and, for the journey, xdotool.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(name, patience=20.0):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f'no application named {name!r} on the accessibility bus')


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def has_value(accessible):
    try:
        accessible.queryValue()
        return True
    except NotImplementedError:
        return False


def announcement(accessible):
    """What a screen reader says of an object: its name, role, text and description."""
    parts = [repr(accessible.name), accessible.getRoleName()]
    text = text_of(accessible)
    if text:
        parts.append(repr(text))
    if accessible.description:
        parts.append(f'({accessible.description})')
    return ' '.join(parts)


def check(app):
    problems = []
    buttons = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}
    objects = list(walk(app))
    for accessible in objects:
        focusable = accessible.getState().contains(pyatspi.STATE_FOCUSABLE)
        if (focusable or accessible.getRole() in buttons) and not accessible.name:
            problems.append(f'unnamed {accessible.getRoleName()} in {accessible.parent.name!r}')
    lists = [a for a in objects if a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]
    if len(lists) != 1:
        problems.append(f'{len(lists)} page tab lists, expected one')
    else:
        tabs = [lists[0].getChildAtIndex(i) for i in range(lists[0].childCount)]
        if len(tabs) != 16 or any(t.getRole() != pyatspi.ROLE_PAGE_TAB or not t.name for t in tabs):
            problems.append('the page tab list is not sixteen named page tabs')
        selected = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
        if len(selected) != 1:
            problems.append(f'selected tabs: {selected}')
    pickers = [a for a in objects if a.getRole() == pyatspi.ROLE_SPIN_BUTTON and a.name in ('从', '到')]
    if len(pickers) != 2:
        problems.append(f'{len(pickers)} date pickers named 从 and 到, expected two')
    for picker in pickers:
        text = text_of(picker) or ''
        if has_value(picker) or not any(c.isdigit() for c in text):
            problems.append(f'picker {picker.name!r} reports {text!r} (value interface: {has_value(picker)})')
    for problem in problems:
        print(problem)
    print(f'{len(objects)} objects read, {len(problems)} problems')
    return 1 if problems else 0


# Keys pressed in the journey, each with what it is for.
JOURNEY = [('Tab', 'from the start')] + [('Tab', '')] * 5 + [
    ('Up', 'the year it selected'), ('Tab', 'the other picker')] + [('Tab', '')] * 3 + [
    ('ctrl+Tab', 'the next tab'), ('ctrl+Tab', ''), ('ctrl+shift+Tab', 'back'),
    ('shift+Tab', 'onto the tabs'), ('Right', 'the next tab'), ('Tab', 'into its fields'),
]


def journey(app):
    heard = []
    pid = app.get_process_id()
    window = subprocess.run(['xdotool', 'search', '--sync', '--pid', str(pid), '--onlyvisible', '--name', '.'],
                            capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(['xdotool', 'windowfocus', '--sync', window[0]])

    def on_focus(event):
        if event.detail1 == 1:
            heard.append(announcement(event.source))

    def on_text(event):
        if event.source.getState().contains(pyatspi.STATE_FOCUSED):
            heard.append(f'now {text_of(event.source)!r} ({event.source.description})')

    pyatspi.Registry.registerEventListener(on_focus, 'object:state-changed:focused')
    pyatspi.Registry.registerEventListener(on_text, 'object:text-changed:insert')
    steps = iter(JOURNEY)
    loop = GLib.MainLoop()

    def press_next():
        if heard_steps:
            heard_steps[-1][2].extend(heard)
        heard.clear()
        try:
            key, why = next(steps)
        except StopIteration:
            loop.quit()
            return False
        heard_steps.append((key, why, []))
        subprocess.run(['xdotool', 'key', '--clearmodifiers', key])
        return True

    heard_steps = []
    GLib.timeout_add(700, press_next)
    GLib.timeout_add(30000, loop.quit)
    loop.run()
    for key, why, announced in heard_steps:
        print(f'{key:16} {why:24} ' + (' / '.join(announced) if announced else '(nothing)'))
    return 0


if __name__ == '__main__':
    mode, name = sys.argv[1], sys.argv[2]
    application = find_application(name)
    sys.exit(check(application) if mode == 'check' else journey(application))
