#!/usr/bin/env bash
# How the Windows programs replace Project.asm, as Wine's relay trace of
# their own calls into KERNEL32 shows it: the new file is written, flushed
# to the disk and closed, then moved over Project.asm with
# MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH (9).
#
#   durable_replace_test.sh PROGRAM_DIR SAMPLES_DIR
set -uo pipefail
programs=$(cd "$1" && pwd)
samples=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_env.sh
source "$here/wine_env.sh"

for program in tapelist-std tapelist-alg; do
  dir=$(new_work_dir)
  cp "$samples/demo.lvt" "$dir"
  printf 'earlier listing\r\n' >"$dir/Project.asm"
  (cd "$dir" && env "${wine_environment[@]}" WINEDEBUG=+relay timeout 60 wine "$programs/$program.exe" demo.lvt \
    >"$dir.out" 2>"$dir.relay")
  status=$?
  [ "$status" -eq 0 ] || { fail "$program: exit status $status"; continue; }
  cmp -s "$dir/Project.asm" "$dir/demo.lvt" && fail "$program: the tape was copied, not listed"
  [ "$(head -c 2 "$dir/Project.asm")" = ';{' ] || fail "$program: Project.asm is not the new listing"

  # The program's own calls: those that return into its image (0x2C... or 0x2D...).
  grep -E '^[0-9a-f]+:Call KERNEL32\.(CreateFileA|WriteFile|FlushFileBuffers|CloseHandle|MoveFileExA)\(.*ret=2[cd]' \
    "$dir.relay" | sed -E 's/^[0-9a-f]+:Call KERNEL32\.//; s/ ret=.*//' >"$dir.calls"
  handle=$(sed -nE 's/^WriteFile\(([0-9a-f]+),.*/\1/p' "$dir.calls" | head -1)
  [ -n "$handle" ] || { fail "$program: no WriteFile call"; continue; }
  # From the last write on: flush, close, move with write-through.
  sequence=$(awk -v h="$handle" '
    index($0, "WriteFile(" h ",") == 1 { seen = ""; next }
    index($0, "FlushFileBuffers(" h ")") == 1 { seen = seen "flush " }
    index($0, "CloseHandle(" h ")") == 1 { seen = seen "close " }
    /^MoveFileExA\(.*"Project\.asm",00000009\)$/ { seen = seen "move-write-through " }
    /^MoveFileExA\(/ && !/,00000009\)$/ { seen = seen "move-other " }
    END { print seen }' "$dir.calls")
  [ "$sequence" = "flush close move-write-through " ] ||
    { fail "$program: after the last write: '$sequence'"; cat "$dir.calls"; }
done

finish
