#!/usr/bin/env bash
# Reads the two Windows programs as files: the six exports with their
# ordinals and nothing else, a 32-bit GUI program that needs no DLL but
# Windows' own, image bases apart from each other and from the usual ones,
# and table functions that call nothing.
#
#   pe_test.sh OBJDUMP tapelist-std.exe tapelist-alg.exe
set -uo pipefail
objdump=$1
std_exe=$2
alg_exe=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected_exports='1 GetStrKr580
2 GetStrMADL
3 Getkr580strBt
4 GetStrTASM
5 Getkr580strTKT1
6 Getkr580strTKT2'

# Ordinal and name of every named export, by ordinal.
named_exports() {
  local base
  base=$(sed -n 's/.*Export Address Table -- Ordinal Base \([0-9]*\).*/\1/p' "$1")
  sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[\s*\([0-9]*\)\] \(\S*\)$/\1 \2/p' "$1" |
    while read -r index name; do echo "$((index + base)) $name"; done | sort -n
}

address_table_size() {
  sed -n '/Export Address Table -- Ordinal Base/,/^$/p' "$1" | grep -c 'Export RVA'
}

header_field() { awk -v key="$2" '$1 == key { print $2; exit }' "$1"; }

check_headers() {
  local exe=$1 headers=$2
  local exports
  exports=$(named_exports "$headers")
  [ "$exports" = "$expected_exports" ] ||
    fail "$exe exports:"$'\n'"$exports"$'\n'"expected:"$'\n'"$expected_exports"
  [ "$(address_table_size "$headers")" = 6 ] || fail "$exe: not exactly six exported addresses"
  grep -q '^Magic\s*010b\s*(PE32)' "$headers" || fail "$exe: not a 32-bit image"
  grep -q '^Subsystem\s*00000002\s*(Windows GUI)' "$headers" || fail "$exe: not a GUI program"
  # Only DLLs that every Windows has: nothing to ship beside the .exe.
  local dll
  while read -r dll; do
    case "${dll,,}" in
      kernel32.dll | user32.dll | msvcrt.dll) ;;
      *) fail "$exe imports $dll" ;;
    esac
  done < <(sed -n 's/^\s*DLL Name: \(.*\)$/\1/p' "$headers")
}

# The decorated symbol of each export: __stdcall adds @ and the argument bytes.
decorated_functions=(_GetStrKr580@8 _GetStrMADL@8 _Getkr580strBt@4 _GetStrTASM@8
  _Getkr580strTKT1@4 _Getkr580strTKT2@4)

# A program that loads the .exe gets no C runtime and perhaps no imports:
# no call, no indirect jump, no branch out of the function.
check_calls_nothing() {
  local exe=$1 function code
  for function in "${decorated_functions[@]}"; do
    # From the function's first line to the blank line that ends it: objdump
    # may go on into a local symbol that follows it.
    code=$("$objdump" -d --no-show-raw-insn --disassemble="$function" "$exe" | awk '/^[0-9a-f]* </ { in_function = 1 } in_function && /^$/ { exit } in_function')
    if [ "$(grep -c ':' <<<"$code")" -lt 3 ]; then
      fail "$exe: no code for $function"
      continue
    fi
    grep -E '\s(call|lcall)' <<<"$code" && fail "$exe: $function calls out"
    grep -E '\sj[a-z]*\s+\*' <<<"$code" && fail "$exe: $function jumps indirectly"
    grep -E '\sj[a-z]*\s+[0-9a-f]+ <' <<<"$code" | grep -vF "<$function" &&
      fail "$exe: $function jumps out"
  done
}

# Image ranges [base, base + size) must not overlap each other, nor the
# usual bases of a caller's .exe (0x00400000) and DLLs (0x10000000).
declare -a ranges=()
check_range() {
  local exe=$1 headers=$2 base size
  base=$((16#$(header_field "$headers" ImageBase)))
  size=$((16#$(header_field "$headers" SizeOfImage)))
  local usual
  for usual in $((16#00400000)) $((16#10000000)); do
    if [ "$usual" -ge "$base" ] && [ "$usual" -lt $((base + size)) ]; then
      fail "$exe: image base $(printf '%#x' "$base") covers $(printf '%#x' "$usual")"
    fi
  done
  local other
  for other in "${ranges[@]}"; do
    read -r other_base other_end <<<"$other"
    if [ "$base" -lt "$other_end" ] && [ "$other_base" -lt $((base + size)) ]; then
      fail "$exe: image overlaps the other program's"
    fi
  done
  ranges+=("$base $((base + size))")
}

for exe in "$std_exe" "$alg_exe"; do
  headers=$(mktemp)
  "$objdump" -p "$exe" >"$headers"
  check_headers "$exe" "$headers"
  check_range "$exe" "$headers"
  check_calls_nothing "$exe"
  rm -f "$headers"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
