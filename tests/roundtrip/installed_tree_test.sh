#!/bin/sh
# installed_tree_test.sh CMAKE BUILD-DIR PREFIX TAPE FASM
# Installs the build into PREFIX, checks that every file is in its place,
# and runs the installed tapelist-verify on TAPE with both dialects, with
# nothing but the installed tree and fasm to go on.
set -eu
cmake=$1 build=$2 prefix=$3 tape=$4 fasm=$5

rm -rf -- "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/tapelist-std bin/tapelist-alg bin/tapelist-verify lib/libtapelist-opcodes.so \
            share/tapelist/MacroKR580.asm share/tapelist/MacroMADL.asm share/tapelist/BasicPK01.asm \
            share/tapelist/lvov-pk01.ctl; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done

unset TAPELIST_STD TAPELIST_ALG TAPELIST_MACRO_DIR
fasm_dir=$(dirname -- "$fasm")
for dialect in "" --alg; do
    result=$(PATH="$fasm_dir:/usr/bin:/bin" FASM="$fasm" "$prefix/bin/tapelist-verify" $dialect "$tape" /LW)
    [ "$result" = identical ] || { echo "tapelist-verify $dialect: $result" >&2; exit 1; }
done
# The installed programs find the ROM names in ../share/tapelist.
work=$(mktemp -d "${TMPDIR:-/tmp}/installed-tree.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cp -- "$tape" "$work/tape.lvt"
# A file it cannot find ends the run with status 2; the tape uses no ROM
# name, so the listing has no equate of them.
(cd "$work" && "$prefix/bin/tapelist-std" -o - -c lvov-pk01.ctl tape.lvt >listing.asm) ||
    { echo "the installed tapelist-std does not find lvov-pk01.ctl" >&2; exit 1; }
! grep -q ' = \$' "$work/listing.asm" || { echo "an equate the listing does not use" >&2; exit 1; }
result=$(PATH="$fasm_dir:/usr/bin:/bin" FASM="$fasm" "$prefix/bin/tapelist-verify" -c lvov-pk01.ctl "$tape")
[ "$result" = identical ] || { echo "tapelist-verify -c lvov-pk01.ctl: $result" >&2; exit 1; }
echo "installed tree verifies $tape"
