#!/usr/bin/env bash
# Checks the Debian package that `cpack` made in BUILD_DIR: its contents, the desktop entry and the
# AppStream data it carries, and lintian (no errors). Prints the contents and lintian's findings.
set -euo pipefail
build="${1:?usage: check-package.sh BUILD_DIR}"
shopt -s nullglob
packages=("$build"/quintora_*.deb)
if [ ${#packages[@]} -ne 1 ]; then
  echo "check-package: expected one quintora_*.deb in $build, found ${#packages[@]}" >&2
  exit 1
fi
deb="${packages[0]}"
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb --extract "$deb" "$tree"
echo "== desktop-file-validate"
desktop-file-validate "$tree/usr/share/applications/de.quintora.Quintora.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$tree/usr/share/metainfo/de.quintora.Quintora.metainfo.xml"
echo "== update-mime-database"
mkdir -p "$tree/mime-check/packages"
cp "$tree/usr/share/mime/packages/de.quintora.Quintora.xml" "$tree/mime-check/packages/"
update-mime-database "$tree/mime-check" 2>/dev/null
test -f "$tree/mime-check/application/x-quintora-tips.xml"
echo "== lintian"
# Errors fail the package; warnings and notes are shown.
lintian --fail-on error --info "$deb"
echo "check-package: $deb passed"
