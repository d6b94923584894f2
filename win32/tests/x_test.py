#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""The Win32 program under Wine in a real X server, driven and seen from outside as a pupil and
a screen reader meet it: keys and clicks through xdotool, screenshots of the X screen, and what
another Windows program (sector-drill-probe.exe) reads of its windows and accessible objects.
Run by x_test.sh, which starts the X server and gives the test a Wine prefix of its own.

Usage: x_test.py SCENARIO --program EXE --probe EXE --version VERSION --facts JSON [--scale S]
Scenarios:
  start     the window, its file's icon and version, the start screen against the control
            table, the start button's caption in the dialog font, the faces that stand for MS
            Gothic, Tab, a held Enter, the screens after the start, a miss and a first-try
            clear, the captions' contrast and the controls' size, none of the DLLs of assistive
            technology loaded, with no screen reader there, before the start or after it, and
            fullwidth digits drawn whole in both boxes
  keyboard  a whole run of questions by keyboard, with misses, to the closing message and
            exit status 0
  mouse     the same run by mouse, the message dismissed with a click; the start button and
            判定 double-clicked, the second click pressing nothing
  close     the space bar on the start button, then the close box ends the program at once,
            with status 0
  figure    the figure's geometry on the canvas, an arc through 3 o'clock, a new figure, and the
            figure kept when the canvas is covered and uncovered
  dpi       at the prefix's DPI (144 by x_test.sh): the window, its controls, fonts (the start
            button's caption among them), pen and pictures at its scale, fullwidth digits drawn
            whole, and a whole run to the closing message
  reader    what a screen reader reads (MSAA) before the start, on a question, after a miss, an
            empty answer and a clear, and at the end, while the closing message waits for the
            pupil; the events it hears; its presses of the start button and 判定
  contrast  under High Contrast Black's system colours (x_test.sh sets them): the captions, the
            boxes' text, the bars and the figure keep their contrast with what lies under them
  faces     the faces that stand for MS Gothic and MS PGothic: the IPA faces; Windows' own
            Japanese faces before them, MS Gothic's before those; and with no Japanese face at
            all, the message that says so, once, in Japanese and English, and the run going on
With SHOTS=DIR set, the screenshots of the window are kept there as PNG.
"""
import argparse
import json
import math
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# ImageMagick's; another convert may stand earlier on PATH.
CONVERT = "/usr/bin/convert"

failures = []

# The DLLs of assistive technology, which the program loads only when a screen reader first needs
# them (ole32 is not among them: Wine loads it with any window).
ACCESSIBILITY_DLLS = ("oleacc.dll", "oleaut32.dll", "uiautomationcore.dll")


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


def layout_boxes():
    """The controls' boxes at 96 dpi, from the fixture every front-end's tests read."""
    boxes = {}
    with open(os.path.join(ROOT, "tests", "layout_boxes.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, *numbers = line.split()
            boxes[name] = tuple(int(n) for n in numbers)
    return boxes


BOXES = layout_boxes()


def colour(text):
    """RRGGBB of the fixture as (red, green, blue); None for the platform's own (-)."""
    return None if text == "-" else tuple(bytes.fromhex(text))


class Look:
    """A control's look when the window is first shown, from tests/layout_look.txt."""

    def __init__(self, back, fore, face, px, weight, align, shown, caption):
        self.back, self.fore = colour(back), colour(fore)
        self.face, self.align = face, align
        self.px = None if px == "-" else int(px)
        self.weight = None if weight == "-" else int(weight)
        self.shown = shown == "yes"
        self.caption = None if caption == "-" else caption[1:-1]


