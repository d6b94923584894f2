#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Compares a published release with one's own build of the same commit, file by file as the
# published SHA256SUMS lists them: each must be the same bytes. An Authenticode signature is
# the one thing a second build cannot make: a signed .exe or .msi is compared with one's own
# with the published signature attached to it, so that every byte but the signer's is checked.
# (One's own installer must then be built around the published program: ./release.sh --compare
# does that.) On a difference diffoscope tells where, or cmp where diffoscope is not installed.
# Usage: compare.sh PUBLISHED_DIR OWN_DIR
set -euo pipefail
published=$(realpath "$1")
own=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

differences=0
differ() {
    echo "DIFFERS: $1"
    differences=$((differences + 1))
    if command -v diffoscope >/dev/null; then
        diffoscope --no-progress --text - "$2" "$3" | head -n "${SECTOR_DRILL_DIFF_LINES:-200}" || true
    else
        cmp "$2" "$3" || true
    fi
}

# The download itself first: what the checksums do not match was not published so.
if ! (cd "$published" && sha256sum --quiet -c SHA256SUMS); then
    echo "The published files do not match their SHA256SUMS: download them again" >&2
    exit 1
fi
while read -r _ name; do
    name=${name#\*}
    mine=$own/$name
    theirs=$published/$name
    if [ ! -f "$mine" ]; then
        differences=$((differences + 1))
        echo "MISSING: $name is not in $own"
    elif cmp -s "$theirs" "$mine"; then
        echo "identical: $name"
    elif [[ "$name" == *.exe || "$name" == *.msi ]] &&
        osslsigncode extract-signature -in "$theirs" -out "$work/signature" >/dev/null 2>&1; then
        rm -f "$work/signed"
        # attach-signature then checks the signer's chain against the system's authorities, and
        # says "failed" for a school's own: the bytes are what is compared here.
        osslsigncode attach-signature -sigin "$work/signature" -in "$mine" \
            -out "$work/signed" >/dev/null 2>&1 || true
        if [ -f "$work/signed" ] && cmp -s "$theirs" "$work/signed"; then
            echo "identical but for the published signature: $name"
        else
            differ "$name, its signature aside" "$theirs" "$mine"
        fi
        rm -f "$work/signature"
    else
        differ "$name" "$theirs" "$mine"
    fi
done <"$published/SHA256SUMS"
if [ "$differences" -ne 0 ]; then
    echo "$differences of the published files are not what this build made"
    exit 1
fi
echo "Every published file is what this build made."
