#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
# With --list, prints the packages one per line and installs nothing (scripts/check-deps.sh reads it).
# With --fuzz, also the compiler and runtime of the fuzz targets (clang with libFuzzer).
# With --package, also the tools that make and check the Debian package.
set -euo pipefail

list=false
fuzz=false
package=false
for argument in "$@"; do
  case "$argument" in
    --list) list=true ;;
    --fuzz) fuzz=true ;;
    --package) package=true ;;
    *) echo "usage: install-deps.sh [--fuzz] [--package] [--list]" >&2; exit 2 ;;
  esac
done

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev
  libgl-dev libqt6opengl6-dev libbenchmark-dev
  qt6-qpa-plugins qt6-translations-l10n
  qtkeychain-qt6-dev
  # The tests run a secret service of their own (the portal password): a session bus and a keyring.
  dbus-daemon gnome-keyring
  # The test "format" checks the sources against .clang-format.
  clang-format
)

if $fuzz; then
  packages+=(clang libclang-rt-14-dev)
fi

if $package; then
  packages+=(dpkg-dev lintian desktop-file-utils appstream shared-mime-info)
fi

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
