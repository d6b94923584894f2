# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Plays one question of the real program through the accessibility tree, as a screen reader
user would: finds the controls by role and name, reads the question, types into a box through
EditableText, presses the judge button through its Action and reads the verdict. After a wrong
number and after an empty box it reads what a screen reader is told: the mark by its meaning,
the hint as one fraction, the words the window announces (its status bar's notice) naming what
went wrong and the box to fill, and the focus back in that box."""

import math
import os
import re
import subprocess
import sys

import pyatspi

from atspi_tree import app_root, check, failures, find, press, told, value, wait_for


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        root = wait_for(lambda: app_root(program.pid), "the program's accessible application")
        # The keyboard's focus to the window, as a window manager gives it to a new window, so
        # that a control with the focus says so.
        found = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
            check=True,
            timeout=20,
            capture_output=True,
            text=True,
        )
        subprocess.run(["xdotool", "windowfocus", found.stdout.split()[0]], check=True)
        wait_for(
            lambda: find(root, pyatspi.ROLE_FRAME, shown=True)
            and find(root, pyatspi.ROLE_FRAME).getState().contains(pyatspi.STATE_ACTIVE),
            "the window active",
        )
        # What a screen reader finds in the window, in the order it reads it: the screen's,
        # with the focusable controls in the keyboard's; the hint's angle alone stands for its
        # parts, named as the whole fraction. Written out from the layout.
        frame = find(root, pyatspi.ROLE_FRAME)
        read = [(frame[i].getRole(), frame[i].name) for i in range(frame.childCount)]
        expected = [
            (pyatspi.ROLE_IMAGE, "割合を当てよう！"),
            (pyatspi.ROLE_PUSH_BUTTON, "ここをクリックしてスタート！"),
            (pyatspi.ROLE_LABEL, "第１問"),
            (pyatspi.ROLE_LABEL, "１発クリア"),
            (pyatspi.ROLE_LABEL, ""),
            (pyatspi.ROLE_FILLER, "おうぎ形の図"),
            (pyatspi.ROLE_LABEL, "？"),
            (pyatspi.ROLE_PUSH_BUTTON, "判定"),
            (pyatspi.ROLE_LABEL, "未入力"),
            (pyatspi.ROLE_TEXT, "分母"),
            (pyatspi.ROLE_TEXT, "分子"),
            (pyatspi.ROLE_IMAGE, "sector-drill おうぎ形ドリル 2026"),
            (pyatspi.ROLE_STATUS_BAR, ""),
        ]
        check(read == expected, "the window reads: %r" % [name for _, name in read])
        start = wait_for(
            lambda: find(root, pyatspi.ROLE_PUSH_BUTTON, "ここをクリックしてスタート！"), "the start button"
        )
        press(start)

        question = wait_for(
            lambda: find(root, pyatspi.ROLE_LABEL, pattern="第[0-9]+問"), "the question number"
        )
        check(question.name == "第1問", "question number reads " + question.name)
        canvas = wait_for(
            lambda: find(root, pyatspi.ROLE_UNKNOWN, "おうぎ形の図")
            or find(root, pyatspi.ROLE_FILLER, "おうぎ形の図")
            or find(root, pyatspi.ROLE_PANEL, "おうぎ形の図"),
            "the figure",
        )
        match = re.fullmatch("中心角([0-9]+)°のおうぎ形", canvas.description)
        check(match is not None, "figure description reads " + repr(canvas.description))
        angle = int(match.group(1))
        numerator = angle // math.gcd(angle, 360)
        denominator = 360 // math.gcd(angle, 360)

        upper = find(root, pyatspi.ROLE_TEXT, "分子")
        lower = find(root, pyatspi.ROLE_TEXT, "分母")
        judge = find(root, pyatspi.ROLE_PUSH_BUTTON, "判定")
        check(
            upper is not None and lower is not None and judge is not None,
            "boxes 分子, 分母 and the button 判定 are in the tree",
        )
        check(value(lower) == str(denominator), "分母 reports " + repr(value(lower)))
        check(value(upper) == "", "分子 starts empty")

        upper.queryEditableText().setTextContents(str(numerator + denominator))
        press(judge)
        mark = wait_for(lambda: find(root, pyatspi.ROLE_LABEL, "不正解"), "the verdict 不正解")
        hint = find(root, pyatspi.ROLE_LABEL, "%d°/360°" % angle)
        check(hint is not None and showing(hint), "the hint reads %d°/360°" % angle)
        # What went wrong, the hint that helps and the box to fill, in words.
        miss = "不正解。ヒントは%d°/360°。分子を入れてください。" % angle
        wait_for(lambda: told(root) == miss, "the miss told as " + miss)
        check(value(upper) == "" and focused(upper), "after a miss the focus is in 分子, emptied")
        check(value(lower) == str(denominator), "after a miss 分母 holds the given denominator")

        # Nothing entered: the mark says so, the hint stays, and the box to fill is named.
        press(judge)
        empty = "未入力。分子を入れてください。"
        wait_for(lambda: told(root) == empty, "the empty answer told as " + empty)
        check(mark.name == "未入力", "the mark after an empty answer reads " + mark.name)
        check(showing(hint), "the hint stays after an empty answer")
        check(focused(upper), "after an empty answer the focus is in 分子")

        upper.queryEditableText().setTextContents(str(numerator))
        press(judge)
        wait_for(lambda: find(root, pyatspi.ROLE_LABEL, "正解"), "the verdict 正解")
        check(find(root, pyatspi.ROLE_LABEL, "第2問") is not None, "on to question 2")
        check(mark.name == "正解", "the mark's name follows the verdict")
    finally:
        program.terminate()
        program.wait(10)
    print("atspi: %d passed, %d failed" % (0 if failures else 1, len(failures)))
    return 1 if failures else 0


sys.exit(main())
