#!/usr/bin/env bash
# The install check passes with the project's install script and fails, naming the package, when the
# script loses the line that brings Qt's OpenGL development files (needed by Qt Charts' CMake package).
# Usage: test_install_check.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
check="$source_dir/scripts/check-deps.sh"
script="$source_dir/scripts/install-deps.sh"

if ! out=$("$check" "$build_dir" "$script" 2>&1); then
  echo "FAIL: the check fails with the project's install script:"
  echo "$out"
  exit 1
fi

broken=$(mktemp)
trap 'rm -f "$broken"' EXIT
sed 's/ libqt6opengl6-dev / /' "$script" > "$broken"
if grep -q libqt6opengl6-dev "$broken"; then
  echo "FAIL: could not remove libqt6opengl6-dev from a copy of $script"
  exit 1
fi
out=$("$check" "$build_dir" "$broken" 2>&1)
status=$?
if [ $status -ne 1 ] || ! grep -q "add to .*libqt6opengl6-dev" <<< "$out"; then
  echo "FAIL: without libqt6opengl6-dev the check should fail naming it (status $status):"
  echo "$out"
  exit 1
fi
echo "PASS"
