#!/bin/sh
# readme_steps_test.sh README SOURCE-DIR BUILD-DIR FASM
# The README's first steps as a new user takes them: the set-up line's last
# part (the build tree on PATH, the sample tape copied to try/game.lvt),
# then every line of "In a minute" exactly as written, in a copy of the
# checkout's layout. less and man are stand-ins that check what they are
# given, since no one reads the pages here.
set -eu
readme=$1 source=$2 build=$3 fasm=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/readme-steps.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# The set-up line, from the build on: it must put the build tree on PATH
# and leave the user in try/ beside the sample tape.
setup=$(sed -n '/^## Set up/,/^## /{/^scripts\/install-build-deps /p}' "$readme")
[ -n "$setup" ] || { echo "no set-up line in $readme" >&2; exit 1; }
after_build=${setup#*cmake --build build -j\"\$(nproc)\" && }
[ "$after_build" != "$setup" ] || { echo "the set-up line does not build into build/: $setup" >&2; exit 1; }

# The steps: the first sh block after "## In a minute".
steps=$(sed -n '/^## In a minute/,/^## /p' "$readme" | sed -n '/^```sh$/,/^```$/{/^```/d;p}')
[ -n "$steps" ] || { echo "no steps under \"In a minute\" in $readme" >&2; exit 1; }

# The checkout as the user has it after the build.
for part in macros docs samples; do ln -s "$source/$part" "$work/$part"; done
ln -s "$build" "$work/build"

mkdir "$work/stand-ins"
cat >"$work/stand-ins/less" <<'STANDIN'
#!/bin/sh
# less: the text must arrive, and it must be the listing.
grep -q '^include .MacroKR580.asm.' || { echo "less: not a listing" >&2; exit 1; }
STANDIN
cat >"$work/stand-ins/man" <<'STANDIN'
#!/bin/sh
# man -l PAGE: the page must be there and be a manual page.
[ "$1" = -l ] && [ -f "$2" ] && head -n 1 "$2" | grep -q '^\.TH ' || { echo "man: no page: $*" >&2; exit 1; }
echo "manual page $2"
STANDIN
chmod +x "$work/stand-ins/less" "$work/stand-ins/man"

fasm_dir=$(dirname -- "$fasm")
out=$work/out
if ! (cd "$work" && env -u TAPELIST_STD -u TAPELIST_ALG -u TAPELIST_MACRO_DIR \
        PATH="$work/stand-ins:$fasm_dir:/usr/bin:/bin" sh -e -c "$after_build
$steps") >"$out" 2>&1; then
    echo "the README's steps failed:" >&2
    cat "$out" >&2
    exit 1
fi
for expected in same identical "manual page"; do
    grep -q "^$expected" "$out" || { echo "no '$expected' in what the steps printed:" >&2; cat "$out" >&2; exit 1; }
done
echo "the README's set-up and first steps work from the build tree"
