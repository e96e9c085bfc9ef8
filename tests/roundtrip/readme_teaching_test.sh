#!/bin/sh
# readme_teaching_test.sh README TAPE BUILD-DIR MACRO-DIR FASM
# The worked example of the README's "A control file in brief": its sh block
# run as written beside a copy of the tape and the macro file (both copied
# there by the README's earlier steps), with the build tree on PATH;
# then every listing excerpt the section shows must be in the listing, and
# tapelist-verify must have said "identical".
set -eu
readme=$1 tape=$2 build=$3 macros=$4 fasm=$5

work=$(mktemp -d "${TMPDIR:-/tmp}/readme-teaching.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

section=$(sed -n '/^## A control file in brief/,/^## /p' "$readme")
[ -n "$section" ] || { echo "no section \"A control file in brief\" in $readme" >&2; exit 1; }
steps=$(printf '%s\n' "$section" | sed -n '/^```sh$/,/^```$/{/^```/d;p}' |
        sed "s|/usr/local/share/tapelist|$macros|g")
[ -n "$steps" ] || { echo "no steps in the section" >&2; exit 1; }

cp -- "$tape" "$work/zmejka.lvt"
cp -- "$macros/MacroKR580.asm" "$work/"
fasm_dir=$(dirname -- "$fasm")
if ! (cd "$work" && env -u TAPELIST_STD -u TAPELIST_ALG -u TAPELIST_MACRO_DIR \
        PATH="$build:$fasm_dir:/usr/bin:/bin" sh -e -c "$steps") >"$work/out" 2>&1; then
    echo "the worked example failed:" >&2
    cat "$work/out" >&2
    exit 1
fi
grep -q '^identical$' "$work/out" || { echo "tapelist-verify did not say identical:" >&2; cat "$work/out" >&2; exit 1; }
cmp -s "$work/zmejka-again.lvt" "$work/zmejka.lvt" 2>/dev/null ||
    [ "$(($(wc -c <"$work/zmejka-again.lvt") - $(wc -c <"$work/zmejka.lvt")))" -eq 1 ] ||
    { echo "the reassembled tape differs" >&2; exit 1; }

# The listing as the README shows it: UTF-8, LF line ends.
iconv -f cp1251 -t utf-8 "$work/Project.asm" | tr -d '\r' >"$work/listing.txt"
# Each plain ``` block of the section after the steps is an excerpt.
printf '%s\n' "$section" | awk -v dir="$work" '
  /^```sh$/ { insh = 1; next }
  /^```$/ && insh { insh = 0; next }
  /^```$/ && !inblock { inblock = 1; n++; file = dir "/excerpt" n; printf "" > file; next }
  /^```$/ && inblock { inblock = 0; close(file); next }
  inblock { print >> file }'
found=0
for excerpt in "$work"/excerpt*; do
    [ -e "$excerpt" ] || continue
    found=$((found + 1))
    if ! python3 - "$work/listing.txt" "$excerpt" <<'PY'
import sys
listing = open(sys.argv[1], encoding="utf-8").read()
excerpt = open(sys.argv[2], encoding="utf-8").read()
sys.exit(0 if excerpt in listing else 1)
PY
    then
        echo "the listing does not hold the README's excerpt:" >&2
        cat "$excerpt" >&2
        exit 1
    fi
done
[ "$found" -gt 0 ] || { echo "no listing excerpts in the section" >&2; exit 1; }
echo "the README's worked example on zmejka works as written"
