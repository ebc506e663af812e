#!/usr/bin/python3
# Reads the running program over the AT-SPI bus as a screen reader does, in two ways:
#   atspi_check.py check APP     fails (exit 1) on an unnamed focusable object or button, on a
#                                page tab list that is not sixteen named tabs with one selected,
#                                on a change of tab that does not tell the old and the new tab's
#                                selected state, on date pickers that do not report their dates,
#                                on an unnamed find box, list of answers or answer, and on an
#                                unnamed focusable object or text in the About dialog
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


def unnamed(objects, roles):
    """Objects that are focusable or of one of `roles` and have no name."""
    return [f'unnamed {a.getRoleName()} in {a.parent.name!r}' for a in objects
            if (a.getState().contains(pyatspi.STATE_FOCUSABLE) or a.getRole() in roles) and not a.name]


def events_while(kinds, act, patience_ms=1500):
    """The events of `kinds` (as (type, name, detail1)) sent while `act` runs and shortly after."""
    heard = []

    def on_event(event):
        heard.append((event.type, event.source.name, event.detail1))

    for kind in kinds:
        pyatspi.Registry.registerEventListener(on_event, kind)
    loop = GLib.MainLoop()
    GLib.timeout_add(200, lambda: act() and False)
    GLib.timeout_add(patience_ms, loop.quit)
    loop.run()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(on_event, kind)
    return heard


def press(accessible):
    accessible.queryAction().doAction(0)


def press_into_modal(accessible):
    """Presses a button that opens a modal dialog: the program answers the press only once the
    dialog has closed, so the call gives up waiting while the dialog is read."""
    try:
        press(accessible)
    except GLib.GError:
        pass


def check_tab_change(tabs):
    """Choosing another tab tells the old tab's selected state lost and the new one's gained."""
    old = next(t for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED))
    new = tabs[(tabs.index(old) + 1) % len(tabs)]
    heard = events_while(['object:state-changed:selected'], lambda: press(new))
    expected = [('object:state-changed:selected', old.name, 0),
                ('object:state-changed:selected', new.name, 1)]
    missing = [e for e in expected if e not in heard]
    press(old)
    return [f'choosing tab {new.name!r} did not tell {missing} (heard {heard})'] if missing else []


def check_about(app):
    """The About dialog, opened by its button: nothing focusable or textual without a name."""
    about = [a for a in walk(app) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == '关于本软件']
    if len(about) != 1:
        return ['no About button named 关于本软件']
    GLib.timeout_add(100, lambda: press_into_modal(about[0]) and False)
    loop = GLib.MainLoop()
    GLib.timeout_add(1500, loop.quit)
    loop.run()
    dialogs = [app.getChildAtIndex(i) for i in range(app.childCount)]
    dialogs = [d for d in dialogs if d is not None and d.getRole() == pyatspi.ROLE_DIALOG]
    if not dialogs:
        return ['the About button opened no dialog']
    objects = list(walk(dialogs[0]))
    problems = unnamed(objects, {pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON})
    close = [a for a in objects if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if close:
        press(close[0])
    return [f'About dialog: {p}' for p in problems]


def check_find(objects):
    """The find box is named, and a query typed into it shows a named list of named answers."""
    boxes = [a for a in objects if a.name == '查找单位或换算'
             and a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    if len(boxes) != 1:
        return [f'{len(boxes)} find boxes named 查找单位或换算, expected one']
    boxes[0].queryEditableText().setTextContents('英寸')
    lists = []
    deadline = time.monotonic() + 5
    while not lists and time.monotonic() < deadline:
        time.sleep(0.2)
        lists = [a for a in walk(boxes[0].getApplication()) if a.getRole() == pyatspi.ROLE_LIST
                 and a.getState().contains(pyatspi.STATE_SHOWING)]
    if len(lists) != 1:
        return [f'typing into the find box showed {len(lists)} lists, expected one']
    answers = [lists[0].getChildAtIndex(i) for i in range(lists[0].childCount)]
    problems = [] if lists[0].name else ['the find list has no name']
    if not answers or any(not a.name for a in answers):
        problems.append(f'the find list holds {len(answers)} answers, not all named')
    boxes[0].queryEditableText().setTextContents('')
    return problems


def check(app):
    problems = []
    buttons = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}
    objects = list(walk(app))
    problems += unnamed(objects, buttons)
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
        else:
            problems += check_tab_change(tabs)
    pickers = [a for a in objects if a.getRole() == pyatspi.ROLE_SPIN_BUTTON and a.name in ('从', '到')]
    if len(pickers) != 2:
        problems.append(f'{len(pickers)} date pickers named 从 and 到, expected two')
    for picker in pickers:
        text = text_of(picker) or ''
        if has_value(picker) or not any(c.isdigit() for c in text):
            problems.append(f'picker {picker.name!r} reports {text!r} (value interface: {has_value(picker)})')
    problems += check_find(objects)
    problems += check_about(app)
    for problem in problems:
        print(problem)
    print(f'{len(objects)} objects read, {len(problems)} problems')
    return 1 if problems else 0


# Keys pressed in the journey, each with what it is for.
JOURNEY = [('Tab', 'from the start'), ('Tab', ''), ('Tab', 'the find box')] + [('Tab', '')] * 6 + [
    ('Up', 'the year it selected'), ('alt+Down', 'its calendar'), ('Right', 'the next day'),
    ('Down', 'a week on'), ('Page_Down', 'a month on'), ('Escape', 'closes, date kept'),
    ('F4', 'the calendar again'), ('Left', 'the day before'), ('Return', 'picks it'),
    ('Tab', 'the other picker'), ('Tab', 'the month calendar'), ('Tab', 'onto the tabs'),
    ('Tab', 'the About button'), ('Tab', 'the Exit button'), ('Tab', 'the find box'),
    ('Tab', 'into the fields'),
    ('ctrl+Tab', 'the next tab'), ('ctrl+Tab', ''), ('ctrl+shift+Tab', 'back'),
    ('shift+Tab', 'the find box'), ('shift+Tab', 'the Exit button'),
    ('shift+Tab', 'the About button'),
    ('shift+Tab', 'onto the tabs'), ('Right', 'the next tab'), ('Tab', 'the About button'),
    ('ctrl+Tab', 'the next tab'), ('Tab', 'the Exit button'), ('Tab', 'the find box'),
    ('Tab', 'into its fields'),
    ('F1', 'in a field: nothing'), ('shift+Tab', 'the find box'),
    ('shift+Tab', 'the Exit button'), ('F1', 'the About dialog'),
    ('Return', 'closes it'),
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

    def on_selected(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_PAGE_TAB:
            heard.append(f'selected {event.source.name!r}')

    def on_window(event):
        if event.source.getRole() == pyatspi.ROLE_DIALOG:
            heard.append(f'dialog {event.source.name!r}')

    pyatspi.Registry.registerEventListener(on_window, 'window:activate')
    pyatspi.Registry.registerEventListener(on_focus, 'object:state-changed:focused')
    pyatspi.Registry.registerEventListener(on_selected, 'object:state-changed:selected')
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
    GLib.timeout_add(60000, loop.quit)
    loop.run()
    for key, why, announced in heard_steps:
        print(f'{key:16} {why:24} ' + (' / '.join(announced) if announced else '(nothing)'))
    return 0


if __name__ == '__main__':
    mode, name = sys.argv[1], sys.argv[2]
    application = find_application(name)
    sys.exit(check(application) if mode == 'check' else journey(application))
