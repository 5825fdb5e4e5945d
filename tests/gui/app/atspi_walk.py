#!/usr/bin/python3
"""Reads the windows of accessibility_probe through the real Linux accessibility stack (AT-SPI),
as a screen reader does: the missed-alert notice, the calendar and the schedule with their cells;
then presses the countdown panel's right arrow twice and prints the description changes heard.

Usage: /usr/bin/python3 tests/gui/app/atspi_walk.py build/test/tests/gui/accessibility_probe
It starts its own X server (xvfb-run), session bus and accessibility bus, and prints what it read.
Debian's python3-pyatspi is needed: run it with /usr/bin/python3."""

import os
import subprocess
import sys
import time


def start_buses():
    out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"], check=True,
                         capture_output=True, text=True).stdout.split()
    os.environ["DBUS_SESSION_BUS_ADDRESS"], os.environ["DBUS_SESSION_BUS_PID"] = out[0], out[1]
    return subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])


def texts(node):
    parts = [node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append("description=" + repr(node.description))
    try:
        value = node.queryText().getText(0, -1)
        if value and value != node.name:
            parts.append("text=" + repr(value))
    except NotImplementedError:
        pass
    states = node.getState()
    import pyatspi
    for state, word in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SELECTED, "selected")):
        if states.contains(state):
            parts.append(word)
    return " ".join(parts)


def cell_text(cell):
    """A cell's name, with [selected] and [focused] when it is."""
    if cell is None:
        return "-"
    import pyatspi
    states = cell.getState()
    marks = "".join(" [%s]" % word for state, word in ((pyatspi.STATE_SELECTED, "selected"),
                                                        (pyatspi.STATE_FOCUSED, "focused"))
                    if states.contains(state))
    return repr(cell.name) + marks


def walk(node, depth, limit):
    print("  " * depth + texts(node))
    import pyatspi
    if node.getRole() == pyatspi.ROLE_TABLE:
        table = node.queryTable()
        print("  " * (depth + 1) + "table %d x %d" % (table.nRows, table.nColumns))
        for row in range(table.nRows):
            cells = [table.getAccessibleAt(row, column) for column in range(table.nColumns)]
            print("  " * (depth + 1) + " | ".join(cell_text(cell) for cell in cells))
        return
    if depth < limit:
        for child in node:
            if child is not None:
                walk(child, depth + 1, limit)


def find(node, role, name):
    """The first node below `node` with this role and name, or None."""
    if node is None:
        return None
    if node.getRole() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def pump(seconds):
    """Runs the GLib loop that delivers the AT-SPI events for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.02)


def press_and_listen(window, arrow_name, presses):
    """Presses the named arrow through its AT-SPI action and prints each description change heard."""
    import pyatspi
    arrow = find(window, pyatspi.ROLE_PUSH_BUTTON, arrow_name)
    if arrow is None:
        print("no push button %r" % arrow_name)
        return
    heard = []

    def listener(event):
        heard.append("%s from %s %r: %r" % (event.type, event.source.getRoleName(), event.source.name,
                                           event.source.description))

    event_name = "object:property-change:accessible-description"
    pyatspi.Registry.registerEventListener(listener, event_name)
    pump(0.5)
    print("%s %r description=%r" % (arrow.getRoleName(), arrow.name, arrow.description))
    for press in range(presses):
        arrow.queryAction().doAction(0)
        pump(1)
        print("press %d:" % (press + 1))
        for line in heard or ["  (nothing heard)"]:
            print("  " + line)
        heard.clear()
    pyatspi.Registry.deregisterEventListener(listener, event_name)


def main():
    if "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "-a", sys.executable] + sys.argv)
    launcher = start_buses()
    time.sleep(1)
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    probe = subprocess.Popen([sys.argv[1]], env=env, stdout=subprocess.PIPE, text=True)
    try:
        if probe.stdout.readline().strip() != "ready":
            sys.exit("the probe did not start")
        time.sleep(1)
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [app for app in desktop if app is not None and app.name == os.path.basename(sys.argv[1])]
        if not apps:
            sys.exit("the probe is not on the accessibility bus")
        for window in apps[0]:
            if window.name != "Denovka" or "--all" in sys.argv:
                walk(window, 0, 8)
        main_windows = [window for window in apps[0] if window.name == "Denovka"]
        if main_windows:
            press_and_listen(main_windows[0], "Další výročí", 2)
    finally:
        probe.terminate()
        probe.wait()
        launcher.terminate()
        subprocess.run(["kill", os.environ.get("DBUS_SESSION_BUS_PID", "")], check=False)


if __name__ == "__main__":
    main()
