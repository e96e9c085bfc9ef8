#!/usr/bin/env bash
# The layer drawing in docs/hacking.md names the folders under src/, from
# the top layer down in the order src/CMakeLists.txt builds them from the
# bottom up (TAPELIST_LAYERS), and nothing else.
#
#   layer_drawing_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

# The first word of each line of the drawing that names a layer.
drawn=$(awk '/^## How the code is laid out/ { section = 1 }
             section && /^```/ { if (inside) exit; inside = 1; next }
             inside && /^[a-z]/ { print $1 }' "$source_dir/docs/hacking.md" | tac | tr '\n' ' ')
built=$(sed -n 's/^set(TAPELIST_LAYERS \(.*\))$/\1/p' "$source_dir/src/CMakeLists.txt")
folders=$(cd "$source_dir/src" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tr '\n' ' ')
sorted_built=$(printf '%s\n' $built | sort | tr '\n' ' ')

status=0
[ "$drawn" = "$built " ] || { echo "FAIL: the drawing, bottom up, is '$drawn'; the build's layers are '$built'"; status=1; }
[ "$sorted_built" = "$folders" ] || { echo "FAIL: the build's layers are '$sorted_built'; src/ holds '$folders'"; status=1; }
[ "$status" -eq 0 ] && echo "layers: $built"
exit "$status"
