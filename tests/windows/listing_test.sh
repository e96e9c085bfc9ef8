#!/usr/bin/env bash
# The worked example listed by both Windows programs under Wine: the same
# bytes as the Linux listings, and input names in Windows-1251 (Cyrillic
# names, given through the Windows-1251 locale) echoed byte for byte; the
# deep fixtures listed with --deep as on Linux.
#
#   listing_test.sh PROGRAM_DIR TEST_DATA_DIR SAMPLES_DIR
set -uo pipefail
programs=$(cd "$1" && pwd)
data=$2
samples=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_env.sh
source "$here/wine_env.sh"

# Lists the sample tape under the given name in a fresh directory; the
# directory holds the tape and Project.asm afterwards, nothing else.
list() {
  local program=$1 name=$2
  shift 2
  dir=$(new_work_dir)
  cp "$samples/demo.lvt" "$dir/$name"
  (cd "$dir" && run_wine "$programs/$program.exe" "$name" "$@" >"$dir.out" 2>&1)
  local status=$?
  [ "$status" -eq 0 ] || { fail "$program $name $*: exit status $status"; cat "$dir.out"; }
  local entries
  entries=$(cd "$dir" && LC_ALL=C ls -A | tr '\n' ' ')
  [ "$entries" = "$(printf '%s\n' Project.asm "$name" | LC_ALL=C sort | tr '\n' ' ')" ] ||
    fail "$program $name $*: left $entries"
}

list tapelist-std demo.lvt
check_same "$dir/Project.asm" "$data/demo-std.golden" "tapelist-std.exe demo.lvt"
list tapelist-alg demo.lvt
check_same "$dir/Project.asm" "$data/demo-alg.golden" "tapelist-alg.exe demo.lvt"
list tapelist-std demo.lvt /ABC
check_same "$dir/Project.asm" "$data/demo-std-ABC.golden" "tapelist-std.exe demo.lvt /ABC"

# An ignored argument: the same listing, and the warning on standard error
# (no box), as on Linux but with CR LF.
list tapelist-std demo.lvt -ABC
check_same "$dir/Project.asm" "$data/demo-std.golden" "tapelist-std.exe demo.lvt -ABC"
warning=$'tapelist-std: warning: \'-ABC\' ignored: an option word needs a "/", as in /ABC\r'
grep -qxF "$warning" "$dir.out" || { fail "tapelist-std.exe demo.lvt -ABC: no warning"; cat "$dir.out"; }

# The golden listing with its echoed name replaced by the Windows-1251
# bytes of another.
golden_for_name() {
  local golden=$1 name=$2 expected=$3
  local cp1251_name
  cp1251_name=$(printf '%s' "$name" | iconv -f UTF-8 -t CP1251)
  LC_ALL=C sed "1s/'demo\.lvt'/'$cp1251_name'/" "$golden" >"$expected"
}

# "Рі" is also valid UTF-8 when read as Windows-1251 bytes ("г"): the name
# must still be echoed as the bytes it was given in.
for name in демо.lvt Рі.lvt; do
  for program in tapelist-std tapelist-alg; do
    list "$program" "$name"
    golden_for_name "$data/demo-${program#tapelist-}.golden" "$name" "$dir.expected"
    check_same "$dir/Project.asm" "$dir.expected" "$program.exe $name"
  done
done

# The options before the tape name, as on Linux: a control file and -o give
# the golden guided listing in another file and no Project.asm.
dir=$(new_work_dir)
cp "$data/tapes/guided.lvt" "$data/guided.ctl" "$dir"
(cd "$dir" && run_wine "$programs/tapelist-std.exe" -c guided.ctl -o out.asm guided.lvt >"$dir.out" 2>&1) ||
  { fail "tapelist-std.exe -c guided.ctl -o out.asm guided.lvt failed"; cat "$dir.out"; }
check_same "$dir/out.asm" "$data/guided-std.golden" "tapelist-std.exe -c guided.ctl -o out.asm guided.lvt"
[ ! -e "$dir/Project.asm" ] || fail "-o out.asm also wrote Project.asm"

# The deep analysis, whose tables are hashed by a word of the width of the
# 32-bit program: fixtures listed with --deep (and --text) give the Linux
# golden listings, and the control file written beside them lists the same
# again.
deep_listing() {
  local program=$1 fixture=$2 golden=$3
  shift 3
  dir=$(new_work_dir)
  cp "$data/deep/$fixture.lvt" "$dir/tape.lvt"
  (cd "$dir" && run_wine "$programs/$program.exe" "$@" --write-control found.ctl tape.lvt >"$dir.out" 2>&1) ||
    { fail "$program.exe $* $fixture failed"; cat "$dir.out"; }
  check_same "$dir/Project.asm" "$data/deep/$golden" "$program.exe $* $fixture"
  mv "$dir/Project.asm" "$dir/first.asm"
  (cd "$dir" && run_wine "$programs/$program.exe" -c found.ctl tape.lvt >"$dir.out" 2>&1) ||
    { fail "$program.exe -c found.ctl ($fixture) failed"; cat "$dir.out"; }
  check_same "$dir/Project.asm" "$dir/first.asm" "$program.exe -c found.ctl ($fixture)"
}
deep_listing tapelist-std jump_table jump_table-std-deep.golden --deep
deep_listing tapelist-alg word_table word_table-alg-deep-text.golden --deep --text
deep_listing tapelist-std word_table word_table-std-deep-text.golden --deep --text

# lvov-pk01.ctl beside the program is found from any folder.
bin=$(new_work_dir)
cp "$programs/tapelist-alg.exe" "$data/../../share/tapelist/lvov-pk01.ctl" "$bin"
dir=$(new_work_dir)
cp "$data/tapes/guided.lvt" "$dir"
(cd "$dir" && run_wine "$bin/tapelist-alg.exe" --control lvov-pk01.ctl guided.lvt >"$dir.out" 2>&1) ||
  { fail "tapelist-alg.exe --control lvov-pk01.ctl guided.lvt failed"; cat "$dir.out"; }
grep -qF $'CALL(PUTCH);\r' "$dir/Project.asm" || fail "tapelist-alg.exe -c lvov-pk01.ctl: no CALL(PUTCH);"
grep -qF $'PUTCH = $F809 ; print the character in A on the screen\r' "$dir/Project.asm" ||
  fail "tapelist-alg.exe -c lvov-pk01.ctl: no equate with its meaning"

finish
