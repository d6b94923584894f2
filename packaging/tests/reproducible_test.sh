#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The release built twice from one commit, as its maintainer and then a second maintainer would:
# build a signs the .exe and the .msi with a throw-away code-signing certificate and SHA256SUMS
# with a throw-away OpenPGP key, both made here; build b, in another folder, as another user
# (nobody, when this runs as root), three days later by the clock, in another time zone, umask
# and locale, runs ./release.sh --compare on a's files, which must find every one of them the
# same bytes (the signed ones but for their signatures) and otherwise prints diffoscope's
# account. a's signatures must verify, and fail once a byte has changed; a release must be
# refused from a tree with uncommitted changes. Build a, in OUT/a, is the release the other
# release tests take their files from.
# Usage: reproducible_test.sh SOURCE_DIR OUT
set -euo pipefail
source_dir=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../tests/checks.sh
source "$here/../../tests/checks.sh"
fails() { ! "$@"; }
rm -rf "$out"
mkdir -p "$out/keys"
keys=$out/keys
# gpg's agent keeps its socket in its home, whose path must be short.
export GNUPGHOME
GNUPGHOME=$(mktemp -d)
trap 'gpgconf --kill gpg-agent 2>/dev/null || true; rm -rf "$GNUPGHOME"' EXIT
version=$("$here/../release/version.sh" "$source_dir")
name=sector-drill-$version
expected=("$name-web.zip" "$name.exe" "$name.msi" "$name.tar.gz" "sector-drill_${version}_amd64.deb")

# The commit both build: the source tree as it is, its changes committed in a clone of its own,
# dated as HEAD is, so that the same files give the same commit.
git clone --quiet --no-hardlinks "$source_dir" "$out/a/src"
(
    cd "$source_dir"
    git diff HEAD --binary
) | (cd "$out/a/src" && git apply --allow-empty --index)
(cd "$source_dir" && git ls-files --others --exclude-standard -z) |
    (cd "$source_dir" && xargs -0 -r cp --parents -t "$out/a/src")
(
    cd "$out/a/src"
    git add -A
    date=$(git log -1 --format=%cI)
    if ! git diff --cached --quiet; then
        GIT_AUTHOR_DATE=$date GIT_COMMITTER_DATE=$date git -c user.name=test \
            -c user.email=test@invalid commit --quiet -m "The tree as tested"
    fi
)

# A release is built from a commit, not from changes that are not in one.
git clone --quiet --no-hardlinks "$out/a/src" "$out/dirty"
echo "# a change" >>"$out/dirty/README.md"
if (cd "$out/dirty" && SECTOR_DRILL_RELEASE_TREE=$out/dirty/tree ./release.sh "$out/dirty/dist") \
    >"$out/dirty.log" 2>&1; then
    fail "release.sh built from a tree with uncommitted changes"
else
    check "release.sh refused the changed tree without naming README.md:
$(cat "$out/dirty.log")" grep -q 'README.md' "$out/dirty.log"
    check "release.sh built something before refusing the changed tree" [ ! -e "$out/dirty/tree" ]
fi
rm -rf "$out/dirty"

# Nor into a folder that holds another release's files, which its SHA256SUMS would list.
crowded=$out/crowded
mkdir -p "$crowded/dist"
touch "$crowded/dist/sector-drill-0.9.0.msi"
if (cd "$out/a/src" && SECTOR_DRILL_RELEASE_TREE=$crowded/tree ./release.sh "$crowded/dist") \
    >"$crowded.log" 2>&1; then
    fail "release.sh wrote a release beside another one's files"
else
    check "release.sh refused the folder without naming the file in the way:
$(cat "$crowded.log")" grep -qx 'sector-drill-0.9.0.msi' "$crowded.log"
    check "release.sh built something before refusing the folder" [ ! -e "$crowded/tree" ]
fi
rm -rf "$crowded"

# The maintainer's keys, throw-away: a certificate authority and a code-signing certificate
# whose key has a password, and an OpenPGP key with a passphrase; the secrets in files.
printf 'release secret\n' >"$keys/password"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/ca.key" -out "$keys/ca.pem" -days 2 \
    -subj "/CN=sector-drill test authority" -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
openssl req -newkey rsa:2048 -keyout "$keys/signer.key" -passout "file:$keys/password" \
    -out "$keys/signer.csr" -subj "/CN=sector-drill test release" 2>/dev/null
printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >"$keys/signer.ext"
openssl x509 -req -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" \
    -CAcreateserial -days 2 -extfile "$keys/signer.ext" -out "$keys/signer.pem" 2>/dev/null
gpg --batch --quiet --pinentry-mode loopback --passphrase-file "$keys/password" \
    --quick-gen-key "sector-drill test release <release@sector-drill.invalid>" ed25519 sign 1d
