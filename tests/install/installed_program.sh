#!/usr/bin/env bash
# The programs as a user gets them: installed into a prefix whose bin folder cannot be written, started
# with a data home of their own. Home is made there and filled (the bundled history, the language
# files, the click-script template); a second start finds it; nothing is written beside the programs.
# The menu entry, the tip-file type, the icons, the AppStream data, the manual pages and the bash
# completion are installed too.
set -euo pipefail
build="${1:?usage: installed_program.sh BUILD_DIR}"
work=$(mktemp -d)
window=""
cleanup() {
  [ -n "$window" ] && kill "$window" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "installed_program: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
prefix="$work/usr"
for file in bin/quintora bin/quintora-cli \
    share/quintora/land/bezeich.txt.de share/quintora/land/meldungen.txt.en share/quintora/Script/Lotto_de_lotto.qcs \
    share/quintora/yippee.wav \
    share/applications/de.quintora.Quintora.desktop share/mime/packages/de.quintora.Quintora.xml \
    share/metainfo/de.quintora.Quintora.metainfo.xml share/icons/hicolor/scalable/apps/de.quintora.Quintora.svg \
    share/icons/hicolor/48x48/apps/de.quintora.Quintora.png share/icons/hicolor/256x256/apps/de.quintora.Quintora.png \
    share/man/man1/quintora-cli.1.gz share/man/man1/quintora.1.gz share/bash-completion/completions/quintora-cli \
    share/doc/quintora/copyright share/doc/quintora/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
if [ -f "$build/bin/Quintora.pdf" ]; then
  [ -f "$prefix/share/quintora/Quintora.pdf" ] || fail "the manual is not installed"
fi
[ ! -e "$prefix/share/quintora/land/own-texts" ] || fail "the translators' sources are installed"
zcat "$prefix/share/man/man1/quintora-cli.1.gz" | grep -q '^\.SS "quintora\\-cli tips \[OPTIONEN\]"' ||
  fail "the manual page lacks the tips command"

chmod a-w "$prefix/bin"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
home="$XDG_DATA_HOME/quintora"

# quintora-cli: the first start writes the bundled history and says so; the second finds it.
"$prefix/bin/quintora-cli" draws >"$work/first.out" 2>"$work/first.err" || fail "first draws: $(cat "$work/first.err")"
grep -qF "Die mitgelieferten Ziehungen wurden als \"$home/Zahlen08.dat\" angelegt." "$work/first.err" ||
  fail "the first start did not say where the history went: $(cat "$work/first.err")"
[ "$(wc -l <"$work/first.out")" -eq 5031 ] || fail "expected 5031 draws, got $(wc -l <"$work/first.out")"
for file in Zahlen08.dat land/bezeich.txt.de Script/Lotto_de_lotto.qcs yippee.wav; do
  [ -f "$home/$file" ] || fail "Home lacks $file"
done
"$prefix/bin/quintora-cli" draws >"$work/second.out" 2>"$work/second.err"
cmp -s "$work/first.out" "$work/second.out" || fail "the second start lists other draws"
! grep -q mitgelieferten "$work/second.err" || fail "the second start wrote the history again"
[ "$(ls "$prefix/bin")" = "$(printf 'quintora\nquintora-cli')" ] || fail "something was written beside the programs"

# The window, started from the prefix with another data home, makes its Home there.
export XDG_DATA_HOME="$work/data2"
"$prefix/bin/quintora" >"$work/window.log" 2>&1 &
window=$!
for _ in $(seq 1 600); do
  [ -f "$XDG_DATA_HOME/quintora/Zahlen08.dat" ] && [ -f "$XDG_DATA_HOME/quintora/land/bezeich.txt.de" ] && break
  kill -0 "$window" 2>/dev/null || fail "the window ended: $(cat "$work/window.log")"
  sleep 0.1
done
[ -f "$XDG_DATA_HOME/quintora/Zahlen08.dat" ] || fail "the window made no Home: $(cat "$work/window.log")"
cmp -s "$home/Zahlen08.dat" "$XDG_DATA_HOME/quintora/Zahlen08.dat" || fail "the window wrote another history"

# The bash completion offers the commands and a command's options.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quintora_cli; echo "${COMPREPLY[*]}"' \
    _ "$prefix/share/bash-completion/completions/quintora-cli" "$@"
}
[ "$(complete_words quintora-cli ti)" = "tips" ] || fail "completion of 'ti': $(complete_words quintora-cli ti)"
[ "$(complete_words quintora-cli tips --s)" = "--seed --set" ] ||
  fail "completion of 'tips --s': $(complete_words quintora-cli tips --s)"
[ "$(complete_words quintora-cli draws a)" = "add" ] || fail "completion of 'draws a': $(complete_words quintora-cli draws a)"
# Bash splits "--home=DIR" at "=".
[ "$(complete_words quintora-cli --home = /tmp tips --l)" = "--lock" ] ||
  fail "completion after --home=DIR: $(complete_words quintora-cli --home = /tmp tips --l)"
[ "$(complete_words quintora-cli help st)" = "stats" ] || fail "completion of 'help st': $(complete_words quintora-cli help st)"
echo "installed_program: passed"
