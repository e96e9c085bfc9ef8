#!/usr/bin/env bash
# The Windows programs' --help under Wine: the golden text, which names
# where the macro files are on Windows (beside the .exe, as the zip has
# them) and no Linux path.
#
#   help_test.sh PROGRAM_DIR TEST_DATA_DIR
set -uo pipefail
programs=$(cd "$1" && pwd)
data=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_env.sh
source "$here/wine_env.sh"

dir=$(new_work_dir)
for dialect in std:MacroKR580.asm alg:MacroMADL.asm; do
  program=tapelist-${dialect%%:*}
  macro_file=${dialect#*:}
  help=$dir/$program.help
  (cd "$dir" && run_wine "$programs/$program.exe" --help >"$help" 2>"$help.err")
  status=$?
  [ "$status" -eq 0 ] || { fail "$program.exe --help: exit status $status"; cat "$help.err"; }
  check_same "$help" "$data/help-${program#tapelist-}-windows.golden" "$program.exe --help"
  grep -qF "Copy $macro_file beside Project.asm" "$help" ||
    fail "$program.exe --help does not name $macro_file"
  if grep -nE '/usr|share/tapelist|tapelist-verify' "$help"; then
    fail "$program.exe --help names a Linux path or program"
  fi
done

finish
