# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Writes the part of an IPA Gothic face that the page needs, as WOFF2, under a name of our own.

The IPA Font License lets a subset be passed on only under another name, so the family, full,
unique and PostScript names are replaced; the copyright and licence records stay. The subset
holds every character of the texts given and the characters a pupil types: printable ASCII,
their fullwidth forms and the ideographic space.

With --start-screen, the subset holds exactly the characters the start screen shows in the
face, as the page's build writes them (startText of its JSON), for a face of their own that the
page needs before anything else.

Usage: make_font.py SOURCE.ttf FAMILY OUTPUT.woff2 TEXT_FILE...
       make_font.py SOURCE.ttf FAMILY OUTPUT.woff2 --start-screen START_SCREEN.json
"""

import json
import sys

from fontTools import subset

TYPED = [*range(0x20, 0x7F), *range(0xFF01, 0xFF5F), 0x3000]
RENAMED = {1, 3, 4, 6, 16, 17, 18, 21, 22}


def characters(paths):
    found = set(TYPED)
    for path in paths:
        with open(path, encoding="utf-8") as source:
            found.update(ord(c) for c in source.read() if ord(c) > 0x7F)
    return sorted(found)


def rename(font, family):
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in RENAMED]
    postscript = family.replace(" ", "") + "-Regular"
    for name_id, value in ((1, family), (2, "Regular"), (3, postscript), (4, family),
                           (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)


def main(argv):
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


if __name__ == "__main__":
    main(sys.argv[1:])
