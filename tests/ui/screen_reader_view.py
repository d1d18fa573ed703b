#!/usr/bin/python3
"""The window as a screen reader finds it on the accessibility bus.

Started inside a session bus of its own (see tests/CMakeLists.txt), it starts an X server, says
that a screen reader is running, as one does, starts the real program on a small stylesheet and
reads the program's accessible tree over AT-SPI, the way a screen reader reaches it:

- no accessible name carries the "&" of an access key, and every control that takes the focus
  has a name;
- the toggles and the alignment buttons are check buttons whose checked state follows the style
  chosen in the list;
- a page button's default action shows its page, as a click does;
- a toggle's and an alignment button's default action edit the style, and the CSS code view
  shows the edit.

Usage: screen_reader_view.py PROGRAM
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The longest any awaited change may take: the program's start, a selection, a page switch.
DEADLINE = 90.0

# Roles of controls a user reaches and a screen reader must name.
NAMED_ROLES = {
    "push button", "check box", "radio button", "combo box", "text", "list", "tree",
    "panel", "page tab", "slider", "spin button", "entry", "link",
}

# Each page button, and a control found on its page only.
PAGES = [
    ("Text", "check box", "Font:"),
    ("Box", "panel", "Border side"),
    ("Back", "check box", "Repeat:"),
    ("Size", "check box", "Z-index:"),
    ("Misc", "check box", "Cursor:"),
    ("Other", "text", "Style attributes"),
]

STYLESHEET = "h1 { color: teal }\np { font-weight: bold; text-align: center }\n"

failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def check(ok, what):
    if not ok:
        fail(what)
    return ok


def wait_for(what, condition):
    """Polls until the condition holds; a failure when it does not within the deadline."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            if condition():
                return True
        except GLib.Error:
            pass  # the tree changes under the query; ask again
        time.sleep(0.2)
    fail(what)
    return False


def announce_screen_reader():
    """Sets the bus status a screen reader sets when it starts, which turns the bridge on."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for status in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", status, GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, -1, None)


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def has(node, state):
    return node.get_state_set().contains(state)


def find(root, role, name):
    for node in nodes(root):
        if node.get_role_name() == role and node.get_name() == name:
            return node
    return None


def find_program(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window_of(app):
    """The main window: the frame that holds the style list (the web view has a frame too)."""
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_role_name() == "frame" \
                and find(child, "tree", "Style list") is not None:
            return child
    return None


def default_action(node):
    """Does what a screen reader's "activate" does: the first of the node's actions."""
    if not check("Action" in node.get_interfaces() and Atspi.Action.get_n_actions(node) > 0,
                 f'"{node.get_name()}" has no action'):
        return None
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)  # its successor is not bound
        name = Atspi.Action.get_action_name(node, 0)
    Atspi.Action.do_action(node, 0)
    return name


def start_display():
    """An X server of the test's own on the first free display, which it names when ready."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as answer:
        display = answer.readline().strip()
    if not display:
        server.kill()
        raise SystemExit("FAIL: the X server did not start")
    return server, ":" + display


def main():
    program = sys.argv[1]
    announce_screen_reader()
    server, display = start_display()
    try:
        return run_program(program, display)
    finally:
        server.terminate()
        server.wait()


def run_program(program, display):
    with tempfile.TemporaryDirectory() as temp:
        sheet = os.path.join(temp, "doc.css")
        with open(sheet, "w", encoding="utf-8") as out:
            out.write(STYLESHEET)
        env = dict(os.environ, DISPLAY=display,
                   TOVELSTYLE_REGISTRY_DIR=os.path.join(temp, "registry"))
        env.pop("XAUTHORITY", None)
        env.pop("QT_QPA_PLATFORM", None)  # the X display, where the bridge lives
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # only the bus status turns it on
        proc = subprocess.Popen([program, sheet], env=env)
        try:
            run(proc)
        finally:
            proc.kill()
            proc.wait()
    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("PASS")
    return 0


