#!/usr/bin/env bash
# The Windows programs' --help under Wine names where the macro files are
# on Windows (beside the .exe, as the zip has them) and no Linux path.
#
#   help_test.sh PROGRAM_DIR
set -uo pipefail
programs=$(cd "$1" && pwd)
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
  grep -qF "Usage: $program [TAPE] [OPTION-WORD]" "$help" || fail "$program.exe --help: no usage line"
  grep -qF "Macro files for reassembly: MacroKR580.asm and MacroMADL.asm, in the folder" "$help" &&
    grep -qF "of this program. Copy $macro_file beside Project.asm" "$help" ||
    fail "$program.exe --help does not say the macro files are beside the program"
  if grep -nE '/usr|share/tapelist|tapelist-verify' "$help"; then
    fail "$program.exe --help names a Linux path or program"
  fi
done

finish
