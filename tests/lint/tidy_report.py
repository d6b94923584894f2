# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""The two halves of clang_tidy_test.sh that read rather than run.

sources DATABASE SOURCE_DIR FOLDERS: prints each translation unit of the compile_commands.json
DATABASE that is in one of our FOLDERS (a regular expression that follows SOURCE_DIR), once, the
largest first: they take the longest, and are started before the others.
report SOURCE_DIR/ REPORT...: prints clang-tidy's findings in the REPORTs, each once (a header's
comes from every file that includes it) with its notes, paths relative to SOURCE_DIR.
"""

import json
import os
import re
import sys

FINDING = re.compile(r"^\S+:\d+:\d+: (warning|error): ")
NOISE = re.compile(r"^\d+ (warning|error)s? generated\.$|^Error while processing ")


def sources(database, source, folders):
    ours = re.compile(re.escape(source) + folders)
    seen = {}
    for entry in json.load(open(database)):
        file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if ours.match(file) and file.endswith(".cpp"):
            seen.setdefault(file, None)
    print("\n".join(sorted(seen, key=lambda file: (-os.path.getsize(file), file))))


def report(source, reports):
    shown = set()
    count = 0
    for path in reports:
        block = []
        lines = open(path, errors="replace").read().splitlines()
        for line in lines + [None]:
            if line is None or FINDING.match(line):
                if block and block[0] not in shown:
                    shown.add(block[0])
                    count += FINDING.match(block[0]) is not None
                    print("\n".join(block).replace(source, ""))
                block = []
            if line is not None and not NOISE.match(line):
                block.append(line)
    print(f"clang-tidy: {count} findings")


if __name__ == "__main__":
    if sys.argv[1] == "sources":
        sources(*sys.argv[2:5])
    else:
        report(sys.argv[2], sys.argv[3:])
