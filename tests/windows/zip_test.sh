#!/usr/bin/env bash
# The Windows zip that "cpack -G ZIP" makes in the cross build: exactly the
# expected files in one folder; the programs as built, the macro files (and
# the control file) as in the source tree; the README in UTF-8 with a byte
# order mark and CR LF line ends, in English and Ukrainian.
#
#   zip_test.sh CPACK PROGRAM_DIR SOURCE_DIR [CONTROL_FILE]
set -uo pipefail
cpack=$1
programs=$(cd "$2" && pwd)
source_dir=$3
control_file=${4:-}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

(cd "$programs" && "$cpack" -G ZIP >cpack.log 2>&1) || { cat "$programs/cpack.log"; exit 1; }
zip=$(ls "$programs"/tapelist-*-windows-x86.zip)
folder=$(basename "$zip" .zip)
echo "$zip:"
listing=$(cd "$programs" && cmake -E tar tf "$zip" | LC_ALL=C sort)
echo "$listing"

expected=(tapelist-std.exe tapelist-alg.exe MacroKR580.asm MacroMADL.asm BasicPK01.asm README.txt copyright.txt)
[ -n "$control_file" ] && expected+=("$(basename "$control_file")")
expected_listing=$(printf "$folder/%s\n" "${expected[@]}" | LC_ALL=C sort)
[ "$listing" = "$expected_listing" ] ||
  fail "the zip holds other files than expected:$(diff <(echo "$expected_listing") <(echo "$listing"))"

unpacked=$programs/zip-contents
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
same() {
  cmp -s "$1" "$unpacked/$folder/$2" || fail "$2 in the zip differs from $1"
}
same "$programs/tapelist-std.exe" tapelist-std.exe
same "$programs/tapelist-alg.exe" tapelist-alg.exe
same "$source_dir/macros/MacroKR580.asm" MacroKR580.asm
same "$source_dir/macros/MacroMADL.asm" MacroMADL.asm
same "$source_dir/macros/BasicPK01.asm" BasicPK01.asm
[ -n "$control_file" ] && same "$control_file" "$(basename "$control_file")"

readme=$unpacked/$folder/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt has no UTF-8 byte order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null 2>&1 || fail "README.txt is not UTF-8"
lines=$(wc -l <"$readme")
crlf=$(grep -c $'\r$' "$readme")
if [ "$lines" -eq 0 ] || [ "$lines" != "$crlf" ]; then fail "README.txt: $crlf of $lines lines end in CR LF"; fi
grep -qF "for Windows" "$readme" || fail "README.txt has no English heading"
grep -qF "для Windows" "$readme" || fail "README.txt has no Ukrainian heading"
grep -q '@' "$readme" && fail "README.txt has a placeholder left: $(grep '@' "$readme")"
for file in "${expected[@]}"; do
  case "$file" in *.txt) continue ;; esac
  [ "$(grep -c -F "$file" "$readme")" -ge 2 ] || fail "README.txt does not name $file in both languages"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the zip holds ${#expected[@]} files as expected"
