#!/usr/bin/env bash
# A Windows program's message box under Wine on the session's X display:
# a helper program starts it, reads the box (title, text, icon, buttons)
# and presses OK once xdotool has found the same box on the display; then
# the program's exit status and the files it left are checked.
#
#   message_box_test.sh PROGRAM_DIR TOOLS_DIR SAMPLES_DIR PROGRAM CASE
#   CASE: no-input     no arguments and no _res.LVT
#         not-lvt      a file that is not an LVT image
#         write-error  Project.asm cannot be replaced (an unhandled failure)
#         same-file    the tape is Project.asm itself, which stays as it was
#         read-only    Project.asm is read-only and stays as it was
#         directory    a directory named as the tape: a failure, as on Linux
#         help-to-full-disk  --help with /dev/full as standard output
#         control-error  a control file line that breaks a rule
#         same-output  -o and --write-control name one file, which stays
#         control-as-output  -o names the control file read, which stays
set -uo pipefail
programs=$(cd "$1" && pwd)
tools=$(cd "$2" && pwd)
samples=$3
program=$4
case_name=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_env.sh
source "$here/wine_env.sh"

dir=$(new_work_dir)
cp "$programs/$program.exe" "$dir"
arguments=()
case "$case_name" in
  no-input)
    expected_text='Не вказано файл у командному рядку.'
    expected_error="$program: no tape named and no _res.LVT here"
    expected_icon=no expected_exit=2 expected_files="$program.exe" ;;
  not-lvt)
    printf 'LVOV/2.0/\xD3 not machine code' >"$dir/text.lvt"
    arguments=(text.lvt)
    expected_text='Формат не є LVT-форматом.'
    expected_error="$program: 'text.lvt' is a BASIC program (type D3); only machine-code tapes (type D0) are listed, BASIC tapes with --basic"
    expected_icon=no expected_exit=2 expected_files="$program.exe text.lvt" ;;
  write-error)
    cp "$samples/demo.lvt" "$dir"
    mkdir "$dir/Project.asm"
    arguments=(demo.lvt)
    expected_text_start="cannot replace 'Project.asm': "
    expected_icon=yes expected_exit=1 expected_files="Project.asm demo.lvt $program.exe" ;;
  same-file)
    cp "$samples/demo.lvt" "$dir/Project.asm"
    arguments=(Project.asm)
    kept="$samples/demo.lvt"
    expected_text="cannot replace 'Project.asm': it is the tape being listed"
    expected_icon=yes expected_exit=1 expected_files="Project.asm $program.exe" ;;
  read-only)
    cp "$samples/demo.lvt" "$dir"
    cp "$samples/demo.lvt" "$dir/Project.asm"
    chmod 0444 "$dir/Project.asm"  # Wine shows a file without write permission as read-only
    arguments=(demo.lvt)
    kept="$samples/demo.lvt"
    expected_text_start="cannot write 'Project.asm': "
    expected_icon=yes expected_exit=1 expected_files="Project.asm demo.lvt $program.exe" ;;
  directory)
    mkdir "$dir/dir"
    arguments=(dir)
    expected_text="cannot read 'dir': Is a directory"
    expected_error="$program: cannot read 'dir': Is a directory"
    expected_icon=yes expected_exit=1 expected_files="dir $program.exe" ;;
  help-to-full-disk)
    arguments=(--help)
    export TAPELIST_PROBE_STDOUT='Z:\dev\full'
    expected_text_start="cannot write standard output: "
    expected_icon=yes expected_exit=1 expected_files="$program.exe" ;;
  control-error)
    cp "$samples/demo.lvt" "$dir"
    printf '# names\r\nl 4000 Mvi\r\n' >"$dir/game.ctl"
    arguments=(-c game.ctl demo.lvt)
    expected_text="game.ctl:2: 'Mvi' is a mnemonic and cannot name 4000"
    expected_error="$program: $expected_text"
    expected_icon=yes expected_exit=2 expected_files="demo.lvt game.ctl $program.exe" ;;
  same-output)
    cp "$samples/demo.lvt" "$dir"
    cp "$samples/demo.lvt" "$dir/Project.asm"
    arguments=(-o Project.asm --write-control Project.asm demo.lvt)
    kept="$samples/demo.lvt"
    expected_text="cannot write both 'Project.asm' and 'Project.asm': they are the same file"
    expected_icon=yes expected_exit=1 expected_files="Project.asm demo.lvt $program.exe" ;;
  control-as-output)
    cp "$samples/demo.lvt" "$dir"
    printf '# names\r\nl 4000 Main\r\n' >"$dir/Project.asm"
    cp "$dir/Project.asm" "$dir/game.ctl"
    arguments=(-c Project.asm demo.lvt)
    kept="$dir/game.ctl"
    expected_text="cannot replace 'Project.asm': it is the control file 'Project.asm' read in this run"
    expected_icon=yes expected_exit=1 expected_files="Project.asm demo.lvt game.ctl $program.exe" ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

(cd "$dir" && run_wine "$tools/message_box_probe.exe" release "$program.exe" "${arguments[@]}" \
  >"$dir.probe" 2>"$dir.stderr") &
probe=$!

# The box must be a window on the display, titled with the program's name.
window=$(env DISPLAY="$TAPELIST_WINE_DISPLAY" timeout 30 \
  xdotool search --sync --onlyvisible --name "^$program\$" 2>/dev/null | head -1)
if [ -n "$window" ]; then
  title=$(env DISPLAY="$TAPELIST_WINE_DISPLAY" timeout 10 xdotool getwindowname "$window")
  [ "$title" = "$program" ] || fail "X window title '$title'"
else
  fail "no window titled $program on the display"
fi
touch "$dir/release"
wait "$probe"
probe_status=$?
cat "$dir.probe"
[ "$probe_status" -eq 0 ] || { fail "probe exit status $probe_status"; cat "$dir.stderr"; }

field() { sed -n "s/^$1: //p" "$dir.probe"; }
[ "$(field windows)" = 1 ] || fail "expected exactly one window"
[ "$(field class)" = '#32770' ] || fail "not a message box"
[ "$(field title)" = "$program" ] || fail "title '$(field title)'"
if [ -n "${expected_text:-}" ]; then
  [ "$(field text)" = "$expected_text" ] || fail "text '$(field text)', expected '$expected_text'"
else
  case "$(field text)" in
    "$expected_text_start"?*) ;;
    *) fail "text '$(field text)', expected '$expected_text_start' and a reason" ;;
  esac
fi
[ "$(field icon)" = "$expected_icon" ] || fail "icon: $(field icon), expected $expected_icon"
[ "$(field buttons)" = 1 ] || fail "buttons: '$(field buttons)', expected only OK (1)"
[ "$(field exit)" = "$expected_exit" ] || fail "exit status $(field exit), expected $expected_exit"

# The box holds the sentence alone; the line of cause goes to standard error.
if [ -n "${expected_error:-}" ]; then
  grep -qxF "$expected_error"$'\r' "$dir.stderr" ||
    { fail "standard error lacks '$expected_error'"; cat "$dir.stderr"; }
fi

rm -f "$dir/release"
files=$(cd "$dir" && LC_ALL=C ls -A | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
expected_sorted=$(printf '%s\n' $expected_files | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ "$files" = "$expected_sorted" ] || fail "left '$files', expected '$expected_sorted'"
if [ -n "${kept:-}" ]; then
  cmp -s "$dir/Project.asm" "$kept" || fail "Project.asm changed"
fi

finish
