#!/usr/bin/env bash
# The site of --html from both Windows programs under Wine: every file the
# same bytes as the Linux program writes from the same tape and control
# file, the PNG pictures of g ranges included; and an old site replaced
# whole.
#
#   site_test.sh PROGRAM_DIR LINUX_PROGRAM_DIR TAPE CONTROL_FILE
set -uo pipefail
programs=$(cd "$1" && pwd)
linux=$(cd "$2" && pwd)
tape=$3
names=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_env.sh
source "$here/wine_env.sh"

for program in tapelist-std tapelist-alg; do
  dir=$(new_work_dir)
  cp "$tape" "$dir/game.lvt"
  cp "$names" "$dir/names.ctl"
  printf 'include names.ctl\ng 0500-05FF 16 C8\ng 0600-06FF 8\nt 0C04-0C26\n' >"$dir/game.ctl"
  mkdir "$dir/site" && echo old >"$dir/site/old.html"
  (cd "$dir" && "$linux/$program" --koi7 --html linux-site -o linux.asm -c game.ctl game.lvt) ||
    fail "$program on Linux: exit status $?"
  (cd "$dir" && run_wine "$programs/$program.exe" --koi7 --html site -c game.ctl game.lvt >"$dir.out" 2>&1)
  status=$?
  [ "$status" -eq 0 ] || { fail "$program.exe --html: exit status $status"; cat "$dir.out"; }
  [ ! -e "$dir/site/old.html" ] || fail "$program.exe --html: the old site's file is left"
  linux_files=$(cd "$dir/linux-site" && LC_ALL=C ls | tr '\n' ' ')
  windows_files=$(cd "$dir/site" && LC_ALL=C ls | tr '\n' ' ')
  [ "$linux_files" = "$windows_files" ] || fail "$program.exe --html wrote $windows_files, not $linux_files"
  case $linux_files in *gfx-0500.png*gfx-0600.png*) ;; *) fail "$program: no pictures in $linux_files" ;; esac
  for file in $linux_files; do
    check_same "$dir/site/$file" "$dir/linux-site/$file" "$program.exe --html: $file"
  done
  check_same "$dir/Project.asm" "$dir/linux.asm" "$program.exe --html: the listing"
  entries=$(cd "$dir" && LC_ALL=C ls -A | tr '\n' ' ')
  [ "$entries" = "Project.asm game.ctl game.lvt linux-site linux.asm names.ctl site " ] ||
    fail "$program.exe --html: left $entries"
done
finish
