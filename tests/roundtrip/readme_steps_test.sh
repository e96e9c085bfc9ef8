#!/bin/sh
# readme_steps_test.sh README SOURCE-DIR BUILD-DIR FASM
# The README as a new user follows it: the set-up block from the build on
# (the build tree on PATH, the sample tape copied to try/game.lvt), then
# every sh block of the sections after it, in order and exactly as
# written, in a copy of the checkout's layout. After each section its
# Project.asm is kept, and every plain ``` block of that section must be
# in it (the listing excerpts). less and man are stand-ins that check what
# they are given, since no one reads the pages here.
set -eu
readme=$1 source=$2 build=$3 fasm=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/readme-steps.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# The set-up block, from the line after the build on.
setup=$(sed -n '/^## Set up/,/^## /p' "$readme" | sed -n '/^```sh$/,/^```$/{/^```/d;p}')
[ -n "$setup" ] || { echo "no sh block under \"Set up\" in $readme" >&2; exit 1; }
after_build=$(printf '%s\n' "$setup" | sed -n '/^cmake --build build/,${/^cmake --build build/d;p}')
[ -n "$after_build" ] || { echo "the set-up block does not build into build/: $setup" >&2; exit 1; }

# The sections after the set-up, each as its sh blocks and its excerpts.
python3 - "$readme" "$work" <<'PY'
import sys
readme, work = sys.argv[1], sys.argv[2]
sections, title = [], None
for line in open(readme, encoding="utf-8").read().split("\n"):
    if line.startswith("## "):
        title = line[3:]
        sections.append({"title": title, "sh": [], "plain": []})
        continue
    if title is None: continue
    sections[-1].setdefault("lines", []).append(line)
script, n = [], 0
for s in sections:
    if s["title"].startswith("Set up"): continue
    block, kind = None, None
    for line in s.get("lines", []):
        if block is None and line.startswith("```"):
            kind, block = ("sh" if line == "```sh" else "plain" if line == "```" else "other"), []
        elif block is not None and line == "```":
            if kind in ("sh", "plain"): s[kind].append("\n".join(block))
            block = None
        elif block is not None:
            block.append(line)
    if not s["sh"]: continue
    n += 1
    script.append("\n".join(s["sh"]))
    script.append(f'[ ! -e Project.asm ] || cp Project.asm "{work}/after-{n}.asm"')
    for k, excerpt in enumerate(s["plain"]):
        with open(f"{work}/excerpt-{n}-{k}", "w", encoding="utf-8") as f:
            f.write(excerpt + "\n")
open(f"{work}/steps.sh", "w", encoding="utf-8").write("\n".join(script) + "\n")
PY
[ -s "$work/steps.sh" ] || { echo "no sh blocks after the set-up in $readme" >&2; exit 1; }

# The checkout as the user has it after the build.
mkdir "$work/checkout"
for part in macros docs samples tests; do ln -s "$source/$part" "$work/checkout/$part"; done
ln -s "$build" "$work/checkout/build"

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
cat >"$work/stand-ins/chromium" <<'STANDIN'
#!/bin/sh
# chromium --headless --screenshot=FILE ... PAGE: the page must be a site's
# index; the real browser opens sites in the site tests.
shot="" page=""
for a in "$@"; do case $a in --screenshot=*) shot=${a#--screenshot=} ;; -*) ;; *) page=$a ;; esac; done
[ -n "$shot" ] && grep -q 'id="map"' "$page" || { echo "chromium: no site index: $*" >&2; exit 1; }
echo "screenshot of $page" >"$shot"
STANDIN
chmod +x "$work/stand-ins/less" "$work/stand-ins/man" "$work/stand-ins/chromium"

fasm_dir=$(dirname -- "$fasm")
out=$work/out
if ! (cd "$work/checkout" && env -u TAPELIST_STD -u TAPELIST_ALG -u TAPELIST_MACRO_DIR \
        PATH="$work/stand-ins:$fasm_dir:/usr/bin:/bin" sh -e -c "$after_build
. '$work/steps.sh'") >"$out" 2>&1; then
    echo "the README's steps failed:" >&2
    cat "$out" >&2
    exit 1
fi
for expected in same identical "manual page"; do
    grep -q "^$expected" "$out" || { echo "no '$expected' in what the steps printed:" >&2; cat "$out" >&2; exit 1; }
done

# Each excerpt is in the listing its section left (UTF-8, LF line ends).
for excerpt in "$work"/excerpt-*; do
    [ -e "$excerpt" ] || continue
    n=$(basename "$excerpt" | cut -d- -f2)
    listing=$work/after-$n.asm
    [ -f "$listing" ] || { echo "no listing after the section of $(basename "$excerpt")" >&2; exit 1; }
    iconv -f cp1251 -t utf-8 "$listing" | tr -d '\r' >"$listing.txt"
    if ! python3 - "$listing.txt" "$excerpt" <<'PY'
import sys
sys.exit(0 if open(sys.argv[2], encoding="utf-8").read() in open(sys.argv[1], encoding="utf-8").read() else 1)
PY
    then
        echo "the listing does not hold the README's excerpt:" >&2
        cat "$excerpt" >&2
        exit 1
    fi
done
echo "the README's set-up and every step after it work from the build tree"
