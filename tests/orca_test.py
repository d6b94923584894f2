# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Plays the real program by ear through Orca, the screen reader, with its default settings: only
the keys a pupil plays with (and Orca's own command for the window title), and every answer
worked out from what Orca said. Checks the words Orca spoke at each step, from the SPEECH OUTPUT
lines of its debug log: the question, a wrong answer, an empty one, right answers with and
without the count rising, questions where the numerator is given, and the closing message.
The run's length and the questions that give the denominator come from the build
(quiz_facts.py).
Usage: orca_test.py PROGRAM LOG (under an X server, a window manager and the buses of assistive
technology, with speech going to a silent audio device)."""

import math
import re
import subprocess
import sys

from orca_speech import QUESTION, Speech, keys, start_orca, stop_orca, typed
from quiz_facts import DENOMINATOR_GIVEN_UP_TO as GIVEN_UP_TO
from quiz_facts import LAST_QUESTION as LAST

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


class Question:
    def __init__(self, match):
        self.number = int(match.group(1))
        self.given, self.given_value, self.asked = (
            match.group(2),
            int(match.group(3)),
            match.group(4),
        )
        self.angle = int(match.group(5))
        g = math.gcd(self.angle, 360)
        self.numerator, self.denominator = self.angle // g, 360 // g
        expected = self.denominator if self.given == "分母" else self.numerator
        check(
            self.given_value == expected and self.given != self.asked,
            "question %d: %s is %d for %d°"
            % (self.number, self.given, self.given_value, self.angle),
        )

    def answer(self, value):
        """Types into the box that has the focus and goes on to 判定 with Enter, as the pupil
        does: in the denominator box one Enter more, through the given numerator."""
        if value is not None:
            typed(str(value))
        keys(*(["Return"] * (2 if self.asked == "分子" else 3)))

    def right(self):
        return self.numerator if self.asked == "分子" else self.denominator


def main():
    program, log = sys.argv[1], sys.argv[2]
    speech = Speech(log)
    orca = start_orca(log)
    drill = None
    try:
        speech.wait(r"Screen reader on\.", "that it is on", timeout=40)
        # Started as a pupil starts it: no variable turns its accessibility on, Orca does.
        drill = subprocess.Popen([program])
        speech.wait(r"ミルポコ…割合を当てよう！ frame\.", "the window as a frame with its title")
        speech.wait(r"ここをクリックしてスタート！ push button\.", "the start button")

        # The title on Orca's command for it, Insert (Orca's key) with the keypad's Enter, once
        # Orca is idle. Should Qt not learn in time that Orca took the key, the key reaches the
        # start button as well, which then starts the quiz as the space bar would: once Orca is
        # idle again, the space bar starts it unless that question was heard.
        speech.wait_quiet()
        subprocess.run(
            [
                "xdotool",
                "keydown",
                "Insert",
                "sleep",
                "0.1",
                "key",
                "KP_Enter",
                "sleep",
                "0.1",
                "keyup",
                "Insert",
            ],
            check=True,
        )
        speech.wait(r"ミルポコ…割合を当てよう！", "the title on its command")
        speech.wait_quiet()
        if not any(re.fullmatch(QUESTION, line) for line in speech.since(speech.offset)):
            keys("space")
        question = Question(speech.wait(QUESTION, "the first question"))
        check(question.number == 1 and question.asked == "分子", "question 1 asks the numerator")

        question.answer(question.numerator + question.denominator)
        speech.wait(
            r"不正解。ヒントは%d°/360°。分子を入れてください。" % question.angle,
            "the wrong answer with the hint and the box to fill",
        )
        question.answer(None)
        speech.wait(r"未入力。分子を入れてください。", "the empty answer")

        question.answer(question.right())
        clears, heard_mode_2 = 0, False
        while True:
            first_try = question.number != 1
            if first_try:
                clears += 1
            count = "１発クリア%d回。" % clears if first_try else ""
            if question.number == LAST:
                break
            match = speech.wait(
                "正解。" + re.escape(count) + QUESTION,
                "the right answer to question %d and the next" % question.number,
            )
            previous, question = question.number, Question(match)
            check(
                question.number == previous + 1,
                "question %d follows question %d" % (question.number, previous),
            )
            heard_mode_2 = heard_mode_2 or question.asked == "分母"
            check(
                question.number > GIVEN_UP_TO or question.asked == "分子",
                "question %d asks the numerator" % question.number,
            )
            question.answer(question.right())

        # The closing message, then the judgement it follows; Enter on its OK ends the program.
        speech.wait(r".*お疲れ様！.*", "the closing message")
        speech.wait(re.escape("正解。１発クリア%d回。" % clears), "the last judgement with it")
        keys("Return")
        drill.wait(10)
        check(heard_mode_2, "a question where the numerator is given came up")
    finally:
        if drill and drill.poll() is None:
            drill.terminate()
            drill.wait(10)
        stop_orca(orca)
    print("orca: %d failed" % len(failures))
    return 1 if failures else 0


sys.exit(main())