def run(proc):
    found = {}

    def program_window():
        if proc.poll() is not None:
            raise SystemExit(f"FAIL: the program ended with {proc.returncode} before its window came")
        app = find_program(proc.pid)
        if app is None:
            return False
        app.set_cache_mask(Atspi.Cache.NONE)
        found["window"] = window_of(app)
        return found["window"] is not None

    if not wait_for("the program's window on the accessibility bus", program_window):
        return
    window = found["window"]
    tree = find(window, "tree", "Style list")
    wait_for("the stylesheet's rules in the style list",
             lambda: {"h1", "p"} <= {n.get_name() for n in nodes(tree)})

    # Names as they are spoken: no access-key marks, and none missing on what takes the focus.
    for node in nodes(window):
        name = node.get_name() or ""
        role = node.get_role_name()
        check("&" not in name, f'{role} "{name}" is named with an access-key mark')
        if role in NAMED_ROLES and has(node, Atspi.StateType.FOCUSABLE):
            check(name != "", f"a focusable {role} has no name")

    # Choosing "p" in the list, as a screen reader's selection does.
    Atspi.Table.add_row_selection(tree, 1)
    bold = find(window, "check box", "font-weight: bold")
    center = find(window, "check box", "Align text: center")
    left = find(window, "check box", "Align text: left")
    if not (check(bold is not None, "no toggle named font-weight: bold")
            and check(center is not None and left is not None, "no alignment buttons")):
        return
    wait_for("the bold toggle checked for p", lambda: has(bold, Atspi.StateType.CHECKED))
    check(has(bold, Atspi.StateType.PRESSED), "the bold toggle is not pressed")
    check(has(center, Atspi.StateType.CHECKED), "center alignment is not checked for p")
    check(not has(left, Atspi.StateType.CHECKED), "left alignment is checked for p")
    italic = find(window, "check box", "font-style: italic")
    check(italic is not None and not has(italic, Atspi.StateType.CHECKED),
          "the italic toggle is checked for p")

    # The page buttons' default action shows their pages.
    for caption, role, control in PAGES:
        button = find(window, "check box", caption)
        if not check(button is not None, f'no page button "{caption}"'):
            continue
        action = default_action(button)
        on_page = find(window, role, control)
        check(on_page is not None, f'no {role} "{control}" on the {caption} page')
        wait_for(f'the {caption} page shown by the button\'s "{action}" action',
                 lambda: has(button, Atspi.StateType.CHECKED) and on_page is not None
                 and has(on_page, Atspi.StateType.SHOWING))
        for other, _, _ in PAGES:
            if other != caption:
                check(not has(find(window, "check box", other), Atspi.StateType.CHECKED),
                      f'the {other} page button is checked beside {caption}')
    text_page = find(window, "check box", "Text")
    default_action(text_page)
    wait_for("the Text page shown again", lambda: has(italic, Atspi.StateType.SHOWING))

    # A toggle's and an alignment button's default action edit the style.
    code = find(window, "text", "CSS code")
    if not check(code is not None, "no CSS code view"):
        return

    def code_shows(attribute, value):
        # The code view lines its values up in a column.
        text = Atspi.Text.get_text(code, 0, Atspi.Text.get_character_count(code))
        return re.search(rf"^\s*{attribute}:\s+{value};", text, re.MULTILINE) is not None

    default_action(italic)
    wait_for("italic written by the toggle's default action",
             lambda: code_shows("font-style", "italic"))
    check(has(italic, Atspi.StateType.CHECKED), "the italic toggle is not checked once pressed")
    right = find(window, "check box", "Align text: right")
    default_action(right)
    wait_for("right alignment written by the button's default action",
             lambda: code_shows("text-align", "right"))
    check(has(right, Atspi.StateType.CHECKED), "right alignment is not checked once pressed")
    check(not has(center, Atspi.StateType.CHECKED), "center alignment stays checked beside right")


if __name__ == "__main__":
    sys.exit(main())
