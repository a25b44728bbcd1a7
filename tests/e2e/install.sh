#!/usr/bin/env bash
# Installs the build into a scratch prefix, as a package or `make install`
# would, and checks what a desktop needs: the program, a menu entry and a
# software-centre description that their validators accept, the icon at
# every size, the manual, the default settings and the sample plan.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

id=org.pacewright.Pacewright
prefix="$work/prefix"
cmake --install "$(dirname "$binary")" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(tail -5 "$work/install.log")"

for file in bin/pacewright "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/pacewright/docs/01_getting_started.md \
    share/pacewright/config/settings.json share/pacewright/config/model.json \
    share/pacewright/examples/marathon-16-weeks.json; do
    [ -s "$prefix/$file" ] || fail "the install lacks $file"
done
# The manual holds the users' pages only.
[ ! -e "$prefix/share/pacewright/docs/ARCHITECTURE.md" ] || fail "the developers' page is installed with the manual"
[ ! -e "$prefix/share/pacewright/docs/images" ] || fail "the README's pictures are installed with the manual"
for size in 48 128 256; do
    png="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x$size" ] || fail "$png is not ${size} px square"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not validate"
"$prefix/bin/pacewright" --version | grep -qx "pacewright 0.5.0" || fail "the installed program does not run"
echo ok
