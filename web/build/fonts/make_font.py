# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Writes the part of an IPA Gothic face that the page needs, as WOFF2, under a name of our own;
and checks that the parts written hold every character the page can show in them.

The IPA Font License lets a subset be passed on only under another name, so the family, full,
unique and PostScript names are replaced; the copyright and licence records stay. The subset
holds every character the texts given can put on the page, and the characters a pupil types:
printable ASCII, their fullwidth forms and the ideographic space. What a text can put on the
page is, in C++ and JavaScript, what its string literals hold (comments are left out), and in
HTML its text outside scripts, styles and comments.

With --start-screen, the subset holds exactly the characters the start screen shows in the
face, as the page's build writes them (startText of its JSON), for a face of their own that the
page needs before anything else.

With --check, nothing is written: every character that the page's program and HTML can show is
looked for in each face given, and each one missing is told with the file and line it comes
from. The program's sources are every file of the project that the page's build compiled (from
its compile_commands.json) and the project's headers they include, whichever files the subsets
were cut from.

Usage: make_font.py SOURCE.ttf FAMILY OUTPUT.woff2 TEXT_FILE...
       make_font.py SOURCE.ttf FAMILY OUTPUT.woff2 --start-screen START_SCREEN.json
       make_font.py --check FACE.woff2... --compiled COMPILE_COMMANDS.json --root SOURCE_DIR
                    [--html FILE.html...]
"""

import html.parser
import json
import os
import re
import sys

from fontTools import subset, ttLib

TYPED = [*range(0x20, 0x7F), *range(0xFF01, 0xFF5F), 0x3000]
RENAMED = {1, 3, 4, 6, 16, 17, 18, 21, 22}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def raw_prefix(source, i):
    """Whether the R at i opens a raw string literal: R", u8R", uR", UR" or LR" as a token."""
    start = i
    while start > 0 and source[start - 1] in "u8UL":
        start -= 1
    prefix = source[start:i]
    before = source[start - 1] if start > 0 else " "
    return prefix in ("", "u8", "u", "U", "L") and not (before.isalnum() or before == "_")


def literals(source):
    """The string literals of C++ or JavaScript source, each with the line it starts on; comments
    and character literals are left out, escapes are kept as written."""
    found = []
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
        elif source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
        elif source.startswith('R"', i) and raw_prefix(source, i):
            quote = i + 2
            opening = source.find("(", quote)
            delimiter = ")" + source[quote:opening] + '"'
            inside = opening + 1
            end = source.find(delimiter, inside)
            end = n if end < 0 else end
            found.append((line, source[inside:end]))
            line += source.count("\n", i, end)
            i = end + len(delimiter)
        elif c in "\"'`":
            start = j = i + 1
            while j < n and source[j] != c and (c == "`" or source[j] != "\n"):
                j += 2 if source[j] == "\\" else 1
            text = source[start:j]
            # A C++ character literal or a digit separator holds no caption of its own.
            if c != "'" or len(text) > 2:
                found.append((line, text))
            line += text.count("\n")
            # An unclosed quote, as a digit separator's, ends at the line's end.
            i = j + 1 if j < n and source[j] == c else j
        else:
            i += 1
    return found


class HtmlText(html.parser.HTMLParser):
    """The text of HTML outside its scripts and styles, each piece with its line."""

    def __init__(self):
        super().__init__()
        self.found = []
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        self.skipping += tag in ("script", "style")

    def handle_endtag(self, tag):
        self.skipping -= tag in ("script", "style") and self.skipping > 0

    def handle_data(self, data):
        if not self.skipping:
            self.found.append((self.getpos()[0], data))


def shown(path):
    """The texts a file can put on the page, with their lines."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    if path.endswith((".html", ".html.in")):
        parser = HtmlText()
        parser.feed(source)
        return parser.found
    return literals(source)


def characters(paths):
    found = set(TYPED)
    for path in paths:
        for _, text in shown(path):
            found.update(ord(c) for c in text if ord(c) > 0x7F)
    return sorted(found)


def rename(font, family):
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in RENAMED]
    postscript = family.replace(" ", "") + "-Regular"
    for name_id, value in (
        (1, family),
        (2, "Regular"),
        (3, postscript),
        (4, family),
        (6, postscript),
    ):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)


def compiled_sources(compile_commands, root):
    """The project's files that the build compiled, and the project's headers they include, in
    the order found."""
    root = os.path.realpath(root)
    with open(compile_commands, encoding="utf-8") as f:
        entries = json.load(f)
    pending = []
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(root + os.sep):
            pending.append(path)
    seen = []
    while pending:
        path = pending.pop(0)
        if path in seen:
            continue
        seen.append(path)
        with open(path, encoding="utf-8") as f:
            for header in INCLUDE.findall(f.read()):
                for folder in (root, os.path.dirname(path)):
                    candidate = os.path.realpath(os.path.join(folder, header))
                    if os.path.isfile(candidate):
                        pending.append(candidate)
                        break
    return seen


def check(argv):
    faces, html_files, compiled, root = [], [], None, None
    target = faces
    args = iter(argv)
    for arg in args:
        if arg == "--compiled":
            compiled = next(args)
        elif arg == "--root":
            root = next(args)
        elif arg == "--html":
            target = html_files
        else:
            target.append(arg)
    if not faces or not compiled or not root:
        sys.exit(__doc__)
    sources = compiled_sources(compiled, root) + html_files
    texts = [(path, shown(path)) for path in sources]
    missing = 0
    for face in faces:
        cmap = ttLib.TTFont(face).getBestCmap()
        for path, found in texts:
            for line, text in found:
                for c in sorted({c for c in text if ord(c) > 0x7F and ord(c) not in cmap}):
                    print(
                        "%s:%d: %s (U+%04X) is not in %s"
                        % (os.path.relpath(path, root), line, c, ord(c), os.path.basename(face))
                    )
                    missing += 1
    print(
        "%d characters missing from %d faces, of the texts of %d files"
        % (missing, len(faces), len(sources))
    )
    return 1 if missing else 0


def main(argv):
    if argv[:1] == ["--check"]:
        return check(argv[1:])
    if len(argv) < 4:
        sys.exit(__doc__)
    source, family, output, texts = argv[0], argv[1], argv[2], argv[3:]
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    if texts[0] == "--start-screen" and len(texts) == 2:
        with open(texts[1], encoding="utf-8") as screen:
            unicodes = sorted({ord(c) for c in json.load(screen)["startText"]})
    else:
        unicodes = characters(texts)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    rename(font, family)
    subset.save_font(font, output, options)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
