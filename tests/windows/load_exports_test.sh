#!/usr/bin/env bash
# Another Windows program loads both .exe programs with LoadLibraryA and
# calls their six table functions, by name and by ordinal, for all 256
# opcodes against the golden opcode list.
#
#   load_exports_test.sh PROGRAM_DIR TOOLS_DIR TEST_DATA_DIR
set -uo pipefail
programs=$(cd "$1" && pwd)
tools=$(cd "$2" && pwd)
data=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_env.sh
source "$here/wine_env.sh"

dir=$(new_work_dir)
cp "$data/opcode_tables.golden" "$programs/tapelist-std.exe" "$programs/tapelist-alg.exe" "$dir"
(cd "$dir" && run_wine "$tools/load_exports.exe" opcode_tables.golden \
  tapelist-std.exe tapelist-alg.exe >"$dir/out" 2>&1)
status=$?
cat "$dir/out"
[ "$status" -eq 0 ] || fail "load_exports: exit status $status"
for program in tapelist-std tapelist-alg; do
  grep -q "^$program.exe: ok, 0 difference(s)" "$dir/out" || fail "$program.exe not checked"
done

finish
