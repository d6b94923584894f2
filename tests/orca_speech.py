# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""What the tests through Orca share: Orca's words read from its debug log as it grows, the keys
a pupil presses through xdotool, and the words of a question."""

import os
import re
import subprocess
import time

QUESTION = r"第(\d+)問。(分母|分子)は(\d+)。(分子|分母)を入れてください。中心角(\d+)°のおうぎ形。"


class Speech:
    """What Orca has said, from the SPEECH OUTPUT lines of its debug log. With required, a wait
    that times out ends the test; without, it says so and gives None."""

    def __init__(self, path, required=True):
        self.path = path
        self.required = required
        self.read = 0  # bytes of the log read so far
        self.rest = b""  # an unfinished last line
        self.spoken = []
        self.offset = 0  # the utterances before this one are heard

    def lines(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.read)
                chunk = log.read()
        except FileNotFoundError:
            return self.spoken
        self.read += len(chunk)
        *complete, self.rest = (self.rest + chunk).split(b"\n")
        for line in complete:
            match = re.search(r"SPEECH OUTPUT: '(.*?)'", line.decode("utf-8", "replace"))
            if match:
                self.spoken.append(match.group(1))
        return self.spoken

    def wait(self, pattern, what, timeout=20):
        """The first utterance after the last one heard that matches pattern; every utterance up
        to it counts as heard."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            spoken = self.lines()
            for i in range(self.offset, len(spoken)):
                match = re.fullmatch(pattern, spoken[i])
                if match:
                    self.offset = i + 1
                    return match
            time.sleep(0.05)
        offset = self.offset
        unheard = "Orca never said %s (%s); it said: %r" % (what, pattern, self.lines()[offset:])
        if self.required:
            raise SystemExit("FAIL: " + unheard)
        print("  " + unheard)
        return None

    def wait_quiet(self, quiet=1.0, timeout=20):
        """Waits until Orca is idle: its log has not grown for `quiet` seconds. Gives whether it
        was, within the timeout."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            try:
                now = os.path.getsize(self.path)
            except FileNotFoundError:
                now = 0
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return True
            time.sleep(0.05)
        return False

    def since(self, start):
        return self.lines()[start:]

    def heard_since(self, start, pattern):
        return any(re.fullmatch(pattern, line) for line in self.since(start))


def start_orca(log):
    """Orca with its debug output in log. Its debug file is written block by block; on a
    terminal Python writes it line by line, so Orca runs under script(1) with the log as its
    terminal."""
    return subprocess.Popen(
        [
            "script",
            "-qfec",
            "/usr/bin/python3 /usr/bin/orca " '--debug-file=/dev/tty -u "$ORCA_PREFS"',
            log,
        ],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )


def stop_orca(orca):
    """Orca itself, then script(1) around it."""
    subprocess.run(["pkill", "-TERM", "-P", str(orca.pid)], check=False)
    orca.terminate()
    orca.wait(10)


def keys(*names, delay=40):
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names], check=True)


def typed(text, delay=40):
    subprocess.run(["xdotool", "type", "--delay", str(delay), text], check=True)
