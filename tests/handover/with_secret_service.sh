#!/usr/bin/env bash
# Runs a test program with a secret service of its own: a private session bus and a GNOME keyring,
# unlocked, whose files live in a temporary directory removed afterwards.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data" QUINTORA_EXPECT_SECRET_SERVICE=1
dbus-run-session -- bash -c '
  echo -n quintora-test | gnome-keyring-daemon --unlock --components=secrets > /dev/null
  exec "$@"' bash "$@"
