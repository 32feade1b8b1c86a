#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it with the desktop's own tools.
# Usage: install_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zkr-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "install"; }
share="$prefix/share"

# Information options: printed and exit 0 with no display at all, so no editor started.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/zkr" --help) || fail "zkr --help did not exit 0"
grep -q '^Usage: zkr \[FILE\]' <<<"$help" || fail "zkr --help printed: $help"
version=$(grep -m1 '^project(Zelkora VERSION' "$source/CMakeLists.txt" | sed -E 's/.*VERSION ([0-9.]+).*/\1/')
[ "$(env -u DISPLAY "$prefix/bin/zkr" --version | head -n1)" = "zkr (Zelkora) $version" ] || fail "zkr --version"
[ "$(env -u DISPLAY "$prefix/bin/zkr" -nodeids --version | head -n1)" = "zkr (Zelkora) $version" ] || fail "zkr -nodeids --version"
[ "$("$prefix/bin/zkrtool" --version)" = "zkrtool (Zelkora) $version" ] || fail "zkrtool --version"

# Desktop entry and AppStream metainfo.
entry="$share/applications/zelkora.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'StartupWMClass=Zelkora' "$entry" || fail "StartupWMClass"
grep -q '^Keywords=.' "$entry" || fail "Keywords"
metainfo="$share/metainfo/org.zelkora.zelkora.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "licence"
grep -q '<launchable type="desktop-id">zelkora.desktop</launchable>' "$metainfo" || fail "launchable"
# Every screenshot is a file of the repository, at the size the metainfo states.
while read -r width height name; do
  shot="$source/packaging/screenshots/$name"
  [ -f "$shot" ] || fail "no screenshot $name in the repository"
  [ "$(identify -format '%w %h' "$shot")" = "$width $height" ] || fail "$name is not $width x $height"
done < <(sed -nE 's#.*width="([0-9]+)" height="([0-9]+)">[^<]*/screenshots/([^<]+)</image>.*#\1 \2 \3#p' "$metainfo")
grep -q '/screenshots/' "$metainfo" || fail "no screenshot in the metainfo"

# Man pages: formatted without a warning.
for page in zkr zkrtool; do
  file="$share/man/man1/$page.1"
  [ -f "$file" ] || fail "$page.1 not installed"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null) || fail "man -l $page.1"
  [ -z "$out" ] || fail "man -l $page.1 warned: $out"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" | grep -q "^NAME" || fail "$page.1 has no NAME section"
  grep -q "\"Zelkora $version\"" "$file" || fail "$page.1 does not carry version $version"
done

# The MIME type, known by the file's first bytes when the name has no extension.
mkdir -p "$scratch/data/mime"
cp -r "$share/mime/packages" "$scratch/data/mime/"
update-mime-database "$scratch/data/mime" || fail "update-mime-database"
"$prefix/bin/zkrtool" new "$scratch/two coins.zkr" >/dev/null
cp "$scratch/two coins.zkr" "$scratch/two coins"
printf 'just some words\n' >"$scratch/words"
export XDG_DATA_HOME="$scratch/empty" XDG_DATA_DIRS="$scratch/data" XDG_CURRENT_DESKTOP=
[ "$(xdg-mime query filetype "$scratch/two coins")" = "application/x-zkr" ] || fail "no extension: $(xdg-mime query filetype "$scratch/two coins")"
[ "$(xdg-mime query filetype "$scratch/two coins.zkr")" = "application/x-zkr" ] || fail "with the extension"
[ "$(xdg-mime query filetype "$scratch/words")" = "text/plain" ] || fail "plain text taken for a diagram"
grep -q '<sub-class-of type="text/plain"/>' "$share/mime/packages/zelkora.xml" || fail "sub-class-of text/plain"
icon=$(sed -nE 's#.*<icon name="([^"]+)"/>.*#\1#p' "$share/mime/packages/zelkora.xml")
[ -f "$share/icons/hicolor/scalable/mimetypes/$icon.svg" ] || fail "document icon $icon not installed"
[ -f "$share/icons/hicolor/scalable/apps/zelkora.svg" ] || fail "application icon not installed"

# The German translation, compiled.
[ -s "$share/zelkora/translations/zelkora_de.qm" ] || fail "the German translation is not installed"

# The licence.
cmp -s "$source/LICENSE" "$share/doc/Zelkora/LICENSE" || fail "LICENSE not installed"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$source/LICENSE" || fail "LICENSE is not the GPL"
echo "install check: passed"
