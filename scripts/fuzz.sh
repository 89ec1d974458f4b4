#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build tree on its seed corpus (fuzz/corpus/<name>), one after the
# other, with the libFuzzer options given (e.g. -max_total_time=600 or -runs=10000). New inputs go to
# BUILD_DIR/corpus/<name>, findings to BUILD_DIR/findings/. Fails when any target finds a fault.
# Usage: scripts/fuzz.sh BUILD_DIR LIBFUZZER_OPTION...
set -uo pipefail
build_dir=${1:?usage: fuzz.sh BUILD_DIR LIBFUZZER_OPTION...}
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build_dir/findings"
failed=()
for target in "$build_dir"/bin/fuzz_*; do
  name=$(basename "$target")
  seeds="$source_dir/fuzz/corpus/${name#fuzz_}"
  work="$build_dir/corpus/${name#fuzz_}"
  mkdir -p "$work"
  echo "== $name $*"
  # Leaks inside Qt's own libraries are suppressed; the project's own are not.
  if ! LSAN_OPTIONS="suppressions=$source_dir/scripts/lsan.supp:print_suppressions=0" \
       "$target" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build_dir/findings/$name-" "$@" "$work" "$seeds" 2> "$build_dir/$name.log"; then
    failed+=("$name")
    tail -n 40 "$build_dir/$name.log"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE' "$build_dir/$name.log" | tr '\n' ' '
  echo
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]} (see $build_dir/findings/)" >&2
  exit 1
fi
echo "fuzz: no findings"
