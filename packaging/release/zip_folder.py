#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Writes a folder into a zip file under one top folder, the same bytes from the same files
wherever and whenever it runs: entries in the order of their names, each dated
SOURCE_DATE_EPOCH (as UTC; a zip keeps no time zone), folders 0755 and files 0644 whatever the
umask, no owners and no extra fields.

Usage: zip_folder.py FOLDER TOP OUT.zip
"""
import os
import sys
import time
import zipfile


def entries(folder):
    """Every folder and file under FOLDER, as paths relative to it, in the order of their names."""
    found = []
    for parent, folders, files in os.walk(folder):
        relative = os.path.relpath(parent, folder)
        for name in folders:
            found.append((os.path.normpath(os.path.join(relative, name)), True))
        for name in files:
            found.append((os.path.normpath(os.path.join(relative, name)), False))
    return sorted(found)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    folder, top, out = sys.argv[1:]
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    # A zip cannot hold a time before 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(out + ".part", "w") as archive:
        for path, is_folder in [(".", True)] + entries(folder):
            name = top if path == "." else top + "/" + path.replace(os.sep, "/")
            if is_folder:
                info = zipfile.ZipInfo(name + "/", stamp)
                info.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(info, b"")
                continue
            info = zipfile.ZipInfo(name, stamp)
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, path), "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)
    os.replace(out + ".part", out)


main()
