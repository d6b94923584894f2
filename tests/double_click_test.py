# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Double-clicks the real program's buttons with the X server's own mouse, as a young pupil
does, and reads what came of it through AT-SPI: a double-click on the start button starts the
quiz and judges nothing; a double-click on 判定 with the right answer judges it once, and the
next question stays unjudged. Each double-click is followed by a digit typed through X, and read
back before anything is checked: the X server delivers events in order, so by then the program
has had both clicks."""

import math
import os
import re
import subprocess
import sys

import pyatspi

from atspi_tree import app_root, check, failures, find, told, value, wait_for

# Two clicks this far apart are one double-click by any desktop's measure (Qt's default is
# 400 ms).
DOUBLE_CLICK_MS = 60


def double_click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(
        [
            "xdotool",
            "mousemove",
            str(box.x + box.width // 2),
            str(box.y + box.height // 2),
            "click",
            "--repeat",
            "2",
            "--delay",
            str(DOUBLE_CLICK_MS),
            "1",
        ],
        check=True,
    )


def typed_and_read(box, digit):
    """Types a digit through X into the box that has the focus, and waits until it is there."""
    before = value(box)
    subprocess.run(["xdotool", "type", digit], check=True)
    wait_for(lambda: value(box) == before + digit, "the digit %s in the box" % digit)


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        root = wait_for(lambda: app_root(program.pid), "the program's accessible application")
        start = wait_for(
            lambda: find(root, pyatspi.ROLE_PUSH_BUTTON, "ここをクリックしてスタート！"), "the start button"
        )
        double_click(start)
        heard = wait_for(
            lambda: re.fullmatch(r"第1問。分母は(\d+)。分子を入れてください。" r"中心角(\d+)°のおうぎ形。", told(root)),
            "the first question told",
        )
        angle = int(heard.group(2))
        numerator = angle // math.gcd(angle, 360)
        upper = find(root, pyatspi.ROLE_TEXT, "分子")
        typed_and_read(upper, str(numerator))
        check(
            told(root) == heard.group(0),
            "after a double-click on the start button the window told: " + told(root),
        )
        check(find(root, pyatspi.ROLE_LABEL, "第1問") is not None, "still question 1")

        judge = find(root, pyatspi.ROLE_PUSH_BUTTON, "判定")
        double_click(judge)
        wait_for(lambda: find(root, pyatspi.ROLE_LABEL, "第2問"), "question 2")
        typed_and_read(upper, "7")
        check(
            find(root, pyatspi.ROLE_LABEL, "正解") is not None,
            "the mark after a double-click on 判定 is not 正解",
        )
        check(
            re.fullmatch(r"正解。１発クリア1回。第2問。.*", told(root)) is not None,
            "after a double-click on 判定 the window told: " + told(root),
        )
    finally:
        program.terminate()
        program.wait(10)
    print("double_click: %d passed, %d failed" % (0 if failures else 1, len(failures)))
    return 1 if failures else 0


sys.exit(main())