fingerprint=$(gpg --batch --with-colons --list-keys | awk -F: '$1 == "fpr" { print $10; exit }')
gpg --batch --export "$fingerprint" >"$keys/release-key.gpg"

echo "--- build a: signed, in $out/a, TZ=America/St_Johns, umask 0022, LC_ALL=C.UTF-8"
start=$(date +%s)
if (cd "$out/a/src" && umask 0022 && env TZ=America/St_Johns LC_ALL=C.UTF-8 \
    SECTOR_DRILL_RELEASE_TREE="$out/a/tree" SECTOR_DRILL_SIGN_CERT="$keys/signer.pem" \
    SECTOR_DRILL_SIGN_KEY="$keys/signer.key" SECTOR_DRILL_SIGN_PASSWORD_FILE="$keys/password" \
    SECTOR_DRILL_GPG_KEY="$fingerprint" SECTOR_DRILL_GPG_PASSWORD_FILE="$keys/password" \
    ./release.sh "$out/a/dist") >"$out/a.log" 2>&1; then
    pass
else
    fail "build a failed:"
    tail -40 "$out/a.log"
    report reproducible
fi
echo "    in $(($(date +%s) - start)) s"
dist=$out/a/dist
for file in "${expected[@]}" SHA256SUMS SHA256SUMS.asc; do
    check "build a wrote no $file" [ -s "$dist/$file" ]
done
listed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | paste -sd ' ')
check "SHA256SUMS lists '$listed', not ${expected[*]}" \
    [ "$listed" = "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort | paste -sd ' ')" ]
check "sha256sum -c SHA256SUMS fails on build a" \
    bash -c "cd '$dist' && sha256sum --quiet -c SHA256SUMS"
for file in "$name.exe" "$name.msi"; do
    check "$file does not verify against the authority:
$(osslsigncode verify -CAfile "$keys/ca.pem" -in "$dist/$file" 2>&1 | tail -3)" \
        osslsigncode verify -CAfile "$keys/ca.pem" -in "$dist/$file" >/dev/null 2>&1
done
check "SHA256SUMS.asc does not verify with the release key" \
    gpgv --keyring "$keys/release-key.gpg" "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS"
sed 's/^./0/' "$dist/SHA256SUMS" >"$out/changed-sums"
check "SHA256SUMS.asc verifies a changed SHA256SUMS" \
    fails gpgv --keyring "$keys/release-key.gpg" "$dist/SHA256SUMS.asc" "$out/changed-sums"
check "a password reached a command line or the log" fails grep -q -F 'release secret' "$out/a.log"

# Build b: another user, folder, time, time zone, umask and locale, no keys at all. Its folder
# is in /tmp, which any user can reach (the build tree may be in a home only root can enter),
# with a copy of a's files to compare with.
b=$(mktemp -d /tmp/sector-drill-release-b.XXXXXX)
trap 'gpgconf --kill gpg-agent 2>/dev/null || true; rm -rf "$GNUPGHOME" "$b"' EXIT
git clone --quiet --no-hardlinks "$out/a/src" "$b/deeper/folder/src"
cp -r "$dist" "$b/published"
mkdir -p "$b/home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$b"
    chown -R nobody:nogroup "$b"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
later=()
command -v faketime >/dev/null && later=(faketime -f +3d)
echo "--- build b: ${as_user[*]:+as nobody, }${later[*]:+three days later, }in $b/deeper/folder," \
    "TZ=Asia/Tokyo, umask 0077, LC_ALL=C, compared with a"
start=$(date +%s)
if (cd "$b/deeper/folder/src" && umask 0077 &&
    env -u GNUPGHOME HOME="$b/home" TZ=Asia/Tokyo LC_ALL=C \
        SECTOR_DRILL_RELEASE_TREE="$b/deeper/folder/tree" "${as_user[@]}" "${later[@]}" \
        ./release.sh --compare "$b/published" "$b/dist") >"$out/b.log" 2>&1; then
    pass
else
    fail "build b is not build a:"
fi
sed -n '/^== Compared with/,$p' "$out/b.log"
grep -q '^== Compared with' "$out/b.log" || tail -40 "$out/b.log"
echo "    in $(($(date +%s) - start)) s"
check "build b signed SHA256SUMS, with no key" [ ! -e "$b/dist/SHA256SUMS.asc" ]
mkdir -p "$out/b"
cp -r "$b/dist" "$out/b/dist" 2>/dev/null || true

echo "--- the two builds' files:"
for file in "${expected[@]}"; do
    for build in a b; do
        [ -f "$out/$build/dist/$file" ] || continue
        printf '  %s %-34s %8d  %s\n' "$build" "$file" "$(stat -c %s "$out/$build/dist/$file")" \
            "$(sha256sum "$out/$build/dist/$file" | cut -d' ' -f1)"
    done
done
report reproducible
