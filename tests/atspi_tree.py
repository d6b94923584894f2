# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""What the tests through AT-SPI share: failures kept as they come, waiting while AT-SPI's
events are delivered, the program's application found by its process, the accessible tree
walked to find a node by role and name, and the few things a screen reader does with a node: a
button pressed, a box read, what the window last told."""

import re
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def pump(seconds):
    """Lets AT-SPI deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def app_root(pid):
    """The accessible application of the process pid, or None while it has none."""
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def wait_for(find, what, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        pump(0.1)
    raise SystemExit("FAIL: " + what + " never appeared")


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        try:
            stack.extend(node[i] for i in range(node.childCount))
        except Exception:
            pass


def find(root, role, name=None, pattern=None, shown=False):
    """The first node of the role with the name, or a name matching the pattern; only one on
    screen when shown."""
    for node in nodes(root):
        try:
            if node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if pattern is not None and not re.fullmatch(pattern, node.name or ""):
                continue
            if shown and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            return node
        except Exception:
            continue
    return None


def press(button):
    """Its Press action, as a screen reader's command does."""
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def value(box):
    text = box.queryText()
    return text.getText(0, text.characterCount)


def told(root):
    """What the window last announced: the name of its status bar, whose notice a screen reader
    speaks as it shows."""
    bar = find(root, pyatspi.ROLE_STATUS_BAR)
    return bar.name if bar else ""
