#!/usr/bin/env bash
# Installs the Debian packages Zelkora needs to build, run and test, when any is missing; when
# none is, it asks for nothing (no network, no root). As root it runs apt-get itself, otherwise
# through sudo; without either it prints the exact command and stops. Nothing else is ever
# downloaded. The list holds real package names only: dpkg never reports a virtual one (such as
# libqt6svg6-dev, which qt6-svg-dev provides) as installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n
  libgl-dev
  libfreeimage-dev libcups2-dev zlib1g-dev libgmp-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool openbox x11-utils imagemagick
  xdg-utils shared-mime-info desktop-file-utils libfile-mimeinfo-perl
  fonts-dejavu-core
  clang libclang-rt-14-dev
)
if [ "${1:-}" = "--test" ]; then
  packages+=(cups-daemon cups-client printer-driver-cups-pdf poppler-utils xclip
    appstream man-db at-spi2-core python3-pyatspi dbus-daemon qt6ct
    libxml2-utils texlive-latex-base texlive-pictures debhelper lintian)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  "${cmd[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -q
  sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
else
  echo "Zelkora needs these Debian packages. Install them as root with:" >&2
  echo "  apt-get update && ${cmd[*]}" >&2
  exit 1
fi
