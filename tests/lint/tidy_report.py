# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""The two halves of clang_tidy_test.sh that read rather than run.

sources DATABASE SOURCE_DIR FOLDERS: prints each translation unit of the compile_commands.json
DATABASE that is in one of our FOLDERS (a regular expression that follows SOURCE_DIR), once, the
largest first: they take the longest, and are started before the others.

report SOURCE_DIR/ FOLDERS REPORT...: prints clang-tidy's findings in its REPORTs (REPORT.txt,
with REPORT.failed beside it when clang-tidy failed), each once with its notes (a header's comes
from every file that includes it), paths relative to SOURCE_DIR; fails if there is one. Counted
are the findings in our FOLDERS, every error of the compiler wherever it is, and a failure of
clang-tidy that says nothing. Not counted: a finding that clang-tidy puts in the platform's
headers because a note of it is in our code, such as wWinMain's parameters named otherwise
than in mingw-w64's winbase.h, which is none of our code's business.
"""

import json
import os
import re
import sys

FINDING = re.compile(r"^(\S+):\d+:\d+: (warning|error): ")
NOISE = re.compile(r"^\d+ (warning|error)s? generated\.$|^Error while processing ")


def sources(database, source, folders):
    ours = re.compile(re.escape(source) + folders)
    seen = set()
    for entry in json.load(open(database)):
        file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if ours.match(file) and file.endswith(".cpp"):
            seen.add(file)
    print("\n".join(sorted(seen, key=lambda file: (-os.path.getsize(file), file))))


def blocks(lines):
    """Each finding's lines, from its first to the line before the next finding's."""
    block = []
    for line in lines:
        if FINDING.match(line) and block:
            yield block
            block = []
        if not NOISE.match(line):
            block.append(line)
    if block:
        yield block


def report(source, folders, reports):
    ours = re.compile(re.escape(source[:-1]) + folders)
    shown = set()
    failures = 0
    for path in reports:
        found = False
        for block in blocks(open(path, errors="replace").read().splitlines()):
            first = FINDING.match(block[0])
            if not first:
                continue
            found = True
            counted = ours.match(first.group(1)) or "[clang-diagnostic-" in block[0]
            text = "\n".join(block)
            if counted and text not in shown:
                shown.add(text)
                print(text.replace(source, ""))
        failed = os.path.exists(path[: -len(".txt")] + ".failed")
        if failed and not found:
            failures += 1
            print(f"clang-tidy failed without a finding: {path}")
            print(open(path, errors="replace").read())
    print(f"clang-tidy: {len(shown)} findings")
    return 1 if shown or failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "sources":
        sources(*sys.argv[2:5])
    else:
        sys.exit(report(sys.argv[2], sys.argv[3], sys.argv[4:]))
