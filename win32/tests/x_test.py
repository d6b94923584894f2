#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""The Win32 program under Wine in a real X server, driven and seen from outside as a pupil and
a screen reader meet it: keys and clicks through xdotool, screenshots of the X screen, and what
another Windows program (sector-drill-probe.exe) reads of its windows and accessible objects.
Run by x_test.sh, which starts the X server and gives the test a Wine prefix of its own.

Usage: x_test.py SCENARIO --program EXE --probe EXE --version VERSION [--scale S]
Scenarios:
  start     the window, its file's icon and version, the start screen against the control
            table, the faces that stand for MS Gothic, Tab, a held Enter, the screens after the
            start, a miss and a first-try clear, and none of the DLLs of assistive technology
            loaded, with no screen reader there, before the start or after it
  keyboard  a whole run of 100 questions by keyboard, with misses, to the closing message and
            exit status 0
  mouse     the same run by mouse, the message dismissed with a click
  close     the space bar on the start button, then the close box ends the program at once,
            with status 0
  figure    the figure's geometry on the canvas, an arc through 3 o'clock, a new figure, and the
            figure kept when the canvas is covered and uncovered
  dpi       at the prefix's DPI (144 by x_test.sh): the window, its controls, fonts, pen and
            pictures at its scale, and a whole run to the closing message
  reader    what a screen reader reads (MSAA) before the start, on a question, after a miss and at
            the end, and the events it hears
  contrast  under High Contrast Black's system colours (x_test.sh sets them): the captions, the
            boxes' text, the bars and the figure keep their contrast with what lies under them
