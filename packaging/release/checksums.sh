#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Writes DIR/SHA256SUMS over every other file of DIR, in the order of their names, in the form
# `sha256sum -c` reads; and, when SECTOR_DRILL_GPG_KEY names an OpenPGP key of gpg's keyring,
# DIR/SHA256SUMS.asc, its detached signature in ASCII armour. The key's passphrase comes from
# gpg-agent, or from the file SECTOR_DRILL_GPG_PASSWORD_FILE names: never a command line.
# Usage: checksums.sh DIR
set -euo pipefail
cd "$1"
rm -f SHA256SUMS SHA256SUMS.asc
mapfile -t files < <(
    find . -maxdepth 1 -type f ! -name SHA256SUMS ! -name SHA256SUMS.asc ! -name '.*' -printf '%P\n' |
        LC_ALL=C sort)
[ ${#files[@]} -gt 0 ] || { echo "nothing to checksum in $1" >&2; exit 1; }
sha256sum -- "${files[@]}" >SHA256SUMS
if [ -n "${SECTOR_DRILL_GPG_KEY:-}" ]; then
    passphrase=()
    if [ -n "${SECTOR_DRILL_GPG_PASSWORD_FILE:-}" ]; then
        passphrase=(--pinentry-mode loopback --passphrase-file "$SECTOR_DRILL_GPG_PASSWORD_FILE")
    fi
    gpg --batch --yes "${passphrase[@]}" --local-user "$SECTOR_DRILL_GPG_KEY" --armor \
        --detach-sign --output SHA256SUMS.asc SHA256SUMS
    echo "SHA256SUMS is signed by $SECTOR_DRILL_GPG_KEY: SHA256SUMS.asc"
else
    echo "SHA256SUMS is NOT signed: no SECTOR_DRILL_GPG_KEY"
fi
