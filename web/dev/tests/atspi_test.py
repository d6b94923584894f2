# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Plays the page in Chromium through AT-SPI, as a screen reader on a Linux desktop does: finds
the controls by role and name, presses the buttons through their Action, types with the X
keyboard, and hears what the live region says after each event, from the events Chromium sends
to assistive technology."""

import math
import os
import re
import subprocess
import sys
import tempfile
import threading

import pyatspi

sys.path.insert(
    0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests")
)
from atspi_tree import check, failures, find, nodes, wait_for  # noqa: E402

spoken = []


def attributes(node):
    try:
        return dict(a.split(":", 1) for a in node.getAttributes() if ":" in a)
    except Exception:
        return {}


def in_live_region(node):
    while node is not None:
        if "container-live" in attributes(node):
            return True
        try:
            node = node.parent
        except Exception:
            return False
    return False


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:
        return getattr(node, "name", "") or ""


# What a screen reader speaks of a live region: the nodes added to it.
def on_added(event):
    try:
        if in_live_region(event.source):
            spoken.append(text_of(event.any_data))
    except Exception:
        pass


def page_document():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for node in nodes(app):
            try:
                if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and node.name == "ミルポコ…割合を当てよう！":
                    return node
            except Exception:
                pass
    return None


def heard(words):
    """Waits until the live region has said exactly these words, the last thing it said."""
    try:
        wait_for(lambda: spoken and spoken[-1] == words, "the words " + words, timeout=10)
    except SystemExit:
        check(False, "heard %r, not %r" % (spoken[-1:] or None, words))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


def focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def type_into(entry, digits):
    """Types on the X keyboard into the entry, once it has the focus, until it holds the digits."""
    entry.queryComponent().grabFocus()
    wait_for(lambda: focused(entry), "the focus in the box")
    subprocess.run(["xdotool", "type", "--delay", "50", digits], check=True)
    wait_for(lambda: text_of(entry) == digits, "the digits %s in the box" % digits)


def main():
    site, serve, node = sys.argv[1:4]
    # The program's WebAssembly held back, as over a slow network: the start screen, which comes
    # with the page, is there to be pressed before the program is. The server says when the page
    # has asked for it.
    server = subprocess.Popen(
        [node, serve, site, "0", "--hold", r"\.wasm$"],
        stdin=subprocess.PIPE,
        stdout=subprocess.PIPE,
        text=True,
    )
    url = re.search(r"http://\S+", server.stdout.readline()).group(0)
    asked = threading.Event()
    threading.Thread(
        target=lambda: server.stdout.readline() == "asked\n" and asked.set(), daemon=True
    ).start()
    profile = tempfile.mkdtemp()
    browser_args = [
        "--force-renderer-accessibility",
        "--no-first-run",
        "--disable-sync",
        "--disable-background-networking",
        "--disable-component-update",
        "--user-data-dir=" + profile,
        "--window-size=600,700",
    ]
    if os.geteuid() == 0:
        browser_args.append("--no-sandbox")  # Chromium will not start as root otherwise
    chromium = os.environ.get("CHROMIUM", "chromium")
    browser = subprocess.Popen(
        [chromium, *browser_args, url], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
    )
    pyatspi.Registry.registerEventListener(on_added, "object:children-changed:add")
    try:
        # Chromium's first window on a loaded machine can take many seconds.
        document = wait_for(page_document, "the page's document", timeout=60)
        start = wait_for(
            lambda: find(document, pyatspi.ROLE_PUSH_BUTTON, "ここをクリックしてスタート！", shown=True),
            "the start button",
        )
        check(
            find(document, pyatspi.ROLE_IMAGE, "割合を当てよう！", shown=True) is not None,
            "the banner's name",
        )
        # Pressed before the program is ready: the press is kept, and takes effect once it is.
        start.queryAction().doAction(0)
        wait_for(asked.is_set, "the program asked for")
        check(
            find(document, pyatspi.ROLE_ENTRY, "分子", shown=True) is None and not spoken,
            "nothing yet while the program is on its way",
        )
        server.stdin.write("\n")
        server.stdin.flush()

        numerator = wait_for(
            lambda: find(document, pyatspi.ROLE_ENTRY, "分子", shown=True), "the box 分子"
        )
        check(find(document, pyatspi.ROLE_ENTRY, "分母", shown=True) is not None, "the box 分母")
        judge = find(document, pyatspi.ROLE_PUSH_BUTTON, "判定", shown=True)
        check(judge is not None, "the button 判定")
        figure = find(document, pyatspi.ROLE_IMAGE, "おうぎ形の図", shown=True)
        angle = int(re.fullmatch(r"中心角(\d+)°のおうぎ形", figure.description).group(1))
        g = math.gcd(angle, 360)
        heard("第1問。分母は%d。分子を入れてください。中心角%d°のおうぎ形。" % (360 // g, angle))
        check(
            find(document, pyatspi.ROLE_IMAGE, "未入力", shown=True) is not None,
            "the mark 未入力 at the start",
        )

        # A wrong number typed on the keyboard, judged through the button's action: what is wrong
        # and the hint are said, and the box to fill has the focus again.
        type_into(numerator, str(2 * angle // g))
        judge.queryAction().doAction(0)
        heard("不正解。ヒントは%d°/360°。分子を入れてください。" % angle)
        check(find(document, pyatspi.ROLE_IMAGE, "不正解", shown=True) is not None, "the mark 不正解")
        check(
            find(document, pyatspi.ROLE_IMAGE, "%d°/360°" % angle, shown=True) is not None,
            "the hint",
        )
        wait_for(lambda: focused(numerator), "the focus in 分子 after the miss")

        # Nothing entered: said so, and which box to fill, which has the focus.
        judge.queryAction().doAction(0)
        heard("未入力。分子を入れてください。")
        check(find(document, pyatspi.ROLE_IMAGE, "未入力", shown=True) is not None, "the mark 未入力")
        wait_for(lambda: focused(numerator), "the focus in 分子 after the empty answer")

        # The right number, and Enter twice: to the button, and on it.
        type_into(numerator, str(angle // g))
        key("Return", "Return")
        after_right_answer(document)
        check(find(document, pyatspi.ROLE_IMAGE, "正解", shown=True) is not None, "the mark 正解")
    finally:
        browser.terminate()
        server.terminate()
        browser.wait()
        server.wait()
    if failures:
        sys.exit(1)
    print("ok: heard", " / ".join(spoken))


def after_right_answer(document):
    """The words after a right answer after misses: no count, then the new question, with the
    denominator of its angle; the figure's description follows the new question."""
    words = r"正解。第2問。分母は(\d+)。分子を入れてください。中心角(\d+)°のおうぎ形。"
    match = wait_for(
        lambda: spoken and re.fullmatch(words, spoken[-1]),
        "the words of a right answer and the next question",
    )
    angle = int(match.group(2))
    check(int(match.group(1)) == 360 // math.gcd(angle, 360), "the denominator of %d°" % angle)

    def described():
        figure = find(document, pyatspi.ROLE_IMAGE, "おうぎ形の図", shown=True)
        return figure is not None and figure.description == "中心角%d°のおうぎ形" % angle

    wait_for(described, "the figure of %d°" % angle)


if __name__ == "__main__":
    main()