With SHOTS=DIR set, the screenshots of the window are kept there as PNG.
"""
import argparse
import math
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# ImageMagick's; another convert may stand earlier on PATH.
CONVERT = "/usr/bin/convert"

GREEN = (0xC0, 0xFF, 0xC0)
YELLOW = (0xFF, 0xFF, 0x00)
LIGHT_YELLOW = (0xFF, 0xFF, 0xC0)
RED = (0xFF, 0x00, 0x00)
BLACK = (0, 0, 0)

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
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM"
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1:pos + 1 + self.width * self.height * 3]

    def pixel(self, x, y):
        x, y = int(round(x)), int(round(y))
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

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
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if test(self.pixel(x, y) or (0, 0, 0)))

    def rows_where(self, box, test):
        """The first and last row of the box that has a pixel passing the test."""
        left, top, width, height = box
        rows = [y for y in range(top, top + height)
                if any(test(self.pixel(x, y) or (0, 0, 0)) for x in range(left, left + width))]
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
            self.process = subprocess.Popen(["wine", args.program], stdout=out,
                                            stderr=subprocess.STDOUT, env=env)
        if not self.probe_ok("wait", "90"):
            raise SystemExit("FAIL: the program showed no window:\n" + self.output())
        # Without a window manager the X server gives the keyboard to the window it is told to:
        # the window is given it, as a pupil's click on it would.
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class",
                                os.path.basename(args.program)], capture_output=True, text=True,
                               timeout=60).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], timeout=60)
        self.facts = self.window()
        self.client = tuple(int(n) for n in self.facts["client"].split())
        self.frame = tuple(int(n) for n in self.facts["frame"].split())
        self.scale = args.scale

    def output(self):
        with open(self.output_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def probe(self, *arguments, timeout=120):
        # Into a file, not a pipe: Wine's services, started by whichever program comes first,
        # would keep a pipe open and its reader waiting after the probe has ended.
        path = os.path.join(self.work, "probe.out")
        with open(path, "wb") as out:
            code = subprocess.run(["wine", self.args.probe, *arguments], stdout=out,
                                  stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                                  timeout=timeout).returncode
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
        return [line.split(" ", 1)[1].lower() for line in self.probe("modules")[1]
                if line.startswith("module ")]

    def accessibility_dlls(self):
        """Those of ACCESSIBILITY_DLLS the program has loaded, or None where none could be read."""
        modules = self.modules()
        if not modules:
            return None
        return [m for m in modules if m.rsplit("\\", 1)[-1] in ACCESSIBILITY_DLLS]

    def focus(self):
        lines = self.probe("focus")[1]
        return lines[0].split(" ", 1)[1] if lines else "?"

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

    def click(self, x, y, screen=False):
        if not screen:
            x, y = x + self.client[0], y + self.client[1]
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       check=True)

    def grab(self, box):
        left, top, width, height = box
        xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
        return subprocess.run([CONVERT, "xwd:-", "-crop", "%dx%d+%d+%d" % (width, height, left, top),
                               "+repage", "ppm:-"], input=xwd, capture_output=True,
                              check=True).stdout

    def shot(self, name, box=None):
        """The client area (or a box of the screen) as it is on the screen now."""
        ppm = self.grab(box or self.client)
        shots = os.environ.get("SHOTS")
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run([CONVERT, "ppm:-", os.path.join(shots, name + ".png")], input=ppm,
                           check=True)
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


# The draws that give every question the worked example: 40° to 190°, 150°, so 5/12; the first
# ten give the denominator, the rest the numerator (their first draw is above one half).
WORKED = "0.75,0.112,0.82"


def answer(drill, question, wrong=None, by_mouse=False):
    """Answers a question of WORKED: in mode 1 the numerator 5, from question 11 on the
    denominator 12. With `wrong`, that text first ("" judges the empty box)."""
    given_denominator = question <= 10
    texts = ([wrong] if wrong is not None else []) + ["5" if given_denominator else "12"]
    for text in texts:
        if by_mouse:
            drill.click(*drill.centre("Text2" if given_denominator else "Text1"))
            if text:
                drill.type(text)
            drill.click(*drill.centre("Command2"))
        else:
            if text:
                drill.type(text)
            # Mode 1: Text2, Enter to 判定, Enter. Mode 2: Text1, Enter to Text2, Enter, Enter.
            drill.key(*(["Return"] * (2 if given_denominator else 3)))


def play(drill, by_mouse=False, shots="", on_question_one=None):
    """A whole run from the start screen: misses on questions 1, 2, 50 and 100, the rest right at
    the first try, so 96 clears; ends at the closing message, dismissed. With `shots`, the start
    screen, the first miss and the closing message are kept under names that begin with it."""
    if shots:
        drill.shot(shots + "start-screen", drill.frame)
    if by_mouse:
        drill.click(*drill.centre("Command1"))
    else:
        drill.key("Return")  # the focus starts on the start button
    drill.until("question 1", lambda: drill.shown("Text2"))
    if on_question_one:
        on_question_one(drill)
    misses = {1: "9", 2: "", 50: "13", 100: "7"}
    for question in range(1, 101):
        if question in misses and shots and question == 1:
            answer_wrong_then_shoot(drill, by_mouse, shots)
            answer(drill, question, by_mouse=by_mouse)
        else:
            answer(drill, question, misses.get(question), by_mouse)
    code, lines = drill.probe("messagebox", "120")
    check(code == 0, "no closing message box after question 100")
    if code != 0:
        return
    text = "\n".join(lines)
    check('text "お疲れ様！"' in text, "the closing message says お疲れ様！:\n" + text)
    check('title ""' in text, "the closing message has an empty title:\n" + text)
    check("icon no" in text, "the closing message has no icon")
    buttons = [l for l in lines if l.startswith("button ")]
    check(len(buttons) == 1 and buttons[0].startswith('button "OK"'),
          "the closing message has one button, OK: %s" % buttons)
    tree = drill.tree()
    check(any('"96回"' in l for l in tree), "96 first-try clears: %s" % tree)
    frame = [l for l in lines if l.startswith("frame ")][0].split()[1:]
    box = tuple(int(n) for n in frame)
    # Shown is not yet painted: for its picture, the message box's pixels are waited for. Wine 8
    # at 144 dpi never paints a message box, any program's, though it works.
    if shots and not drill.until("the message box painted", lambda: Image(drill.grab(box)).count(
            (0, 0, box[2], box[3]), lambda p: p == BLACK) < box[2] * box[3] // 4, 15, False):
        print("NOTE: Wine left the message box unpainted; no picture of it")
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
    for expected in ("FileDescription 割合を当てよう！", "CompanyName The sector-drill authors",
                     "FileVersion " + drill.args.version, "ProductVersion " + drill.args.version):
        check("version " + expected in file_facts, "version information %s:\n%s" % (expected,
                                                                                   file_facts))

    out = drill.output()
    for face, family in (("Gothic", "IPAGothic"), ("PGothic", "IPAPGothic")):
        check("face %s: %s (made in %s)" % (face, family, family) in out,
              "without MS Gothic, %s stands for the %s face:\n%s" % (family, face, out))

    controls = drill.controls()
    kinds = {"Text1": "Edit", "Text2": "Edit", "Command1": "Button", "Command2": "Button",
             "Picture1": "SectorDrillCanvas"}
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
        check(start.pixel(x, y) == GREEN, "%s before the start is %s" % (what, hexed(start.pixel(x, y))))
    check(start.pixel(100, 200) == LIGHT_YELLOW, "blank canvas is %s" % hexed(start.pixel(100, 200)))
    # At 96 dpi the pictures are their files' pixels, as they are.
    for name, png in (("Image2", "banner.png"), ("Image1", "credit.png")):
        l, t, w, h = BOXES[name]
        drawn = Image(drill.grab((drill.client[0] + l, drill.client[1] + t, w, h)))
        own = Image(subprocess.run([CONVERT, os.path.join(ROOT, "assets", png), "ppm:-"],
                                   capture_output=True, check=True).stdout)
        check(drawn.data == own.data, "%s shows %s pixel for pixel" % (name, png))
    red = start.count(BOXES["Label2"], reddish)
    check(red == 0, "the question number shows through the start button: %d red pixels" % red)

    # Tab before the start: the start button and the canvas, the hidden ones skipped.
    drill.key("Tab")
    check(drill.focus() == "Picture1", "Tab from Command1 goes to Picture1, not " + drill.focus())
    drill.key("Tab")
    check(drill.focus() == "Command1", "Tab skips the hidden ones to Command1: " + drill.focus())
    drill.key("shift+Tab")
    check(drill.focus() == "Picture1", "Shift+Tab goes back to Picture1: " + drill.focus())
    drill.key("shift+Tab")

    # Enter held down on the start button presses it once: the repeats reach the numerator box,
    # whose Enter moves on to 判定, which they do not press (that would judge an empty box and
    # send the focus back to the box).
    subprocess.run(["xdotool", "keydown", "Return"], check=True)
    for _ in range(6):
        time.sleep(0.1)
        subprocess.run(["xdotool", "keydown", "Return"], check=True)
    subprocess.run(["xdotool", "keyup", "Return"], check=True)
    drill.until("question 1", lambda: drill.shown("Text2"))
    check(drill.until("the focus on 判定", lambda: drill.focus() == "Command2"),
          "after Enter held on the start button the focus is on 判定, not " + drill.focus())

    # Tab after the start: the canvas, 判定 and the boxes, the start button hidden.
    for name in ("Text1", "Text2", "Picture1", "Command2"):
        drill.key("Tab")
        check(drill.focus() == name, "Tab goes on to %s, not %s" % (name, drill.focus()))
    drill.key("shift+Tab")
    check(drill.focus() == "Picture1", "Shift+Tab from 判定 goes back to Picture1: " + drill.focus())
    drill.key("Tab")

    started = drill.shot("started")
    check(started.pixel(12, 108) == RED, "question number uncovered: %s" % hexed(started.pixel(12, 108)))
    check(started.count(BOXES["Label2"], dark) > 40, "第1問 in black on red")
    for x, y, what in ((150, 362, "numerator box"), (150, 430, "denominator box"),
                       (240, 365, "verdict mark")):
        check(started.pixel(x, y) == YELLOW, "%s is %s" % (what, hexed(started.pixel(x, y))))
    for x, y, what in ((60, 380, "hint still hidden"), (170, 393, "gap between the boxes"),
                       (200, 370, "gap before the mark"), (180, 90, "first-try count hidden")):
        check(started.pixel(x, y) == GREEN, "%s: %s" % (what, hexed(started.pixel(x, y))))
    check(started.pixel(170, 396) == BLACK, "the fraction's bar: %s" % hexed(started.pixel(170, 396)))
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
    check(wrong.pixel(304, 395) != YELLOW, "判定 lies over the verdict mark: %s" %
          hexed(wrong.pixel(304, 395)))

    # Right after the miss: the hint goes, no clear; right at the first try: the count.
    answer(drill, 1)
    drill.until("question 2", lambda: drill.shot("right").pixel(60, 380) == GREEN)
    right = drill.shot("right")
    check(right.pixel(180, 90) == GREEN, "no first-try clear after a miss")
    answer(drill, 2)
    drill.until("the first-try count", lambda: drill.shot("clear").pixel(180, 85) == YELLOW)
    clear = drill.shot("clear")
    check(clear.count(BOXES["Label5"], reddish) > 20, "1回 in red")
    check(clear.count(BOXES["Label4"], dark) > 20, "１発クリア in black")
    check(drill.process.poll() is None, "the program is still running")
    # Three questions told with no screen reader there: still none of them.
    loaded = drill.accessibility_dlls()
    check(loaded == [], "with no screen reader the announcements loaded %s" % loaded)


def scenario_keyboard(drill):
    play(drill, shots=os.environ.get("SHOT_PREFIX", ""))


def scenario_mouse(drill):
    play(drill, by_mouse=True)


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
    at = lambda d, r: tuple(v + o for v, o in zip(polar(d, r, scale), (ox, oy)))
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
    cover = subprocess.Popen(["xmessage", "-geometry", "300x200+%d+%d" % (
        drill.client[0] + canvas[0] + 40, drill.client[1] + canvas[1] + 10), "covering"])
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
    check(drill.client[2:] == expected, "client area %s at %s dpi, not %s" % (
        drill.client[2:], drill.facts.get("dpi"), expected))
    check(drill.facts.get("dpi") == str(round(96 * scale)), "DPI %s" % drill.facts.get("dpi"))
    for name, (kind, box, shown) in drill.controls().items():
        if name in BOXES:
            check(box == drill.box(name), "%s at %s, not %s" % (name, box, drill.box(name)))

    # The banner from its picture of twice the resolution: nearer that one scaled to the box
    # than the plain one scaled up.
    l, t, w, h = drill.box("Image2")
    banner = Image(drill.grab((drill.client[0] + l, drill.client[1] + t, w, h)))

    def distance(png):
        ppm = subprocess.run([CONVERT, os.path.join(ROOT, "assets", png), "-resize",
                              "%dx%d!" % (w, h), "ppm:-"], capture_output=True, check=True).stdout
        return sum(abs(a - b) for a, b in zip(banner.data, Image(ppm).data)) / len(banner.data)

    twice, plain = distance("banner@2x.png"), distance("banner.png")
    check(twice < plain, "the banner is drawn from banner@2x.png: off by %.1f from it, %.1f from "
          "banner.png" % (twice, plain))
    play(drill, shots=os.environ.get("SHOT_PREFIX", ""), on_question_one=question_one_at_scale)


def question_one_at_scale(drill):
    scale = drill.scale
    started = drill.shot("dpi-started")
    for name in ("Label2", "Label8"):
        l, t, w, h = drill.box(name)
        check(started.pixel(l + 2, t + h - 2) == (RED if name == "Label2" else YELLOW),
              "%s's box at the scale" % name)
        check(started.pixel(l - 2, t + 2) == GREEN, "left of %s's box is the window" % name)
    # The mark's font at the scale: ？ in 54.75 pt is about 50 pixels high at 96 dpi.
    rows = started.rows_where(drill.box("Label8"), reddish)
    check(rows and rows[1] - rows[0] > 50 * scale * 0.85,
          "？ is %s pixels high at %s dpi" % (rows and rows[1] - rows[0], drill.facts.get("dpi")))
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

    before = show("before the start")
    has(before, "before",
        'client "ミルポコ…割合を当てよう！"',
        'button "ここをクリックしてスタート！" focused',
        'graphic "おうぎ形の図"',
        'graphic "割合を当てよう！"',
        'text "第１問" invisible',
        'editable-text "分子" invisible',
        'editable-text "分母" invisible')

    log = os.path.join(drill.work, "events.txt")
    with open(log, "wb") as out:
        listener = subprocess.Popen(["wine", drill.args.probe, "listen", "600"], stdout=out,
                                    stderr=subprocess.DEVNULL)
    drill.until("the listener", lambda: "listening" in open(log, encoding="utf-8").read(), 60)

    drill.key("Return")
    drill.until("question 1", lambda: drill.shown("Text2"))
    question = show("on question 1")
    has(question, "question",
        'editable-text "分子" focused',
        'editable-text "分母"',
        'text "第1問"',
        'graphic "中心角150°のおうぎ形" description "中心角150°のおうぎ形"',
        'text "未入力"',
        'button "判定"',
        'button "ここをクリックしてスタート！" invisible')

    drill.type("9")
    drill.key("Return", "Return")
    drill.until("the miss", lambda: any('"不正解"' in l for l in drill.tree()))
    miss = show("after a miss")
    has(miss, "miss",
        'text "150°/360°" at',
        'text "不正解"')

    answer(drill, 1)
    answer(drill, 2)
    drill.until("question 3", lambda: any('"第3問"' in l for l in drill.tree()))
    clear = show("after a first-try clear")
    has(clear, "clear",
        'text "１発クリア" at',
        'text "1回" at')
    for question in range(3, 101):
        answer(drill, question)
    code, lines = drill.probe("messagebox", "120")
    check(code == 0, "the closing message")
    time.sleep(2)
    drill.key("Return")
    check(drill.exit_status() == 0, "the program ends with status 0")
    listener.wait(timeout=60)
    events = open(log, encoding="utf-8").read().splitlines()
    print("--- the events a screen reader hears, as Wine delivers them")
    for line in events[:40]:
        print(line)
    print("... %d events in all" % len(events))
    said = [l.split(": ", 1)[1] for l in events if l.startswith("event liveregion")]
    expected = [
        '"第1問。分母は12。分子を入れてください。中心角150°のおうぎ形。"',
        '"不正解。ヒントは150°/360°。分子を入れてください。"',
        '"正解。第2問。分母は12。分子を入れてください。中心角150°のおうぎ形。"',
        '"正解。１発クリア1回。第3問。分母は12。分子を入れてください。中心角150°のおうぎ形。"',
    ]
    for i, words in enumerate(expected):
        check(i < len(said) and words in said[i], "live region %d says %s, not %s" %
              (i + 1, words, said[i] if i < len(said) else "nothing"))
    check(len(said) == 102 and '"正解。１発クリア99回。"' in said[-1],
          "the last words before the closing message: %s (%d in all)" %
          (said[-1] if said else "none", len(said)))
    check(any(l.startswith("event name") and '"不正解"' in l for l in events),
          "the verdict's new name is told")
    check(any(l.startswith("event show") and '"150°/360°"' in l for l in events),
          "the hint's showing is told")
    check(any(l.startswith("event focus Text2") for l in events), "the focus's moves are told")


def scenario_contrast(drill):
    start = drill.shot("contrast-start")
    face = start.pixel(*drill.centre("Command1"))
    check(face and sum(face) < 3 * 60, "the start button has the scheme's dark face: %s" % hexed(face))
    drill.key("Return")
    drill.until("question 1", lambda: drill.shown("Text2"))
    drill.type("7")
    typed = drill.shot("contrast-typed")
    check(typed.count(drill.box("Text2"), dark) > 10, "the typed 7 in black on the box's yellow")
    check(typed.count(drill.box("Text2"), lambda p: p == (255, 255, 255)) == 0,
          "nothing of the scheme's white text in the box")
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
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--version", default="")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--work", default=os.environ.get("TMPDIR", "/tmp"))
    args = parser.parse_args()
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
