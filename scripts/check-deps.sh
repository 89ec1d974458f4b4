#!/usr/bin/env bash
# Checks that the install script installs everything the configure step used: for each CMake package
# directory in the build's cache (and the compiler and the build tool), the Debian package that owns
# it must be one the script installs, or a dependency (through Depends and Pre-Depends, recursively)
# of one the script installs. Fails naming every package that is missing.
#
# Usage: scripts/check-deps.sh BUILD_DIR [INSTALL_SCRIPT [SCRIPT_OPTION...]]
set -euo pipefail

build_dir=${1:?usage: check-deps.sh BUILD_DIR [INSTALL_SCRIPT]}
script=${2:-$(dirname "$0")/install-deps.sh}
cache="$build_dir/CMakeCache.txt"

if [ ! -f "$cache" ]; then
  echo "check-deps: $cache not found: configure first" >&2
  exit 2
fi
if ! command -v dpkg-query > /dev/null; then
  echo "check-deps: dpkg-query not found: this check runs on Debian only" >&2
  exit 2
fi

mapfile -t wanted < <(bash "$script" "${@:3}" --list)
if [ ${#wanted[@]} -eq 0 ]; then
  echo "check-deps: $script lists no packages" >&2
  exit 2
fi

# What the configure step used: the config file of every package directory, the compiler, the build tool.
used=()
while IFS='=' read -r key value; do
  [ -d "$value" ] || continue
  name=${key%_DIR:PATH}
  lower=$(echo "$name" | tr '[:upper:]' '[:lower:]')
  for candidate in "$value/${name}Config.cmake" "$value/${lower}-config.cmake"; do
    if [ -f "$candidate" ]; then
      used+=("$candidate")
      break
    fi
  done
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/' "$cache")
while IFS='=' read -r _ value; do
  [ -n "$value" ] && used+=("$(readlink -f "$value")")
done < <(grep -E '^(CMAKE_CXX_COMPILER|CMAKE_MAKE_PROGRAM):FILEPATH=/' "$cache")

# The packages the script's list brings in: its own and everything they depend on.
closure=$(dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\t${Depends}, ${Pre-Depends}\t${Provides}\n' |
  awk -F'\t' -v wanted="${wanted[*]}" '
    function bare(name) { sub(/^[ ]+/, "", name); sub(/[ (].*$/, "", name); sub(/:.*$/, "", name); return name }
    $2 ~ /^ii/ {
      installed[$1] = 1
      deps[$1] = $3
      n = split($4, provided, ",")
      for (i = 1; i <= n; i++) { p = bare(provided[i]); if (p != "") providers[p] = providers[p] " " $1 }
    }
    END {
      n = split(wanted, queue, " ")
      for (i = 1; i <= n; i++) seen[queue[i]] = 1
      head = 1
      while (head <= n) {
        pkg = queue[head++]
        groups = split(deps[pkg], group, ",")
        for (g = 1; g <= groups; g++) {
          alternatives = split(group[g], alternative, "|")
          for (a = 1; a <= alternatives; a++) {
            dep = bare(alternative[a])
            if (dep == "") continue
            candidates = (dep in installed) ? dep : ""
            if (dep in providers) candidates = candidates providers[dep]
            m = split(candidates, found, " ")
            for (c = 1; c <= m; c++) if (!(found[c] in seen)) { seen[found[c]] = 1; queue[++n] = found[c] }
          }
        }
      }
      for (pkg in seen) print pkg
    }')

missing=()
for file in "${used[@]}"; do
  owner=$(dpkg -S "$file" 2> /dev/null | head -1 | cut -d: -f1 || true)
  if [ -z "$owner" ]; then
    echo "check-deps: $file belongs to no Debian package" >&2
    missing+=("(none for $file)")
    continue
  fi
  if ! grep -qx -- "$owner" <<< "$closure"; then
    echo "check-deps: $file comes from $owner, which $script does not install" >&2
    missing+=("$owner")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  echo "check-deps: add to $script: $(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')" >&2
  exit 1
fi
echo "check-deps: ${#used[@]} files the configure step used all come from packages $script installs"