def layout_look():
    """Every control's look, from the fixture every front-end's tests read."""
    looks = {}
    pattern = re.compile(r"(\S+)" + r"\s+(\S+)" * 7 + r'\s+(".*"|-)\s*$')
    with open(os.path.join(ROOT, "tests", "layout_look.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, *fields = pattern.match(line).groups()
            looks[name] = Look(*fields)
    return looks


LOOK = layout_look()
YELLOW = LOOK["Text2"].back
LIGHT_YELLOW = LOOK["Picture1"].back
RED = LOOK["Label2"].back
BLACK = LOOK["Line2"].fore
# The window's own background, which is no control's: the light green behind them all.
GREEN = (0xC0, 0xFF, 0xC0)


def quiz_facts(path):
    """The quiz's numbers as the build wrote them from quiz/form1.h (quiz-facts.json)."""
    with open(path, encoding="utf-8") as f:
        facts = json.load(f)
    return facts["lastQuestion"], facts["denominatorGivenUpTo"]


def scaled(value, scale):
    """A length of the layout at a scale, rounded as the program rounds twips."""
    return int(math.floor(value * scale + 0.5))


class Image:
    """A screenshot as rows of RGB pixels, from ImageMagick's binary PPM."""

    def __init__(self, ppm):
        # The header: P6, width, height and the largest value, with comments between.
        fields = []
        pos = 0
        while len(fields) < 4:
            while chr(ppm[pos]).isspace():
                pos += 1
            if ppm[pos] == ord("#"):
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not chr(ppm[end]).isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM"
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1 : pos + 1 + self.width * self.height * 3]

    def pixel(self, x, y):
        x, y = int(round(x)), int(round(y))
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 3
        return tuple(self.data[i : i + 3])

    def near(self, x, y, colour, radius=3, tolerance=60):
        """How many pixels within a disc around (x, y) are near the colour."""
        count = 0
        for dy in range(-radius, radius + 1):
            for dx in range(-radius, radius + 1):
                if dx * dx + dy * dy > radius * radius:
                    continue
                p = self.pixel(x + dx, y + dy)
                if p and all(abs(a - b) < tolerance for a, b in zip(p, colour)):
                    count += 1
        return count

    def count(self, box, test):
        left, top, width, height = box
        return sum(
            1
            for y in range(top, top + height)
            for x in range(left, left + width)
            if test(self.pixel(x, y) or (0, 0, 0))
        )

    def rows_where(self, box, test):
        """The first and last row of the box that has a pixel passing the test."""
        left, top, width, height = box
        rows = [
            y
            for y in range(top, top + height)
            if any(test(self.pixel(x, y) or (0, 0, 0)) for x in range(left, left + width))
        ]
        return (rows[0], rows[-1]) if rows else None


def hexed(colour):
    return "none" if colour is None else "%02x%02x%02x" % colour


def dark(p):
    return sum(p) < 3 * 60


def reddish(p):
    return p[0] > 180 and p[1] < 90 and p[2] < 90


class Drill:
    """The program running under Wine, and the ways of seeing and driving it."""

    def __init__(self, args, draws, work, name):
        self.args = args
        self.work = work
        self.name = name
        env = dict(os.environ)
        env["SECTOR_DRILL_DRAWS"] = draws
        self.output_path = os.path.join(work, name + ".out")
        with open(self.output_path, "wb") as out:
            self.process = subprocess.Popen(
                ["wine", args.program], stdout=out, stderr=subprocess.STDOUT, env=env
            )
        if not self.probe_ok("wait", "90"):
            raise SystemExit("FAIL: the program showed no window:\n" + self.output())
        self.facts = self.window()
        self.client = tuple(int(n) for n in self.facts["client"].split())
        self.frame = tuple(int(n) for n in self.facts["frame"].split())
        self.scale = args.scale
        self.take_keyboard()

    def take_keyboard(self):
        """Without a window manager the X server gives the keyboard to the window it is told to:
        the drill's window (of its program's X windows, the one of its frame's size) is given
        it, as a pupil's click on it would."""
        found = subprocess.run(
            [
                "xdotool",
                "search",
                "--sync",
                "--onlyvisible",
                "--class",
                os.path.basename(self.args.program),
            ],
            capture_output=True,
            text=True,
            timeout=60,
        ).stdout.split()
        size = "%dx%d" % self.frame[2:]
        for window in found:
            geometry = subprocess.run(
                ["xdotool", "getwindowgeometry", window], capture_output=True, text=True, timeout=60
            ).stdout
            if size in geometry:
                found = [window]
                break
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], timeout=60)

    def output(self):
        with open(self.output_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def probe(self, *arguments, timeout=120):
        # Into a file, not a pipe: Wine's services, started by whichever program comes first,
        # would keep a pipe open and its reader waiting after the probe has ended.
        path = os.path.join(self.work, "probe.out")
        with open(path, "wb") as out:
            code = subprocess.run(
                ["wine", self.args.probe, *arguments],
                stdout=out,
                stderr=subprocess.DEVNULL,
                stdin=subprocess.DEVNULL,
                timeout=timeout,
            ).returncode
        with open(path, encoding="utf-8", errors="replace") as f:
            return code, f.read().splitlines()

    def probe_ok(self, *arguments):
        return self.probe(*arguments)[0] == 0

    def window(self):
        facts = {}
        for line in self.probe("window")[1]:
            key, _, rest = line.partition(" ")
            facts[key] = rest
        return facts

    def controls(self):
        found = {}
        for line in self.probe("controls")[1]:
            _, name, kind, *rest = line.split()
            found[name] = (kind, tuple(int(n) for n in rest[:4]), rest[4] == "shown")
        return found

    def modules(self):
        """The DLLs the program has loaded, by their paths in lower case."""
        return [
            line.split(" ", 1)[1].lower()
            for line in self.probe("modules")[1]
            if line.startswith("module ")
        ]

    def accessibility_dlls(self):
        """Those of ACCESSIBILITY_DLLS the program has loaded, or None where none could be read."""
        modules = self.modules()
        if not modules:
            return None
        return [m for m in modules if m.rsplit("\\", 1)[-1] in ACCESSIBILITY_DLLS]

    def focus(self):
        lines = self.probe("focus")[1]
        return lines[0].split(" ", 1)[1] if lines else "?"

    def focus_on(self, name, timeout=15):
        """The control with the focus, once it is `name` (keys sent are dealt with in their
        own time), or the one that has it when the time is up."""
        if self.until("the focus on " + name, lambda: self.focus() == name, timeout, False):
            return name
        return self.focus()

    def tree_with(self, *parts):
        """What a screen reader reads, once one of its lines has every one of `parts`; else
        None."""
        tree = self.tree()
        return tree if any(all(part in ln for part in parts) for ln in tree) else None

    def tree(self):
        """What a screen reader reads; asked again while the program is too busy to answer (a
        loaded machine, Wine's services still starting)."""
        deadline = time.monotonic() + 30
        while True:
            lines = self.probe("tree")[1]
            if (lines and lines[0].startswith("client")) or time.monotonic() > deadline:
                return lines
            time.sleep(0.2)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)

    def click(self, x, y, screen=False, twice=False):
        """A click at a point of the client area (or the screen); twice, a double-click as the X
        server sends one, its two clicks well within Windows' double-click time, which Wine
        goes by."""
        if not screen:
            x, y = x + self.client[0], y + self.client[1]
        repeat = ["--repeat", "2", "--delay", "80"] if twice else []
        subprocess.run(
            ["xdotool", "mousemove", "--sync", str(x), str(y), "click", *repeat, "1"], check=True
        )

    def grab(self, box):
        left, top, width, height = box
        xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
        return subprocess.run(
            [
                CONVERT,
                "xwd:-",
                "-crop",
                "%dx%d+%d+%d" % (width, height, left, top),
                "+repage",
                "ppm:-",
            ],
            input=xwd,
            capture_output=True,
            check=True,
        ).stdout

    def shot(self, name, box=None):
        """The client area (or a box of the screen) as it is on the screen now."""
        ppm = self.grab(box or self.client)
        shots = os.environ.get("SHOTS")
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run(
                [CONVERT, "ppm:-", os.path.join(shots, name + ".png")], input=ppm, check=True
            )
        return Image(ppm)

    def until(self, what, condition, timeout=30, required=True):
        """Waits for a condition of the running program, looked at again and again."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                if required:
                    fail("timed out waiting for " + what)
                return value
            time.sleep(0.2)

    def shown(self, name):
        return self.controls().get(name, (None, None, False))[2]

    def box(self, name):
        return tuple(scaled(v, self.scale) for v in BOXES[name])

    def corner(self, image, name):
        """A control's colour just inside its top-left corner, where no caption reaches."""
        left, top = self.box(name)[:2]
        return image.pixel(left + 1, top + 1)

    def centre(self, name):
        left, top, width, height = self.box(name)
        return left + width // 2, top + height // 2

    def exit_status(self, timeout=60):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


# The draws that give every question the worked example: 40° to 190°, 150°, so 5/12; the
# questions up to DENOMINATOR_GIVEN_UP_TO give the denominator, the rest the numerator (their first
# draw is above one half).
WORKED = "0.75,0.112,0.82"


# The run's length and the questions that give the denominator, from the build (main() reads
# them).
LAST_QUESTION = DENOMINATOR_GIVEN_UP_TO = None


