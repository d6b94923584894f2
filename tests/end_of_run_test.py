# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Plays a whole run of the real program through AT-SPI, as a screen reader user would, every
answer worked out from what the window tells, and checks how it ends: the closing message comes
as an alert with the last judgement in its description, while the window stays behind it and the
program runs on; only the pupil's dismissing it ends the run, with status 0. On the first
question that gives the numerator, a miss with the denominator box left empty is told as a wrong
answer naming the box to fill.
The run's length and the questions that give the denominator come from the build
(quiz_facts.py).
Usage: end_of_run_test.py PROGRAM (under an X server and the buses of assistive technology)."""

import math
import os
import re
import subprocess
import sys

import pyatspi

from atspi_tree import app_root, check, failures, find, press, told, wait_for
from orca_speech import QUESTION
from quiz_facts import DENOMINATOR_GIVEN_UP_TO as GIVEN_UP_TO
from quiz_facts import LAST_QUESTION as LAST


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        root = wait_for(lambda: app_root(program.pid), "the program's accessible application")
        press(
            wait_for(
                lambda: find(root, pyatspi.ROLE_PUSH_BUTTON, "ここをクリックしてスタート！"), "the start button"
            )
        )
        boxes = {
            "分子": find(root, pyatspi.ROLE_TEXT, "分子"),
            "分母": find(root, pyatspi.ROLE_TEXT, "分母"),
        }
        judge = find(root, pyatspi.ROLE_PUSH_BUTTON, "判定")
        frame = find(root, pyatspi.ROLE_FRAME)
        expected, clears, missed = 1, 0, False
        while True:
            heard = wait_for(lambda: re.search(QUESTION, told(root)), "question %d" % expected)
            number, given, asked = int(heard.group(1)), heard.group(2), heard.group(4)
            angle = int(heard.group(5))
            check(number == expected, "question %d told after question %d" % (number, expected - 1))
            check(
                number > GIVEN_UP_TO or given == "分母", "question %d gives the %s" % (number, given)
            )
            g = math.gcd(angle, 360)
            right = angle // g if asked == "分子" else 360 // g
            first_try = True
            if asked == "分母" and not missed:
                # The denominator box left empty beside the given numerator is a wrong answer.
                press(judge)
                miss = "不正解。ヒントは%d°/360°。分母を入れてください。" % angle
                wait_for(lambda: told(root) == miss, "the empty denominator told as " + miss)
                missed, first_try = True, False
            boxes[asked].queryEditableText().setTextContents(str(right))
            clears += first_try
            press(judge)
            if number == LAST:
                break
            expected = number + 1
            count = "１発クリア%d回。" % clears if first_try else ""
            wait_for(
                lambda: told(root).startswith("正解。" + count + "第%d問。" % expected),
                "the right answer to question %d told" % number,
            )
        check(missed, "no question gave the numerator")

        # The closing message: an alert whose description is the last judgement. The run goes
        # on behind it: the window is there and the program runs until the pupil answers it.
        alert = wait_for(lambda: find(root, pyatspi.ROLE_ALERT, shown=True), "the closing message")
        check(
            find(alert, pyatspi.ROLE_LABEL, "お疲れ様！") is not None, "the closing message reads お疲れ様！"
        )
        check(
            alert.description == "正解。１発クリア%d回。" % clears,
            "the closing message is described as " + repr(alert.description),
        )
        check(program.poll() is None, "the program ended before the message was answered")
        check(
            frame.getState().contains(pyatspi.STATE_SHOWING),
            "the window went before the message was answered",
        )
        press(find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        try:
            status = program.wait(20)
            check(status == 0, "the program ended with status %d" % status)
        except subprocess.TimeoutExpired:
            check(False, "the program did not end when the message was answered")
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)
    print("end of run: %d passed, %d failed" % (0 if failures else 1, len(failures)))
    return 1 if failures else 0


sys.exit(main())
