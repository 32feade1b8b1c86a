#!/usr/bin/env bash
# Builds the Debian package from the already built tree with dpkg-buildpackage, checks it with
# lintian, unpacks it into a scratch root and runs the program and zkrtool from there.
# Usage: deb_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zkr-deb-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The packaging reads only debian/ and the build tree, so a copy of debian/ keeps the
# source tree free of what dpkg-buildpackage leaves behind.
mkdir "$scratch/src"
cp -r "$source/debian" "$scratch/src/"
(cd "$scratch/src" && ZKR_PREBUILT="$build" dpkg-buildpackage -b -us -uc) >"$scratch/build.log" 2>&1 \
  || { tail -n 40 "$scratch/build.log"; fail "dpkg-buildpackage"; }

version=$(grep -m1 '^project(Zelkora VERSION' "$source/CMakeLists.txt" | sed -E 's/.*VERSION ([0-9.]+).*/\1/')
package_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
[ "${package_version%-*}" = "$version" ] || fail "debian/changelog is at $package_version, the program at $version"
deb=$(ls "$scratch"/zelkora_"${package_version}"_*.deb) || fail "no zelkora .deb was written"

lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 \
  || { cat "$scratch/lintian.log"; fail "lintian reported errors"; }
cat "$scratch/lintian.log"

# Library dependencies come from dpkg-shlibdeps (the Qt modules and CUPS at least) and, for
# FreeImage, which the programs load only when a JPEG is written, from debian/control.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6svg6 libqt6printsupport6 libfreeimage3 libc6; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# Everything lands under /usr.
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./$' | grep -vE '^\./usr(/|$)' \
  && fail "files outside /usr"
root="$scratch/root"
dpkg -x "$deb" "$root"
for file in bin/zkr bin/zkrtool share/zelkora/zkrhelp.qch \
  "share/zelkora/examples/Medical test.zkr" share/zelkora/translations/zelkora_de.qm \
  share/applications/zelkora.desktop share/mime/packages/zelkora.xml \
  share/icons/hicolor/scalable/apps/zelkora.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-zkr.svg \
  share/metainfo/org.zelkora.zelkora.metainfo.xml \
  share/man/man1/zkr.1.gz share/man/man1/zkrtool.1.gz share/doc/zelkora/copyright; do
  [ -f "$root/usr/$file" ] || fail "the package has no /usr/$file"
done

# The unpacked program finds the package's control libraries, not the build tree's.
for lib in libOvalin.so libFramil.so; do
  packaged=$(find "$root/usr/lib" -name "$lib")
  [ -n "$packaged" ] || fail "the package has no $lib"
  where=$(ldd "$root/usr/bin/zkr" | awk -v lib="$lib" '$1 == lib {print $3}')
  [ "$(realpath "$where")" = "$(realpath "$packaged")" ] || fail "zkr loads $lib from '$where'"
done
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/zkr" --version | head -n1)" = "zkr (Zelkora) $version" ] \
  || fail "zkr --version from the package"
"$root/usr/bin/zkrtool" render "$root/usr/share/zelkora/examples/Medical test.zkr" "$scratch/medical.png" \
  || fail "zkrtool render from the package"
[ "$(identify -format '%m' "$scratch/medical.png")" = PNG ] || fail "zkrtool render wrote no PNG"
echo "package check: passed ($(basename "$deb"))"
