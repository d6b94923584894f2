#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Signing as the build does it (sign.cmake, make_msi.cmake), with a throw-away certificate
# authority and code-signing certificate made by openssl here: the program and the installer
# signed and verified by osslsigncode against that authority, the program inside the installer
# signed too; a key with a password opened from a password file, and the password on no command
# line; a school's PKCS#12 file; without a certificate, the program copied unsigned and the
# build saying so. A signature that verifies whatever it covers is no signature, so a changed
# byte and an unknown authority must fail.
# Usage: signing_test.sh EXE ICON WXS WIXL MSIBUILD   (EXE: the program as linked, unsigned)
set -euo pipefail
exe=$(realpath "$1")
icon=$(realpath "$2")
wxs=$(realpath "$3")
wixl=$4
msibuild=$5
scripts=$(dirname "$wxs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

passed=0
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
check() {
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else fail "$what"; fi
}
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
sign_pem=(-DSIGN_OSSLSIGNCODE="$work/osslsigncode-wrapper" -DSIGN_CERT="$work/signer.pem"
    -DSIGN_KEY="$work/signer.key" -DSIGN_PASSWORD_FILE="$work/password")

# sign OUT ARGS...: sign.cmake on the program, as the build runs it.
sign() {
    local out=$1
    shift
    cmake -DIN="$exe" -DOUT="$out" -DNAME=割合を当てよう！ "$@" -P "$scripts/sign.cmake" \
        >"$out.log" 2>&1
}

# Without a certificate: a copy, unsigned, and the build says so.
sign "$work/unsigned.exe"
check "unsigned, the program is not copied as it is" cmp -s "$exe" unsigned.exe
check "unsigned, the build does not say so: $(cat unsigned.exe.log)" \
    grep -q 'sector-drill.exe is NOT signed\|unsigned.exe is NOT signed' unsigned.exe.log
check "the unsigned program verifies" fails verify unsigned.exe

# A PEM certificate with its key under a password.
if sign "$work/signed.exe" "${sign_pem[@]}"; then
    if verify signed.exe; then passed=$((passed + 1)); else
        fail "the signed program does not verify:"
        cat verify.log
    fi
    check "the signature's description is not the drill's name" \
        grep -q 'Text description: 割合を当てよう！' verify.log
    check "the signed program verifies against another authority" fails verify signed.exe other.pem
    # A byte of the program changed after signing: the digest no longer matches.
    cp signed.exe changed.exe
    printf '\x90' | dd of=changed.exe bs=1 seek=1100 conv=notrunc status=none
    check "a program changed after signing still verifies" fails verify changed.exe
else
    fail "signing with a PEM certificate and a password file failed:"
    cat signed.exe.log
fi

# The installer, from the signed program, signed itself.
msi=$work/sector-drill-1.0.0.msi
if cmake -DVERSION=1.0.0 -DEXE="$work/signed.exe" -DICON="$icon" -DWXS="$wxs" -DOUT="$msi" \
    -DWIXL="$wixl" -DMSIBUILD="$msibuild" "${sign_pem[@]}" -P "$scripts/make_msi.cmake" \
    >msi.log 2>&1; then
    if verify "$msi"; then passed=$((passed + 1)); else
        fail "the signed installer does not verify:"
        cat verify.log
    fi
    msiextract -C files "$msi" >/dev/null
    check "the program inside the installer is not signed" verify files/sector-drill/sector-drill.exe
else
    fail "the signed installer could not be built:"
    cat msi.log
fi

check "the key's password was on osslsigncode's command line:
$(cat command-lines)" fails grep -q -F "$password" command-lines

# A school's PKCS#12 file, with its password from the file.
if sign "$work/pfx.exe" -DSIGN_OSSLSIGNCODE=osslsigncode -DSIGN_CERT="$work/signer.pfx" \
    -DSIGN_PASSWORD_FILE="$work/password"; then
    check "the program signed from a PKCS#12 file does not verify" verify pfx.exe
else
    fail "signing with a PKCS#12 file failed:"
    cat pfx.exe.log
fi

# A wrong password stops the build, rather than handing out an unsigned program.
printf 'not the password\n' >wrong
if sign "$work/wrong.exe" "${sign_pem[@]:0:3}" -DSIGN_PASSWORD_FILE="$work/wrong"; then
    fail "signing with a wrong password succeeded"
else
    check "a failed signing left a program behind" [ ! -e wrong.exe ]
fi

echo "signing: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
