#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Prints what a Wine prefix holds, one sorted line per item, so that two states can be
compared with comm: every file and folder on drive C (the user's Desktop, Documents and the
like, which Wine links into the Unix home, included) and every registry key and value of the
machine and of the user. Left out: the temporary folders, and the hardware keys that Wine
rewrites each time it starts. Key names stay in Wine's escaped form (\\x5272 for 割).

Usage: prefix_state.py PREFIX   (after `wineserver -w`, so that the registry is on disk)
"""
import os
import re
import sys

SKIPPED_FOLDERS = re.compile(r"^drive_c/(windows/temp|users/[^/]+/AppData/Local/Temp)(/|$)")
SKIPPED_KEYS = re.compile(
    r"^HKLM\\System\\CurrentControlSet\\(Control\\Class|Enum|Control\\DeviceClasses)\\"
    r"|^HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards(\\|$)",
    re.IGNORECASE,
)


def files(prefix):
    # The user's Desktop, Documents and the like are links into the Unix home: followed.
    for folder, subfolders, names in os.walk(os.path.join(prefix, "drive_c"), followlinks=True):
        relative = os.path.relpath(folder, prefix)
        if SKIPPED_FOLDERS.match(relative):
            subfolders[:] = []
            continue
        yield "file " + relative
        for name in names:
            yield "file " + os.path.join(relative, name)


def registry(path, root):
    key = None
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        lines = iter(f.read().splitlines())
    for line in lines:
        while line.endswith("\\") and not line.endswith("\\\\"):
            line = line[:-1] + next(lines, "").lstrip()
        if line.startswith("["):
            key = root + "\\" + line[1 : line.rindex("]")].replace("\\\\", "\\")
            if not SKIPPED_KEYS.search(key):
                yield "key " + key
        elif key and line and not line.startswith(("#", ";")) and not SKIPPED_KEYS.search(key):
            yield "value " + key + "\t" + line


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    prefix = sys.argv[1]
    items = list(files(prefix))
    items += registry(os.path.join(prefix, "system.reg"), "HKLM")
    items += registry(os.path.join(prefix, "user.reg"), "HKCU")
    for item in sorted(set(items)):
        print(item)


main()
