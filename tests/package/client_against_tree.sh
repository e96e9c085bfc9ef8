#!/bin/sh
# client_against_tree.sh ROOT CLIENT-SOURCE GOLDEN
# ROOT is an installed tree standing in for "/" (a DESTDIR install or an
# unpacked package). Builds the C client as C and as C++ with nothing but
# the installed header and the flags that pkg-config reads from the
# installed tapelist-opcodes.pc, runs it on the installed library and
# compares the table it prints with GOLDEN.
set -eu
root=$1 client=$2 golden=$3

pc=$(find "$root" -name tapelist-opcodes.pc)
[ -n "$pc" ] || { echo "tapelist-opcodes.pc is not installed" >&2; exit 1; }
# The system include and library directories stay in the flags: under ROOT
# they are not the system's.
PKG_CONFIG_LIBDIR=$(dirname -- "$pc")
PKG_CONFIG_SYSROOT_DIR=$root
PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1
PKG_CONFIG_ALLOW_SYSTEM_LIBS=1
export PKG_CONFIG_LIBDIR PKG_CONFIG_SYSROOT_DIR PKG_CONFIG_ALLOW_SYSTEM_CFLAGS PKG_CONFIG_ALLOW_SYSTEM_LIBS
flags=$(pkg-config --cflags --libs tapelist-opcodes)
libdir=$(pkg-config --libs-only-L tapelist-opcodes | sed 's/^ *-L//; s/ *$//')
echo "pkg-config tapelist-opcodes: $flags"

status=0
for language in c c++; do
    program=$root/client-$language
    case $language in
        c) compile="cc -std=c99" ;;
        c++) compile="c++ -x c++ -std=c++17" ;;
    esac
    # shellcheck disable=SC2086
    $compile -pedantic -Wall -Wextra -Werror "$client" -o "$program" $flags
    readelf -d "$program" | grep -q 'NEEDED.*\[libtapelist-opcodes\.so\.1\]' ||
        { echo "$language client does not need libtapelist-opcodes.so.1" >&2; status=1; }
    if LD_LIBRARY_PATH=$libdir "$program" >"$program.table"; then
        if ! cmp -s "$program.table" "$golden"; then
            echo "$language client: the table differs from $(basename -- "$golden")" >&2
            diff "$golden" "$program.table" | head -20 >&2 || true
            status=1
        fi
    else
        echo "$language client failed" >&2
        status=1
    fi
    rm -f -- "$program" "$program.table"
done
[ "$status" -eq 0 ] && echo "the installed header and library agree (C and C++)"
exit "$status"
