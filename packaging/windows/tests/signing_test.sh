#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Signing as a school's build machine does it: packaging/windows's rules configured and built
# in trees of the test's own around the program as linked, the certificate named in the
# environment. A throw-away certificate authority and code-signing certificate are made by
# openssl here; the program and the installer must be signed and verify with osslsigncode
# against that authority, the program inside the installer too; a key with a password is opened
# from a password file, and the password is on no command line; a school's PKCS#12 file works
# the same; without a certificate the program is handed out as linked and the build says so; a
# wrong password stops the build. A signature that verifies whatever it covers is no signature,
# so a changed byte and an unknown authority must fail.
# Usage: signing_test.sh EXE SOURCE_DIR TOOLCHAIN   (EXE: the program as linked, unsigned)
set -euo pipefail
exe=$(realpath "$1")
root=$(realpath "$2")
toolchain=$(realpath "$3")
source "$(dirname "$0")/../../../tests/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fails() { ! "$@"; }
# verify FILE [CA]: osslsigncode's verdict on FILE's signature, trusting CA (ours by default).
verify() {
    osslsigncode verify -CAfile "${2:-$work/ca.pem}" -in "$1" >"$work/verify.log" 2>&1
}

# The authority and the certificate a school would buy, the key under a password.
password='a school secret'
printf '%s\n' "$password" >password
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 \
    -subj "/CN=sector-drill test authority" -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
openssl req -newkey rsa:2048 -keyout signer.key -passout file:password -out signer.csr \
    -subj "/CN=Test school/O=Test school board" 2>/dev/null
printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >signer.ext
openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
    -extfile signer.ext -out signer.pem 2>/dev/null
# (openssl reads the two passwords from two lines when both name one file.)
cp password pfx-password
openssl pkcs12 -export -in signer.pem -inkey signer.key -passin file:password \
    -out signer.pfx -passout file:pfx-password
openssl req -x509 -newkey rsa:2048 -nodes -keyout other.key -out other.pem -days 2 \
    -subj "/CN=someone else" 2>/dev/null

# osslsigncode through a wrapper that records its command lines.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/command-lines"\nexec osslsigncode "$@"\n' \
    "$work" >osslsigncode-wrapper
chmod +x osslsigncode-wrapper

# build NAME [VARIABLE=VALUE...]: configures and builds this folder's CMake rules, in a tree of
# their own around the program as linked, with the variables in the environment as a school's
# build machine would have them; the build's output into NAME.log.
build() {
    local name=$1
    shift
    mkdir -p "$name"
    for folder in assets bench packaging quiz ui win32; do ln -sfn "$root/$folder" "$name/$folder"; done
    cat >"$name/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.22)
project(sector-drill VERSION 1.0.0 LANGUAGES CXX)
add_executable(sector-drill IMPORTED)
set_target_properties(sector-drill PROPERTIES IMPORTED_LOCATION "$exe")
add_subdirectory(packaging/windows)
CMAKE
    { env -u SECTOR_DRILL_SIGN_CERT -u SECTOR_DRILL_SIGN_KEY -u SECTOR_DRILL_SIGN_PASSWORD_FILE \
        -u SECTOR_DRILL_SIGN_TIMESTAMP "$@" cmake -S "$name" -B "$name/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSECTOR_DRILL_OSSLSIGNCODE="$work/osslsigncode-wrapper" &&
        cmake --build "$name/build"; } >"$name.log" 2>&1
}
# verified WHAT FILE: a pass if FILE's signature verifies, else a failure with osslsigncode's
# words.
verified() {
    if verify "$2"; then pass; else
        fail "$1 does not verify:"
        cat verify.log
    fi
}

# Without a certificate: the program handed out as linked, and the build says so.
if build unsigned; then
    out=unsigned/build/packaging/windows
    check "unsigned, the program is not handed out as linked" cmp -s "$exe" "$out/sector-drill.exe"
    check "unsigned, the build does not say so" \
        grep -q 'sector-drill.exe is NOT signed' unsigned.log
    check "the unsigned program verifies" fails verify "$out/sector-drill.exe"
    check "the unsigned installer verifies" fails verify "$out/sector-drill-1.0.0.msi"
else
    fail "the build without a certificate failed:"
    cat unsigned.log
fi

# A PEM certificate with its key under a password, the password in a file.
if build pem SECTOR_DRILL_SIGN_CERT="$work/signer.pem" SECTOR_DRILL_SIGN_KEY="$work/signer.key" \
    SECTOR_DRILL_SIGN_PASSWORD_FILE="$work/password"; then
    out=pem/build/packaging/windows
    check "the build does not say it signed" grep -q 'sector-drill.exe is signed with' pem.log
    verified "the signed program" "$out/sector-drill.exe"
    check "the signature's description is not the drill's name" \
        grep -q 'Text description: 割合を当てよう！' verify.log
    verified "the signed installer" "$out/sector-drill-1.0.0.msi"
    msiextract -C files "$out/sector-drill-1.0.0.msi" >/dev/null
    verified "the program inside the installer" files/sector-drill/sector-drill.exe
    check "the signed program verifies against another authority" \
        fails verify "$out/sector-drill.exe" other.pem
    # A byte of the program changed after signing: the digest no longer matches.
    cp "$out/sector-drill.exe" changed.exe
    printf '\x90' | dd of=changed.exe bs=1 seek=1100 conv=notrunc status=none
    check "a program changed after signing still verifies" fails verify changed.exe
else
    fail "the build with a PEM certificate and a password file failed:"
    cat pem.log
fi
check "the key's password was on osslsigncode's command line:
$(cat command-lines 2>/dev/null)" fails grep -q -F "$password" command-lines

# A school's PKCS#12 file, with its password from the file.
if build pfx SECTOR_DRILL_SIGN_CERT="$work/signer.pfx" \
    SECTOR_DRILL_SIGN_PASSWORD_FILE="$work/password"; then
    verified "the program signed from a PKCS#12 file" pfx/build/packaging/windows/sector-drill.exe
    verified "the installer signed from a PKCS#12 file" \
        pfx/build/packaging/windows/sector-drill-1.0.0.msi
else
    fail "the build with a PKCS#12 file failed:"
    cat pfx.log
fi

# A wrong password stops the build, rather than handing out an unsigned program.
printf 'not the password\n' >wrong-password
if build wrong SECTOR_DRILL_SIGN_CERT="$work/signer.pfx" \
    SECTOR_DRILL_SIGN_PASSWORD_FILE="$work/wrong-password"
then
    fail "the build with a wrong password succeeded"
else
    check "the build did not stop at the signing" \
        grep -q 'Signing .*sector-drill.exe failed' wrong.log
    check "a failed signing left a program to hand out" \
        [ ! -e wrong/build/packaging/windows/sector-drill.exe ]
fi

report signing
