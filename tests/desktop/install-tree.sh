#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a prefix of its own, as cmake --install does, and checks what a
# desktop and a packager rely on: the installed wem-cli finds its map data under share/wem;
# the desktop entry and the metainfo pass their validators; the MIME type compiles and
# knows game files by name and by their first bytes; the icon is in the hicolor theme in
# every drawn size; render and animate run in the installed drawing program, and wem-cli
# itself needs no Qt GUI library. Then the prefix is made read-only and an ordinary user (nobody, when
# this runs as root) with a fresh home and "/" as the working folder uses every wem-cli
# command and the window offscreen (SESSION: Print to PDF, Copy text, the exports, Save,
# Save As, Open recent, recovery, the settings written at close); every one must succeed,
# nothing may be written under the prefix and the files written must lie where the README
# says.
#
#   install-tree.sh BUILD_DIR SESSION
set -euo pipefail

build=$1
session=$2
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
prefix=$(mktemp -d)
home=$(mktemp -d)
tools=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix" "$home" "$tools"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

(cd "$prefix" && bin/wem-cli new installed.wem) || fail "the installed wem-cli cannot write New"
(cd "$prefix" && "$build/bin/wem-cli" new built.wem)
cmp -s "$prefix/installed.wem" "$prefix/built.wem" || fail "installed and built New differ"
(cd "$prefix" && bin/wem-cli render installed.wem installed.png) ||
    fail "the installed wem-cli cannot render"
[[ -x $prefix/libexec/wem/wem-cli-draw ]] || fail "the drawing program is not in libexec/wem"
ldd "$prefix/bin/wem-cli" | grep -q libQt6Gui && fail "the installed wem-cli links Qt Gui"
printf 'ENG F(lon) - NTH\nFRA F(par) - MAO\n' >"$prefix/orders.txt"
checked=$(cd "$prefix" && bin/wem-cli check installed.wem --orders orders.txt) && status=0 || status=$?
[[ $status -eq 4 ]] && grep -qx $'FRA F(par) - MAO\tno such unit' <<<"$checked" ||
    fail "the installed wem-cli does not check order lines"
[[ -f $share/wem/provinces.png ]] || fail "the province picture of the hit test is not installed"
printf '10 10\n' | (cd "$prefix" && bin/wem-cli province-at 2>&1) | grep -q warning &&
    fail "the installed wem-cli cannot use its province picture"

desktop-file-validate "$share/applications/io.github.wem.Wem.desktop" ||
    fail "desktop-file-validate"
grep -qx 'Exec=wem %f' "$share/applications/io.github.wem.Wem.desktop" || fail "Exec line"
appstreamcli validate --no-net "$share/metainfo/io.github.wem.Wem.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate"

XDG_DATA_DIRS=$share update-mime-database "$share/mime" || fail "update-mime-database"
[[ -f $share/mime/application/x-wem-game.xml ]] || fail "no application/x-wem-game"
grep -q ':application/x-wem-game:\*\.wem$' "$share/mime/globs2" || fail "no *.wem glob"
grep -qa '"WEM v' "$share/mime/magic" || fail "no magic"

for png in "$(dirname "$0")"/../../desktop/icons/wem-*.png; do
    size=${png##*/wem-}
    size=${size%.png}
    for icon in apps/io.github.wem.Wem mimetypes/application-x-wem-game; do
        [[ -f $share/icons/hicolor/${size}x$size/$icon.png ]] || fail "no ${size}px $icon"
    done
done
[[ -f $share/icons/hicolor/scalable/apps/io.github.wem.Wem.svg ]] || fail "no scalable icon"

# As an ordinary user. mktemp makes folders only their owner may enter.
chmod 0755 "$prefix" "$tools"
cp "$session" "$tools/"
cp "$fixtures/games/shared-season/1902-spring-finished.wem" "$home/season.wem"
mkdir -m 0700 "$home/runtime"
mkdir "$home/cli"
printf 'ENG F(lon) - NTH\r\n' >"$home/cli/orders.txt"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    chown -R nobody:"$(id -gn nobody)" "$home"
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
fi
chmod -R a-w "$prefix"
listing() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
installed=$(listing)
user() {
    (cd / && "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin \
        XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen "$@")
}

cli=$prefix/bin/wem-cli
out=$home/cli
for words in "new $out/new.wem" "blank $out/blank.wem" "copy $out/new.wem $out/copy.wem" \
    "resolve $out/new.wem $out/resolved.wem --orders $out/orders.txt --yes" \
    "next $out/resolved.wem $out/next.wem" "report $out/resolved.wem --format html" \
    "paste ENG $out/orders.txt" "render $out/new.wem $out/new.png" \
    "animate $home/season.wem $out/season.apng" "map-check"; do
    # shellcheck disable=SC2086 # the words of one command
    user "$cli" $words >/dev/null || fail "wem-cli $words, as an ordinary user"
done
printf '10 10\n' | user "$cli" province-at >/dev/null || fail "wem-cli province-at, as a user"

user "$tools/${session##*/}" "$prefix/bin/wem" work "$home" ||
    fail "the window's work on the installed tree, as an ordinary user"
user "$tools/${session##*/}" "$prefix/bin/wem" recover "$home" ||
    fail "the window's recovery and close on the installed tree, as an ordinary user"

[[ $(listing) == "$installed" ]] || fail "something was written under the prefix"
# What the program and wem-cli may write: the files chosen, the settings and the recovery
# folder; fontconfig keeps its cache in the user's cache folder.
unexpected=$(cd "$home" && find . -type f ! -path './cli/*' ! -path './runtime/*' \
    ! -path './.cache/fontconfig/*' ! -path './.local/share/wem/wem/recovery/*' \
    ! -name season.wem ! -name game.wem ! -name report.pdf ! -name report.txt \
    ! -name map.bmp ! -name season.webp ! -path ./.config/wem/wem.ini \
    ! -path ./.config/wem/wem.conf)
[[ -z $unexpected ]] || fail "files written where no one asked for them: $unexpected"

if [[ $failures -gt 0 ]]; then
    exit 1
fi
echo "the install tree holds what the desktop needs"
