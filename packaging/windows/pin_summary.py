#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Makes an installer the same bytes from the same contents, and its summary information true to
the product. The summary's language (its template's second part, which wixl leaves at 1033)
becomes LANGUAGE, the product's. The creation and last-save times become EPOCH (seconds since
1970, as SOURCE_DATE_EPOCH gives), and the package code, which wixl draws at random, becomes a
name-based GUID of the installer's own bytes (with the code blanked), in the namespace of
NAMESPACE (the UpgradeCode). So a rebuild of
the same sources has the same package code, and an installer that differs in any byte, a signed
program inside instead of an unsigned one say, has another. The stream is patched in place,
with no change of size, in the compound file that holds it. Prints the package code.

Usage: pin_summary.py MSI EPOCH NAMESPACE LANGUAGE
"""
import hashlib
import struct
import sys
import uuid

SIGNATURE = bytes.fromhex("d0cf11e0a1b11ae1")
END_OF_CHAIN = 0xFFFFFFFE
SUMMARY = "\x05SummaryInformation"
PID_TEMPLATE, PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 7, 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
BLANK_CODE = "{00000000-0000-0000-0000-000000000000}"
# FILETIME counts 100 ns from 1601-01-01; Unix time from 1970-01-01.
FILETIME_1970 = 116444736000000000


class CompoundFile:
    """The sectors of an OLE compound file, enough to find where a stream's bytes lie."""

    def __init__(self, data):
        if data[:8] != SIGNATURE:
            raise ValueError("not a compound file")
        self.data = data
        self.sector = 1 << struct.unpack_from("<H", data, 0x1E)[0]
        self.mini_sector = 1 << struct.unpack_from("<H", data, 0x20)[0]
        fat_sectors, self.directory_start = struct.unpack_from("<II", data, 0x2C)
        self.cutoff, mini_fat_start, _, difat_start, difat_count = struct.unpack_from(
            "<IIIII", data, 0x38
        )
        difat = list(struct.unpack_from("<109I", data, 0x4C))
        per_sector = self.sector // 4
        for _ in range(difat_count):
            entries = struct.unpack_from(f"<{per_sector}I", data, self.offset(difat_start))
            difat += entries[:-1]
            difat_start = entries[-1]
        self.fat = []
        for index in difat[:fat_sectors]:
            self.fat += struct.unpack_from(f"<{per_sector}I", data, self.offset(index))
        self.mini_fat = []
        for index in self.chain(mini_fat_start):
            self.mini_fat += struct.unpack_from(f"<{per_sector}I", data, self.offset(index))

    def offset(self, sector):
        return (sector + 1) * self.sector

    def chain(self, start, table=None):
        table = self.fat if table is None else table
        sectors = []
        while start < END_OF_CHAIN:
            sectors.append(start)
            start = table[start]
            if len(sectors) > len(table):
                raise ValueError("a chain of sectors loops")
        return sectors

    def entries(self):
        for sector in self.chain(self.directory_start):
            base = self.offset(sector)
            for at in range(base, base + self.sector, 128):
                length = struct.unpack_from("<H", self.data, at + 0x40)[0]
                end = at + max(length - 2, 0)
                name = self.data[at:end].decode("utf-16-le")
                kind = self.data[at + 0x42]
                start, size = struct.unpack_from("<II", self.data, at + 0x74)
                yield name, kind, start, size

    def stream_offsets(self, wanted):
        """The offset in the file of each byte of the stream named WANTED."""
        entries = list(self.entries())
        for name, kind, start, size in entries:
            if kind != 2 or name != wanted:
                continue
            if size >= self.cutoff:
                sectors, unit, base = self.chain(start), self.sector, None
            else:
                sectors, unit = self.chain(start, self.mini_fat), self.mini_sector
                base = self.chain(entries[0][2])
            offsets = []
            for sector in sectors:
                for byte in range(unit):
                    if base is None:
                        offsets.append(self.offset(sector) + byte)
                    else:
                        at = sector * unit + byte
                        offsets.append(self.offset(base[at // self.sector]) + at % self.sector)
            return offsets[:size]
        raise ValueError(f"no stream {wanted!r}")


def properties(stream):
    """Each property of the property set's first section: its id, type and value's offset."""
    section = struct.unpack_from("<I", stream, 28 + 16)[0]
    count = struct.unpack_from("<I", stream, section + 4)[0]
    for n in range(count):
        pid, at = struct.unpack_from("<II", stream, section + 8 + 8 * n)
        kind = struct.unpack_from("<I", stream, section + at)[0]
        yield pid, kind, section + at + 4


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().splitlines()[-1])
    path, epoch, namespace = sys.argv[1], int(sys.argv[2]), uuid.UUID(sys.argv[3])
    language = sys.argv[4].encode("ascii")
    with open(path, "rb") as f:
        data = bytearray(f.read())
    offsets = CompoundFile(data).stream_offsets(SUMMARY)
    stream = bytearray(data[at] for at in offsets)

    def put(at, value):
        end = at + len(value)
        stream[at:end] = value

    code_at = None
    for pid, kind, at in properties(stream):
        if pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM) and kind == VT_FILETIME:
            put(at, struct.pack("<Q", FILETIME_1970 + epoch * 10000000))
        elif pid == PID_TEMPLATE and kind == VT_LPSTR:
            length = struct.unpack_from("<I", stream, at)[0]
            start, end = at + 4, at + 4 + length
            platform, _, old = bytes(stream[start:end]).rstrip(b"\0").partition(b";")
            if len(old) != len(language):
                raise ValueError(f"the template's language {old!r} is not as long as {language!r}")
            put(at + 4 + len(platform) + 1, language)
        elif pid == PID_REVNUMBER and kind == VT_LPSTR:
            length = struct.unpack_from("<I", stream, at)[0]
            if length != len(BLANK_CODE) + 1:
                raise ValueError("the package code is not a GUID in braces")
            code_at = at + 4
            put(code_at, BLANK_CODE.encode("ascii"))
    if code_at is None:
        raise ValueError("the summary information has no package code")

    def write_stream():
        for at, byte in zip(offsets, stream):
            data[at] = byte

    write_stream()
    code = "{" + str(uuid.uuid5(namespace, hashlib.sha256(data).hexdigest())).upper() + "}"
    put(code_at, code.encode("ascii"))
    write_stream()
    with open(path, "r+b") as f:
        f.write(data)
    print(code)


main()
