# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Plays the page in Firefox by ear through Orca, the screen reader, with its default settings:
only the keys a pupil presses, and every answer worked out from what Orca said. After the start
and after every judgement, the focus moves into the box to type in, and Orca must say so (the box
by its name, as an entry): without that Orca stays in browse mode, where the pupil's digits are
Orca's commands and never reach the box. Each run is a new Firefox with a new profile; the words
come from the SPEECH OUTPUT lines of Orca's debug log.
Usage: orca_firefox_test.py SITE SERVE NODE LOG RUNS (under an X server, a window manager and the
buses of assistive technology, with speech going to a silent audio device)."""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from functools import partial

sys.path.insert(
    0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests")
)
import orca_speech  # noqa: E402
from orca_speech import QUESTION, Speech, start_orca, stop_orca  # noqa: E402

# Orca's words when the focus lands in a box: its name and role, then what it holds.
ENTRY = r"(分子|分母) entry\b.*"

# A closed network and no first-run pages: only the page's own server is asked for anything.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "browser.startup.firstrunSkipsHomepage": True,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.normandy.enabled": False,
    "app.update.auto": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.translations.enable": False,
    "browser.tabs.warnOnClose": False,
    "signon.rememberSignons": False,
}


# Keys a little slower than the desktop's test presses them: Firefox hands each on to Orca
# through one more process.
keys = partial(orca_speech.keys, delay=60)
typed = partial(orca_speech.typed, delay=60)


class Question:
    def __init__(self, match):
        self.number = int(match.group(1))
        self.given, self.asked = match.group(2), match.group(4)
        self.angle = int(match.group(5))
        g = math.gcd(self.angle, 360)
        self.numerator, self.denominator = self.angle // g, 360 // g

    def answer(self, speech, value):
        """Types into the box that has the focus and goes on to 判定 with Enter, as the pupil
        does, each Enter once Orca has said where the one before went: in the denominator box one
        Enter more, through the given numerator. Returns how much Orca had said when the last
        Enter judged, None if it never said where one went."""
        if value is not None:
            since = log_size(speech.path)
            typed(str(value))
            # The pupil hears the last digit echoed and glances at the box before Enter. Orca
            # takes a focus change ahead of the box's text events still queued; one of those
            # handled after the focus has gone to 判定 puts Orca back in the box without a word,
            # and the focus arriving there after the judgement then says nothing. So Enter waits
            # until Orca has handled the caret's move past the last digit.
            speech.wait(re.escape(str(value)[-1]) + " ?", "the last digit echoed")
            caret = r"EVENT MANAGER: Dequeued object:text-caret-moved \[entry \| (分子|分母)\] \(%d,"
            logged(speech.path, since, caret % len(str(value)), "handled the caret's move")
        steps = ([r"分子 entry\b.*"] if self.asked == "分母" else []) + [r"判定 push button.*"]
        for where in steps:
            keys("Return")
            if not speech.wait(where, "the focus on its way to 判定"):
                return None
        judged = len(speech.lines())
        keys("Return")
        return judged

    def right(self):
        return self.numerator if self.asked == "分子" else self.denominator


def log_size(log):
    try:
        return os.path.getsize(log)
    except FileNotFoundError:
        return 0


def logged(log, since, pattern, what, timeout=20):
    """Waits until Orca's debug log, from byte `since` on, has a line that matches `pattern`, as
    Orca writes one when it has done something; whether it came."""
    line = re.compile(pattern)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open(log, "rb") as text:
            text.seek(since)
            if line.search(text.read().decode("utf-8", "replace")):
                return True
        time.sleep(0.05)
    print("  Orca never wrote that it had %s (%s)" % (what, pattern))
    return False


def heard_focus(speech, since):
    """Whether Orca spoke the focus landing in a box since the utterance `since`, before or
    after the words of the event."""
    return speech.heard_since(since, ENTRY) or bool(speech.wait(ENTRY, "the focus in the box", 5))


def play(speech, firefox, url, work):
    """One run: a new Firefox on the page, the start and three judgements. Returns the moves of
    the focus into a box that Orca did not speak, and whether the run got through."""
    profile = tempfile.mkdtemp(dir=work)
    opened = log_size(speech.path)
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for name, value in PREFS.items():
            prefs.write('user_pref("%s", %s);\n' % (name, str(value).lower()))
    browser = subprocess.Popen(
        [
            firefox,
            "--no-remote",
            "--new-instance",
            "--profile",
            profile,
            "-width",
            "640",
            "-height",
            "520",
            url,
        ],
        env={**os.environ, "MOZ_CRASHREPORTER_DISABLE": "1"},
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    unheard = []
    try:
        # The focus is on the start button from the start, which Orca does not speak while the
        # page loads; it says the page has loaded.
        if not speech.wait(r"Finished loading .*", "the page loaded", 60):
            return ["the page"], False
        # Then Orca reads the page, and the pupil listens to the end: a key pressed while Orca
        # reads stops it, and Orca then moves the focus to where it stopped reading. Then the
        # pupil looks round with Tab and comes back to the start button, which Orca then has for
        # its place in the page, and presses it.
        if not logged(speech.path, opened, r"WEB: textLines complete", "read the page"):
            return ["the page read"], False
        keys("Tab")
        speech.wait(r".*おうぎ形の図.*", "the figure")
        keys("shift+Tab")
        if not speech.wait(r"ここをクリックしてスタート！ push button.*", "the start button"):
            return ["the start button"], False
        start = len(speech.lines())
        keys("space")
        match = speech.wait(QUESTION, "the first question")
        if not match:
            return ["the start"], False
        question = Question(match)
        # Orca speaks the live region and the focus in either order.
        if not heard_focus(speech, start):
            unheard.append("after the start")
        # A wrong answer, an empty one, then the right one; each moves the focus from 判定 back
        # to the box, and Orca must follow it there.
        steps = [
            (
                question.numerator + question.denominator,
                r"不正解。ヒントは%d°/360°。(分子|分母)を入れてください。" % question.angle,
            ),
            (None, r"未入力。(分子|分母)を入れてください。"),
            (question.right(), r"正解。" + QUESTION),
        ]
        for i, (value, words) in enumerate(steps, 1):
            before = question.answer(speech, value)
            if before is None or not speech.wait(words, "judgement %d" % i):
                return unheard + ["judgement %d" % i], False
            if not heard_focus(speech, before):
                unheard.append("after judgement %d" % i)
        return unheard, True
    finally:
        browser.terminate()
        try:
            browser.wait(20)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    site, serve, node, log, runs = (
        sys.argv[1],
        sys.argv[2],
        sys.argv[3],
        sys.argv[4],
        int(sys.argv[5]),
    )
    firefox = shutil.which("firefox-esr") or shutil.which("firefox")
    work = tempfile.mkdtemp()
    speech = Speech(log, required=False)
    server = subprocess.Popen([node, serve, site, "0"], stdout=subprocess.PIPE, text=True)
    url = re.search(r"http://\S+", server.stdout.readline()).group(0)
    orca = start_orca(log)
    failed = 0
    try:
        if not speech.wait(r"Screen reader on\.", "that it is on", timeout=40):
            print("FAIL: Orca did not start")
            return 1
        for run in range(1, runs + 1):
            unheard, whole = play(speech, firefox, url, work)
            ok = whole and not unheard
            failed += not ok
            print(
                "run %d: %s%s"
                % (
                    run,
                    "ok" if ok else "FAIL",
                    "" if ok else ": focus unheard " + ", ".join(unheard),
                )
            )
    finally:
        server.terminate()
        server.wait()
        stop_orca(orca)
        shutil.rmtree(work, ignore_errors=True)
    print("orca with firefox: %d of %d runs failed" % (failed, runs))
    return 1 if failed else 0


sys.exit(main())