def answer(drill, question, wrong=None, by_mouse=False, double_click=False):
    """Answers a question of WORKED: in mode 1 the numerator 5, after DENOMINATOR_GIVEN_UP_TO the
    denominator 12. With `wrong`, that text first ("" judges the empty box). By mouse, 判定 is
    double-clicked where asked."""
    given_denominator = question <= DENOMINATOR_GIVEN_UP_TO
    texts = ([wrong] if wrong is not None else []) + ["5" if given_denominator else "12"]
    for text in texts:
        if by_mouse:
            drill.click(*drill.centre("Text2" if given_denominator else "Text1"))
            if text:
                drill.type(text)
            drill.click(*drill.centre("Command2"), twice=double_click)
        else:
            if text:
                drill.type(text)
            # Mode 1: Text2, Enter to 判定, Enter. Mode 2: Text1, Enter to Text2, Enter, Enter.
            drill.key(*(["Return"] * (2 if given_denominator else 3)))


def play(drill, by_mouse=False, shots="", on_question_one=None, double_clicks=()):
    """A whole run from the start screen: misses on the first two questions, the middle one and
    the last, the rest right at the first try; ends at the closing message, dismissed. With
    `shots`, the start screen, the first miss and the closing message are kept under names that
    begin with it. By mouse, the start button is double-clicked, and 判定 on the right answers of
    the questions in `double_clicks`: the second click of each presses nothing, and the count of
    first-try clears shows it."""
    if shots:
        drill.shot(shots + "start-screen", drill.frame)
    if by_mouse:
        drill.click(*drill.centre("Command1"), twice=True)
    else:
        drill.key("Return")  # the focus starts on the start button
    drill.until("question 1", lambda: drill.shown("Text2"))
    if on_question_one:
        on_question_one(drill)
    misses = {1: "9", 2: "", LAST_QUESTION // 2: "13", LAST_QUESTION: "7"}
    for question in range(1, LAST_QUESTION + 1):
        if question in misses and shots and question == 1:
            answer_wrong_then_shoot(drill, by_mouse, shots)
            answer(drill, question, by_mouse=by_mouse)
        else:
            answer(
                drill,
                question,
                misses.get(question),
                by_mouse,
                double_click=question in double_clicks,
            )
            if question in double_clicks:
                judged_once(drill, question)
    code, lines = drill.probe("messagebox", "120")
    check(code == 0, "no closing message box after question %d" % LAST_QUESTION)
    if code != 0:
        return
    text = "\n".join(lines)
    check('text "お疲れ様！"' in text, "the closing message says お疲れ様！:\n" + text)
    check('title ""' in text, "the closing message has an empty title:\n" + text)
    check("icon no" in text, "the closing message has no icon")
    buttons = [ln for ln in lines if ln.startswith("button ")]
    check(
        len(buttons) == 1 and buttons[0].startswith('button "OK"'),
        "the closing message has one button, OK: %s" % buttons,
    )
    tree = drill.tree()
    clears = "%d回" % (LAST_QUESTION - len(misses))
    check(any('"%s"' % clears in ln for ln in tree), "%s first-try clears: %s" % (clears, tree))
    frame = [ln for ln in lines if ln.startswith("frame ")][0].split()[1:]
    box = tuple(int(n) for n in frame)
    # Shown is not yet painted: for its picture, the message box's pixels are waited for. Wine 8
    # at 144 dpi never paints a message box, any program's, though it works.
    if shots and not drill.until(
        "the message box painted",
        lambda: Image(drill.grab(box)).count((0, 0, box[2], box[3]), lambda p: p == BLACK)
        < box[2] * box[3] // 4,
        15,
        False,
    ):
        print("NOTE: Wine left the message box unpainted; no picture of it")
        drill.shot(shots + "unpainted-message", (0, 0, box[0] + box[2], box[1] + box[3]))
    elif shots:
        f = drill.frame
        left, top = min(f[0], box[0]), min(f[1], box[1])
        right = max(f[0] + f[2], box[0] + box[2])
        bottom = max(f[1] + f[3], box[1] + box[3])
        drill.shot(shots + "closing-message", (left, top, right - left, bottom - top))
    if by_mouse:
        x, y = buttons[0].split()[-2:]
        drill.click(int(x), int(y), screen=True)
    else:
        drill.key("Return")
    status = drill.exit_status()
    check(status == 0, "the program ends with status 0 after the closing message, not %s" % status)
    check("exit 0" in drill.output(), "the program said it ended with 0:\n" + drill.output())


def judged_once(drill, question):
    """After 判定 double-clicked on the right answer of a question: the mark stays ○ (正解) on
    the next question, which the second click did not judge. A digit typed after the
    double-click is in the box once the double-click's clicks have been dealt with, which came
    first; it is taken back for the next answer."""
    if question == LAST_QUESTION:
        return  # the closing message follows, over a window that takes no clicks
    drill.click(*drill.centre("Text2"))
    drill.type("5")
    tree = (
        drill.until(
            "the digit typed after the double-click",
            lambda: drill.tree_with('"分子" focused value "5"'),
        )
        or []
    )
    check(
        any('text "第%d問"' % (question + 1) in ln for ln in tree),
        "question %d follows the double-click: %s" % (question + 1, tree),
    )
    check(
        any('text "正解"' in ln for ln in tree),
        "the mark stays ○ after 判定 double-clicked on a right answer: %s" % tree,
    )
    drill.key("BackSpace")


def answer_wrong_then_shoot(drill, by_mouse, shots):
    answer_text = "9"
    if by_mouse:
        drill.click(*drill.centre("Text2"))
        drill.type(answer_text)
        drill.click(*drill.centre("Command2"))
    else:
        drill.type(answer_text)
        drill.key("Return", "Return")
    drill.until("the hint", lambda: drill.corner(drill.shot("wrong"), "Label6") == YELLOW)
    drill.shot(shots + "wrong-answer", drill.frame)


def luminance(colour):
    """WCAG's relative luminance of an sRGB colour."""

    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    red, green, blue = (channel(c) for c in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    """WCAG's contrast ratio of two colours, 1 to 21."""
    light, dark_ = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark_ + 0.05)


def check_caption_contrast(drill, image, names):
    """Each caption against its box as drawn on the screen: the box's colour at its corner, the
    caption's the one farthest from it, inside the pixel by which a neighbour may lie over it.
    Text of 18 pt and more, or 14 pt bold (24 and 19 pixels at 96 dpi), needs 3:1, other text
    4.5:1."""
    for name in names:
        look = LOOK[name]
        back = drill.corner(image, name)
        left, top, width, height = drill.box(name)
        pixels = [
            image.pixel(x, y)
            for y in range(top + 2, top + height - 2)
            for x in range(left + 2, left + width - 2)
        ]
        fore = max((p for p in pixels if p), key=lambda p: sum(abs(a - b) for a, b in zip(p, back)))
        large = look.px >= 24 or (look.weight >= 700 and look.px >= 19)
        ratio = contrast(back, fore)
        print("contrast of %s: %.2f:1, %s on %s" % (name, ratio, hexed(fore), hexed(back)))
        check(
            ratio >= (3 if large else 4.5),
            "%s's caption has %.2f:1 against its box" % (name, ratio),
        )


def check_targets(drill):
    """Every control that takes a click or the focus is at least 24 by 24 pixels at 96 dpi, at
    the window's scale."""
    least = 24 * drill.scale
    for name, (kind, box, shown) in drill.controls().items():
        if name in BOXES:
            check(
                box[2] >= least and box[3] >= least,
                "%s is %dx%d, under %d pixels square" % (name, box[2], box[3], least),
            )


def ink_runs(image, box, test=lambda p: sum(p) < 3 * 128):
    """The columns of a box of the screen that hold ink, as runs (first, last) across it."""
    left, top, width, height = box
    runs = []
    for x in range(left, left + width):
        if any(test(image.pixel(x, y) or (255, 255, 255)) for y in range(top, top + height)):
            if runs and runs[-1][1] == x - 1:
                runs[-1][1] = x
            else:
                runs.append([x, x])
    return runs


def start_caption_ink(drill, image):
    """How wide the start button's caption is drawn, inside the button's frame and focus
    rectangle: the dialog font's ここをクリックしてスタート！, or a row of bars or boxes where the
    button has no font that shows it."""
    left, top, width, height = drill.box("Command1")
    inset = scaled(6, drill.scale)
    runs = ink_runs(image, (left + inset, top + inset, width - 2 * inset, height - 2 * inset), dark)
    return runs[-1][1] - runs[0][0] + 1 if runs else 0


def check_start_caption(drill, image):
    # 119 pixels at 96 dpi, in the dialog font; 54 of bars in the system font it has without one.
    ink = start_caption_ink(drill, image)
    print("the start button's caption: %d pixels of ink at %s dpi" % (ink, drill.facts.get("dpi")))
    expected = 119 * drill.scale
    check(
        abs(ink - expected) <= expected * 0.1,
        "the start button's caption is %d pixels of ink, not about %d: %s in the dialog font"
        % (ink, expected, LOOK["Command1"].caption),
    )


def whole_digits(drill, name, text, how):
    """Two fullwidth digits drawn whole in a box: two runs of ink, each clear of the box's edges
    (a box that scrolls its text cuts the first)."""
    label = "分子" if name == "Text2" else "分母"
    drill.until(
        "%s in %s" % (text, name),
        lambda: drill.tree_with('"%s"' % label, 'value "%s"' % text),
    )
    image = drill.shot("fullwidth-%s" % name)
    left, top, width, height = drill.box(name)
    runs = ink_runs(image, (left, top, width, height))
    check(
        len(runs) == 2 and runs[0][0] > left and runs[-1][1] < left + width - 1,
        "%s %s in %s: both digits whole between the box's edges %d and %d, not ink at %s"
        % (how, text, name, left, left + width - 1, runs),
    )


def fullwidth_digits(drill):
    """On a question of the given denominator, with the focus in the empty numerator box: ３６ in
    it as an input method commits it, then １２ over the given 12 as the X server's keys give the
    fullwidth characters, each seen with the focus elsewhere, so that no caret or selection is
    drawn. Leaves the numerator box empty with the focus, the denominator box with １２."""
    drill.probe("commit", "３６")
    drill.key("Tab")  # to the figure
    whole_digits(drill, "Text2", "３６", "committed by an input method,")
    drill.key("shift+Tab", "BackSpace", "shift+Tab")  # the numerator emptied; to the denominator
    drill.type("１２")
    drill.key("Tab")  # the numerator box
    whole_digits(drill, "Text1", "１２", "typed as X keys,")


def scenario_start(drill):
    facts = drill.facts
    # Before anything asks for an accessible object: none of the DLLs that only a screen reader
    # needs, so that the window shows without them.
    loaded = drill.accessibility_dlls()
    check(loaded == [], "at the start the program has loaded %s" % loaded)
    check(drill.client[2:] == (415, 468), "client area is %s, not 415 x 468" % (drill.client[2:],))
    check(facts.get("dpi") == "96", "DPI %s" % facts.get("dpi"))
    style = facts.get("style", "").split()
    check("caption" in style and "sysmenu" in style, "title bar with the system menu: %s" % style)
    for unwanted in ("minimizebox", "maximizebox", "sizing"):
        check(unwanted not in style, "the window has no %s: %s" % (unwanted, style))
    check(facts.get("caption") == "ミルポコ…割合を当てよう！", "caption %r" % facts.get("caption"))
    check(facts.get("closebox", "none") != "none", "the title bar has a close box")

    program = "Z:" + drill.args.program.replace("/", "\\")
    file_facts = "\n".join(drill.probe("file", program)[1])
    check("icon 16 32 48 64 128 256" in file_facts, "the icon's sizes:\n" + file_facts)
    for expected in (
        "FileDescription 割合を当てよう！",
        "CompanyName The sector-drill authors",
        "FileVersion " + drill.args.version,
        "ProductVersion " + drill.args.version,
    ):
        check(
            "version " + expected in file_facts,
            "version information %s:\n%s" % (expected, file_facts),
        )

    out = drill.output()
    for face, family in (("Gothic", "IPAGothic"), ("PGothic", "IPAPGothic")):
        check(
            "face %s: %s (made in %s)" % (face, family, family) in out,
            "without MS Gothic, %s stands for the %s face:\n%s" % (family, face, out),
        )

    controls = drill.controls()
    kinds = {
        "Text1": "Edit",
        "Text2": "Edit",
        "Command1": "Button",
        "Command2": "Button",
        "Picture1": "SectorDrillCanvas",
    }
    for name, kind in kinds.items():
        got = controls.get(name)
        if not check(got is not None, name + " is a window of its own"):
            continue
        check(got[0] == kind, "%s is a %s, not %s" % (name, kind, got[0]))
        check(got[1] == BOXES[name], "%s lies at %s, not %s" % (name, got[1], BOXES[name]))
        check(got[2] == (name in ("Command1", "Picture1")), "%s shown: %s" % (name, got[2]))
    check(drill.focus() == "Command1", "the focus starts on Command1, not " + drill.focus())

    start = drill.shot("start")
    for x, y, what in ((2, 2, "window"), (60, 380, "answer row"), (412, 300, "right margin")):
        check(
            start.pixel(x, y) == GREEN,
            "%s before the start is %s" % (what, hexed(start.pixel(x, y))),
        )
    check(
        start.pixel(100, 200) == LIGHT_YELLOW, "blank canvas is %s" % hexed(start.pixel(100, 200))
    )
    # At 96 dpi the pictures are their files' pixels, as they are.
    for name, png in (("Image2", "banner.png"), ("Image1", "credit.png")):
        l, t, w, h = BOXES[name]
        drawn = Image(drill.grab((drill.client[0] + l, drill.client[1] + t, w, h)))
        own = Image(
            subprocess.run(
                [CONVERT, os.path.join(ROOT, "assets", png), "ppm:-"],
                capture_output=True,
                check=True,
            ).stdout
        )
        check(drawn.data == own.data, "%s shows %s pixel for pixel" % (name, png))
    red = start.count(BOXES["Label2"], reddish)
    check(red == 0, "the question number shows through the start button: %d red pixels" % red)
    check_start_caption(drill, start)

    # Tab before the start: the start button and the canvas, the hidden ones skipped.
    for key, name, what in (
        ("Tab", "Picture1", "Tab from Command1 goes to Picture1"),
        ("Tab", "Command1", "Tab skips the hidden ones to Command1"),
        ("shift+Tab", "Picture1", "Shift+Tab goes back to Picture1"),
        ("shift+Tab", "Command1", "Shift+Tab goes back to Command1"),
    ):
        drill.key(key)
        focus = drill.focus_on(name)
        check(focus == name, "%s, not %s" % (what, focus))

    # Enter held down on the start button presses it once: the repeats reach the numerator box,
    # whose Enter moves on to 判定, which they do not press (that would judge an empty box and
    # send the focus back to the box).
    subprocess.run(["xdotool", "keydown", "Return"], check=True)
    for _ in range(6):
        time.sleep(0.1)  # the keyboard's repeat rate, not a wait for the program
        subprocess.run(["xdotool", "keydown", "Return"], check=True)
    subprocess.run(["xdotool", "keyup", "Return"], check=True)
    drill.until("question 1", lambda: drill.shown("Text2"))
    check(
        drill.until("the focus on 判定", lambda: drill.focus() == "Command2"),
        "after Enter held on the start button the focus is on 判定, not " + drill.focus(),
    )

    # Tab after the start: the canvas, 判定 and the boxes, the start button hidden.
    for name in ("Text1", "Text2", "Picture1", "Command2"):
        drill.key("Tab")
        focus = drill.focus_on(name)
        check(focus == name, "Tab goes on to %s, not %s" % (name, focus))
    drill.key("shift+Tab")
    focus = drill.focus_on("Picture1")
    check(focus == "Picture1", "Shift+Tab from 判定 goes back to Picture1: " + focus)
    drill.key("Tab")

    started = drill.shot("started")
    check(
        started.pixel(12, 108) == RED,
        "question number uncovered: %s" % hexed(started.pixel(12, 108)),
    )
    check(started.count(BOXES["Label2"], dark) > 40, "第1問 in black on red")
    for x, y, what in (
        (150, 362, "numerator box"),
        (150, 430, "denominator box"),
        (240, 365, "verdict mark"),
    ):
        check(started.pixel(x, y) == YELLOW, "%s is %s" % (what, hexed(started.pixel(x, y))))
    for x, y, what in (
        (60, 380, "hint still hidden"),
        (170, 393, "gap between the boxes"),
        (200, 370, "gap before the mark"),
        (180, 90, "first-try count hidden"),
    ):
        check(started.pixel(x, y) == GREEN, "%s: %s" % (what, hexed(started.pixel(x, y))))
    check(
        started.pixel(170, 396) == BLACK, "the fraction's bar: %s" % hexed(started.pixel(170, 396))
    )
    check(started.count(BOXES["Label8"], reddish) > 100, "？ in red")
    check(started.count(BOXES["Command2"], dark) > 30, "判定 on its button")

    # A miss: the hint, × and the boxes as they were.
    drill.click(*drill.centre("Text2"))
    drill.type("9")
    drill.key("Return", "Return")
    drill.until("the hint", lambda: drill.corner(drill.shot("wrong"), "Label6") == YELLOW)
    wrong = drill.shot("wrong")
    for name in ("Label9", "Label7", "Label6", "Label12", "Label10", "Label11"):
        check(drill.corner(wrong, name) == YELLOW, name + " shown")
    check(wrong.pixel(50, 396) == BLACK, "the hint's bar: %s" % hexed(wrong.pixel(50, 396)))
    check(wrong.count(BOXES["Label9"], reddish) > 20, "the angle in red")
    check(wrong.count(BOXES["Label6"], dark) > 20, " 360 in black")
    # The = of Label11, on the blank block of Label10, clear of the two bars either side.
    check(wrong.count((110, 385, 20, 25), dark) > 10, "= in black, on its block")
    check(drill.focus() == "Text2", "after a miss the focus is on the numerator box")
    # The mark, painted again with ×, stays behind 判定 where the two overlap by a pixel.
    check(
        wrong.pixel(304, 395) != YELLOW,
        "判定 lies over the verdict mark: %s" % hexed(wrong.pixel(304, 395)),
    )
    check_caption_contrast(
        drill, wrong, ("Label2", "Label9", "Label7", "Label6", "Label12", "Label11", "Label8")
    )

    # Right after the miss: the hint goes, no clear; right at the first try: the count.
    answer(drill, 1)
    drill.until("question 2", lambda: drill.shot("right").pixel(60, 380) == GREEN)
    right = drill.shot("right")
    check(right.pixel(180, 90) == GREEN, "no first-try clear after a miss")
    answer(drill, 2)
    drill.until("the first-try count", lambda: drill.shot("clear").pixel(180, 85) == YELLOW)
    clear = drill.shot("clear")
    check(clear.count(BOXES["Label5"], reddish) > 20, "1回 in red")
    check(clear.count(BOXES["Label4"], dark) > 20, LOOK["Label4"].caption + " in black")
    check_caption_contrast(drill, clear, ("Label4", "Label5"))
    check_targets(drill)
    check(drill.process.poll() is None, "the program is still running")
    # Three questions told with no screen reader there: still none of them.
    loaded = drill.accessibility_dlls()
    check(loaded == [], "with no screen reader the announcements loaded %s" % loaded)
    # What the boxes hold is read as a screen reader reads it, from here on.
    fullwidth_digits(drill)


def scenario_keyboard(drill):
    play(drill, shots=os.environ.get("SHOT_PREFIX", ""))


def scenario_mouse(drill):
    play(drill, by_mouse=True, double_clicks=(3, 4, LAST_QUESTION))


def scenario_close(drill):
    # The space bar presses the focused start button, as Enter does.
    drill.key("space")
    drill.until("question 1", lambda: drill.shown("Text2"))
    drill.type("3")
    x, y = (int(n) for n in drill.facts["closebox"].split())
    drill.click(x, y, screen=True)
    status = drill.exit_status(30)
    check(status == 0, "the close box ends the program with status 0, not %s" % status)


def polar(degrees, radius, scale):
    """A point of the figure on the canvas, in the canvas's pixels at a scale."""
    a = math.radians(degrees)
    x = (300 + radius * math.cos(a)) * 9.899994 / 15
    y = (180 - radius * math.sin(a)) * 9.814273 / 15
    return x * scale, y * scale


def figure_points(image, start, end, scale, what):
    """The figure of a question from start to end degrees, counter-clockwise: both radii, the
    circle and the red arc on the sector's side only."""
    ox, oy = scaled(BOXES["Picture1"][0], scale), scaled(BOXES["Picture1"][1], scale)

    def at(degrees, radius):
        return tuple(v + o for v, o in zip(polar(degrees, radius, scale), (ox, oy)))

    for t in (0.2, 0.4, 0.6, 0.8):
        check(image.near(*at(start, 120 * t), BLACK) > 0, "%s: first radius at %s" % (what, t))
        check(image.near(*at(end, 120 * t), BLACK) > 0, "%s: second radius at %s" % (what, t))
    span = (end - start) % 360
    for i in range(1, 8):
        a = start + span * i / 8
        check(image.near(*at(a, 24), RED) > 0, "%s: the arc at %.0f°" % (what, a))
        check(image.near(*at(a, 120), BLACK) > 0, "%s: the circle at %.0f°" % (what, a))
    outside = start - (360 - span) / 2
    check(image.near(*at(outside, 24), RED) == 0, "%s: no arc outside the sector" % what)
    check(image.near(*at(outside, 60), BLACK) == 0, "%s: no radius outside the sector" % what)


def scenario_figure(drill):
    # Question 1: 40° to 190° (the worked example); question 2: 300° and 240°, through 3 o'clock.
    drill.key("Return")
    drill.until("question 1", lambda: drill.shown("Text2"))
    first = drill.shot("figure-1")
    figure_points(first, 40, 190, drill.scale, "40° to 190°")
    check(first.pixel(12, 125) == LIGHT_YELLOW, "the canvas's corner is blank")

    # Covered by another window and uncovered, the figure is painted again from the canvas's own
    # bitmap.
    canvas = drill.box("Picture1")
    cover = subprocess.Popen(
        [
            "xmessage",
            "-geometry",
            "300x200+%d+%d" % (drill.client[0] + canvas[0] + 40, drill.client[1] + canvas[1] + 10),
            "covering",
        ]
    )
    drill.until("the cover", lambda: drill.shot("figure-covered").data != first.data, 20)
    cover.kill()
    cover.wait()
    drill.until("the figure again", lambda: drill.shot("figure-uncovered").data == first.data)

    answer(drill, 1)
    arc = [v + o for v, o in zip(polar(80, 24, drill.scale), canvas[:2])]
    drill.until("question 2", lambda: drill.shot("figure-2").near(*arc, RED) > 0)
    second = drill.shot("figure-2")
    figure_points(second, 300, 540, drill.scale, "300° to 540°")
    old = [v + o for v, o in zip(polar(100, 60, drill.scale), canvas[:2])]
    check(second.near(*old, BLACK) == 0, "the old figure's radius is gone")


def scenario_dpi(drill):
    scale = drill.scale
    expected = (scaled(415, scale), scaled(468, scale))
    check(
        drill.client[2:] == expected,
        "client area %s at %s dpi, not %s" % (drill.client[2:], drill.facts.get("dpi"), expected),
    )
    check(drill.facts.get("dpi") == str(round(96 * scale)), "DPI %s" % drill.facts.get("dpi"))
    for name, (kind, box, shown) in drill.controls().items():
        if name in BOXES:
            check(box == drill.box(name), "%s at %s, not %s" % (name, box, drill.box(name)))
    check_start_caption(drill, drill.shot("dpi-start"))

    # The banner from its picture of twice the resolution: nearer that one scaled to the box
    # than the plain one scaled up.
    l, t, w, h = drill.box("Image2")
    banner = Image(drill.grab((drill.client[0] + l, drill.client[1] + t, w, h)))

    def distance(png):
        ppm = subprocess.run(
            [CONVERT, os.path.join(ROOT, "assets", png), "-resize", "%dx%d!" % (w, h), "ppm:-"],
            capture_output=True,
            check=True,
        ).stdout
        return sum(abs(a - b) for a, b in zip(banner.data, Image(ppm).data)) / len(banner.data)

    twice, plain = distance("banner@2x.png"), distance("banner.png")
    check(
        twice < plain,
        "the banner is drawn from banner@2x.png: off by %.1f from it, %.1f from "
        "banner.png" % (twice, plain),
    )
    play(drill, shots=os.environ.get("SHOT_PREFIX", ""), on_question_one=question_one_at_scale)


def question_one_at_scale(drill):
    scale = drill.scale
    started = drill.shot("dpi-started")
    fullwidth_digits(drill)
    for name in ("Label2", "Label8"):
        l, t, w, h = drill.box(name)
        check(
            started.pixel(l + 2, t + h - 2) == (RED if name == "Label2" else YELLOW),
            "%s's box at the scale" % name,
        )
        check(started.pixel(l - 2, t + 2) == GREEN, "left of %s's box is the window" % name)
    # The mark's font at the scale: ？ in 54.75 pt is about 50 pixels high at 96 dpi.
    rows = started.rows_where(drill.box("Label8"), reddish)
    check(
        rows and rows[1] - rows[0] > 50 * scale * 0.85,
        "？ is %s pixels high at %s dpi" % (rows and rows[1] - rows[0], drill.facts.get("dpi")),
    )
    figure_points(started, 40, 190, scale, "at the scale")
    # The pen is 2 pixels at 96 dpi: at the scale, a radius crossed upright is as wide as that.
    ox, oy = drill.box("Picture1")[:2]
    x, y = polar(190, 90, scale)
    column = [started.pixel(ox + x, oy + y + d) for d in range(-8, 9)]
    width = sum(1 for p in column if p and dark(p))
    check(width >= round(2 * scale) - 1, "the pen is %d pixels wide at the scale" % width)


def scenario_reader(drill):
    def show(step):
        tree = drill.tree()
        print("--- what a screen reader reads %s" % step)
        for line in tree:
            print(line)
        return tree

    def has(tree, step, *texts):
        for text in texts:
            check(any(text in line for line in tree), "%s: the tree has %s" % (step, text))

    start, judge = LOOK["Command1"].caption, LOOK["Command2"].caption
    before = show("before the start")
    has(
        before,
        "before",
        'client "%s"' % drill.facts.get("caption"),
        'button "%s" focused' % start,
        'graphic "おうぎ形の図" at',
        'graphic "割合を当てよう！"',
        'text "%s" invisible' % LOOK["Label2"].caption,
        'editable-text "分子" invisible',
        'editable-text "分母" invisible',
    )

    log = os.path.join(drill.work, "events.txt")
    with open(log, "wb") as out:
        listener = subprocess.Popen(
            ["wine", drill.args.probe, "listen", "600"], stdout=out, stderr=subprocess.DEVNULL
        )
    drill.until("the listener", lambda: "listening" in open(log, encoding="utf-8").read(), 60)

    def said():
        """What the live region has said so far, as Wine delivers it to a screen reader."""
        lines = open(log, encoding="utf-8").read().splitlines()
        return [ln.split(": ", 1)[1] for ln in lines if ln.startswith("event liveregion")]

    # Started as a screen reader presses the start button; a question: the figure named once,
    # what it shows its description, the given box's value.
    check(drill.probe_ok("press", "Command1"), "a screen reader presses the start button")
    drill.until("question 1", lambda: drill.shown("Text2"))
    question = show("on question 1")
    has(
        question,
        "question",
        'editable-text "分子" focused',
        'editable-text "分母" value "12"',
        'text "第1問"',
        'graphic "おうぎ形の図" description "中心角150°のおうぎ形"',
        'text "未入力"',
        'button "%s"' % judge,
        'button "%s" invisible' % start,
    )

    # A miss (×): the verdict and the hint in words, the pupil's box emptied, the given one kept.
    drill.type("9")
    drill.key("Return", "Return")
    drill.until("the miss", lambda: any('"不正解"' in ln for ln in drill.tree()))
    miss = show("after a miss")
    has(
        miss,
        "miss",
        'text "不正解"',
        'text "150°/360°" at',
        'editable-text "分子" focused at',
        'editable-text "分母" value "12"',
    )
    # An empty answer (？), judged as a screen reader presses 判定: the verdict in words, the hint
    # as it was, the box to fill said again.
    check(drill.probe_ok("press", "Command2"), "a screen reader presses 判定")
    drill.until("the empty answer", lambda: any('"未入力"' in ln for ln in drill.tree()))
    empty = show("after an empty answer")
    has(empty, "empty", 'text "未入力"', 'text "150°/360°" at', 'editable-text "分子" focused at')

    answer(drill, 1)
    answer(drill, 2)
    drill.until("question 3", lambda: any('"第3問"' in ln for ln in drill.tree()))
    clear = show("after a first-try clear")
    has(clear, "clear", 'text "%s" at' % LOOK["Label4"].caption, 'text "1回" at')
    for question in range(3, LAST_QUESTION + 1):
        answer(drill, question)

    # The end: the message box is up, the window under it takes nothing, and the run waits for
    # the pupil, however long; the last judgement's words are said before the box shows.
    code, lines = drill.probe("messagebox", "120")
    check(code == 0, "the closing message")
    last = '"正解。１発クリア%d回。"' % (LAST_QUESTION - 1)
    drill.until("the last words heard", lambda: said() and last in said()[-1], 60)
    check(drill.window().get("enabled") == "no", "the window takes no input under the message")
    check(drill.process.poll() is None, "the run goes on until the message is dismissed")
    drill.key("Return")
    check(drill.exit_status() == 0, "the program ends with status 0")
    listener.wait(timeout=60)
    events = open(log, encoding="utf-8").read().splitlines()
    print("--- the events a screen reader hears, as Wine delivers them")
    for line in events[:40] + ["..."] + events[-15:]:
        print(line)
    print("%d events in all" % len(events))
    spoken = said()
    expected = [
        '"第1問。分母は12。分子を入れてください。中心角150°のおうぎ形。"',
        '"不正解。ヒントは150°/360°。分子を入れてください。"',
        '"未入力。分子を入れてください。"',
        '"正解。第2問。分母は12。分子を入れてください。中心角150°のおうぎ形。"',
        '"正解。１発クリア1回。第3問。分母は12。分子を入れてください。中心角150°のおうぎ形。"',
    ]
    for i, words in enumerate(expected):
        check(
            i < len(spoken) and words in spoken[i],
            "live region %d says %s, not %s"
            % (i + 1, words, spoken[i] if i < len(spoken) else "nothing"),
        )
    check(
        len(spoken) == LAST_QUESTION + 3 and last in spoken[-1],
        "the last words before the closing message: %s (%d in all)"
        % (spoken[-1] if spoken else "none", len(spoken)),
    )
    for verdict in ("不正解", "未入力"):
        check(
            any(ln.startswith("event name") and '"%s"' % verdict in ln for ln in events),
            "the verdict's new name %s is told" % verdict,
        )
    check(
        any(ln.startswith("event show") and '"150°/360°"' in ln for ln in events),
        "the hint's showing is told",
    )
    check(any(ln.startswith("event focus Text2") for ln in events), "the focus's moves are told")
    # Wine raises no EVENT_SYSTEM_DIALOGSTART for a message box; its OK button's focus is told.
    check(
        any(ln.startswith('event focus (Button): client "OK" focused') for ln in events),
        "the message box's OK button taking the focus is told",
    )


def scenario_contrast(drill):
    start = drill.shot("contrast-start")
    face = start.pixel(*drill.centre("Command1"))
    check(
        face and sum(face) < 3 * 60, "the start button has the scheme's dark face: %s" % hexed(face)
    )
    drill.key("Return")
    drill.until("question 1", lambda: drill.shown("Text2"))
    drill.type("7")
    typed = drill.shot("contrast-typed")
    check(typed.count(drill.box("Text2"), dark) > 10, "the typed 7 in black on the box's yellow")
    check(
        typed.count(drill.box("Text2"), lambda p: p == (255, 255, 255)) == 0,
        "nothing of the scheme's white text in the box",
    )
    drill.key("Return", "Return")
    drill.until("the hint", lambda: drill.corner(drill.shot("contrast-wrong"), "Label6") == YELLOW)
    wrong = drill.shot("contrast-wrong")
    for name in ("Label6", "Label7", "Label12", "Label11"):
        check(wrong.count(drill.box(name), dark) > 5, "%s's caption in black" % name)
    check(wrong.count(drill.box("Text1"), dark) > 10, "the given 12 in black")
    check(wrong.pixel(50, 396) == BLACK, "the hint's bar in black")
    check(wrong.pixel(170, 396) == BLACK, "the fraction's bar in black")
    check(wrong.pixel(2, 2) == GREEN, "the window's light green")
    figure_points(wrong, 40, 190, drill.scale, "under High Contrast")


# Where Windows keeps the names that stand for other faces; the test's prefix lets the IPA faces
# stand for those of Windows that Wine lacks.
SUBSTITUTES = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes"
# Where Wine keeps the fonts it found outside the prefix, and loads them from again.
FONT_KEYS = {
    r"Software\\Microsoft\\Windows\\CurrentVersion\\Fonts": "HKEY_LOCAL_MACHINE",
    r"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts": "HKEY_LOCAL_MACHINE",
    r"Software\\Wine\\Fonts\\External Fonts": "HKEY_CURRENT_USER",
}


def regedit(work, lines):
    """Registry lines (REGEDIT4) put into the prefix by Wine's regedit."""
    path = os.path.join(work, "faces.reg")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\r\n".join(["REGEDIT4", ""] + lines) + "\r\n")
    subprocess.run(
        ["wine", "regedit", "/S", "Z:" + path.replace("/", "\\")],
        check=True,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    subprocess.run(["wineserver", "-w"], check=True)


def forget_external_fonts(work):
    """The fonts Wine found outside the prefix taken out of its registry, so that it looks for
    them again through fontconfig alone."""
    subprocess.run(["wineserver", "-w"], check=True)
    prefix = os.environ["WINEPREFIX"]
    lines = []
    for reg in ("system.reg", "user.reg"):
        key = None
        with open(os.path.join(prefix, reg), encoding="utf-8", errors="replace") as f:
            for line in f:
                header = re.match(r"\[(.*?)\]", line)
                if header:
                    key = header.group(1) if header.group(1) in FONT_KEYS else None
                    if key:
                        lines.append("[%s\\%s]" % (FONT_KEYS[key], key.replace("\\\\", "\\")))
                    continue
                value = re.match(r'("(?:[^"\\]|\\.)*")="Z:', line)
                if key and value:
                    lines.append(value.group(1) + "=-")
    regedit(work, lines)


def faces_run(args, name, gothic, pgothic):
    """The program started: the faces it says stand for the table's (the scripted build says so
    on its output), and the start screen's start with no message box on the way."""
    drill = Drill(args, WORKED, args.work, name)
    try:
        out = drill.output()
        for face, family in (("Gothic", gothic), ("PGothic", pgothic)):
            check(
                "face %s: %s (made in %s)" % (face, family, family) in out,
                "%s: %s stands for the %s face:\n%s" % (name, family, face, out),
            )
        # A message box would have the keyboard, and the start would not happen.
        drill.key("Return")
        drill.until("the start", lambda: drill.shown("Text2"))
        check(drill.probe("messagebox", "0")[0] != 0, "%s: no message box" % name)
    finally:
        drill.close()


def scenario_faces(args):
    # The IPA faces, which the prefix has as Debian installs them.
    faces_run(args, "faces-ipa", "IPAGothic", "IPAPGothic")
    # Windows' own Japanese faces, which every Windows 10 and 11 has, come before them.
    regedit(
        args.work, ["[%s]" % SUBSTITUTES, '"Yu Gothic"="IPAGothic"', '"Yu Gothic UI"="IPAPGothic"']
    )
    faces_run(args, "faces-windows", "Yu Gothic", "Yu Gothic UI")
    # MS Gothic and MS PGothic, of a Japanese Windows or its supplemental fonts, before those.
    regedit(
        args.work, ["[%s]" % SUBSTITUTES, '"MS Gothic"="IPAGothic"', '"MS PGothic"="IPAPGothic"']
    )
    faces_run(args, "faces-ms", "MS Gothic", "MS PGothic")

    # None at all: no substitutes, and fontconfig, which Wine finds fonts through, with no folder
    # of fonts; Wine's own (Tahoma, for the title and the start button) have no Japanese.
    regedit(
        args.work,
        ["[%s]" % SUBSTITUTES]
        + ['"%s"=-' % n for n in ("Yu Gothic", "Yu Gothic UI", "MS Gothic", "MS PGothic")],
    )
    config = os.path.join(args.work, "no-fonts.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write(
            '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
            "<fontconfig><cachedir>%s</cachedir></fontconfig>\n"
            % os.path.join(args.work, "fontconfig")
        )
    # Every Wine program of the test, the probe too, sees those fonts: one that saw more would
    # put them back in the registry.
    os.environ["FONTCONFIG_FILE"] = config
    forget_external_fonts(args.work)
    drill = Drill(args, WORKED, args.work, "faces-none")
    try:
        code, lines = drill.probe("messagebox", "60")
        text = "\n".join(lines)
        check(
            code == 0 and "日本語のフォントが見つかりません" in text and "No Japanese font was found" in text,
            "without Japanese faces the program says so, in Japanese and English:\n" + text,
        )
        print("--- without Japanese faces\n" + drill.output() + text)
        buttons = [ln for ln in lines if ln.startswith("button ")]
        if check(len(buttons) == 1, "the message has one button, OK: %s" % buttons):
            drill.click(*(int(n) for n in buttons[0].split()[-2:]), screen=True)
        # Then it runs on, and says it no more.
        drill.until("the message dismissed", lambda: drill.probe("messagebox", "0")[0] != 0)
        drill.take_keyboard()
        drill.key("Return")
        drill.until("the start without Japanese faces", lambda: drill.shown("Text2"))
        check(drill.probe("messagebox", "0")[0] != 0, "the message is said once")
        check(drill.process.poll() is None, "the program runs on without Japanese faces")
    finally:
        drill.close()


SCENARIOS = {
    "start": (scenario_start, WORKED),
    "keyboard": (scenario_keyboard, WORKED),
    "mouse": (scenario_mouse, WORKED),
    "close": (scenario_close, WORKED),
    "figure": (scenario_figure, "0,0.112,0.82,0,0.834,0.51"),
    "dpi": (scenario_dpi, WORKED),
    "reader": (scenario_reader, WORKED),
    "contrast": (scenario_contrast, WORKED),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS) + ["faces"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--version", default="")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--work", default=os.environ.get("TMPDIR", "/tmp"))
    parser.add_argument("--facts", required=True, help="quiz-facts.json of the build tree")
    args = parser.parse_args()
    global LAST_QUESTION, DENOMINATOR_GIVEN_UP_TO
    LAST_QUESTION, DENOMINATOR_GIVEN_UP_TO = quiz_facts(args.facts)
    if args.scenario == "faces":
        # Started again under each set of faces.
        scenario_faces(args)
    else:
        run, draws = SCENARIOS[args.scenario]
        drill = Drill(args, draws, args.work, args.scenario)
        try:
            run(drill)
        finally:
            drill.close()
    print("%s: %s" % (args.scenario, "passed" if not failures else "%d failed" % len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
