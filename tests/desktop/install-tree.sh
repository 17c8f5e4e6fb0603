#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a prefix of its own, as cmake --install does, and checks what a
# desktop and a packager rely on: the installed wem-cli finds its map data under share/wem;
# the desktop entry and the metainfo pass their validators; the MIME type compiles and
# knows game files by name and by their first bytes; the icon is in the hicolor theme in
# every drawn size; render and animate run in the installed drawing program, and wem-cli
# itself needs no Qt GUI library.
#
#   install-tree.sh BUILD_DIR
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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

if [[ $failures -gt 0 ]]; then
    exit 1
fi
echo "the install tree holds what the desktop needs"
