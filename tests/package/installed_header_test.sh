#!/bin/sh
# installed_header_test.sh CMAKE BUILD-DIR STAGE-DIR CLIENT-SOURCE GOLDEN
# Installs the build under STAGE-DIR (as DESTDIR) and builds and runs the C
# client against what was installed there (client_against_tree.sh).
set -eu
cmake=$1 build=$2 stage=$3 client=$4 golden=$5

rm -rf -- "$stage"
DESTDIR=$stage "$cmake" --install "$build" >/dev/null
exec "$(dirname -- "$0")/client_against_tree.sh" "$stage" "$client" "$golden"
