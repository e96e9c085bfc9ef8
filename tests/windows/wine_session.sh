#!/usr/bin/env bash
# Starts or ends the Wine session that the Windows tests share: a private
# Wine prefix in a temporary directory, a virtual X display of its own, a
# Windows-1251 locale (ru_RU.UTF-8) given to Wine alone, and a Wine server
# that lives until the session ends.
#
#   wine_session.sh start SESSION_FILE   (writes SESSION_FILE)
#   wine_session.sh stop SESSION_FILE    (ends what start began)
set -euo pipefail

action=$1
session=$2
here=$(cd "$(dirname "$0")" && pwd)
export TAPELIST_WINE_SESSION=$session

stop() {
  [ -f "$session" ] || return 0
  # shellcheck source=/dev/null
  source "$here/wine_env.sh"
  env "${wine_environment[@]}" timeout 30 wineserver -k 2>/dev/null || true
  if [ -n "${TAPELIST_XVFB_PID:-}" ]; then kill "$TAPELIST_XVFB_PID" 2>/dev/null || true; fi
  case "$TAPELIST_WINE_DIR" in
    */tapelist-wine.*) rm -rf "$TAPELIST_WINE_DIR" ;;
  esac
  rm -f "$session"
}

# Starts Xvfb on a free display; sets display and xvfb_pid.
start_display() {
  local display_file=$1/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || { echo "Xvfb did not start:"; cat "$1/xvfb.log"; exit 1; }
  display=:$(tr -d '\n' <"$display_file")
}

start() {
  stop  # a session left over from an interrupted run
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/tapelist-wine.XXXXXX")
  mkdir "$dir/locale"
  localedef -i ru_RU -f UTF-8 "$dir/locale/ru_RU.UTF-8"
  start_display "$dir"
  {
    echo "TAPELIST_WINE_DIR='$dir'"
    echo "TAPELIST_WINE_DISPLAY='$display'"
    echo "TAPELIST_XVFB_PID=$xvfb_pid"
  } >"$session"

  # shellcheck source=/dev/null
  source "$here/wine_env.sh"
  # Wine's own processes would hold on to the test's output: they write
  # to a log instead.
  local log=$dir/wine-setup.log
  mkdir "$dir/prefix" "$dir/tmp"
  env "${wine_environment[@]}" timeout 30 wineserver -p </dev/null >>"$log" 2>&1
  env "${wine_environment[@]}" timeout 180 wineboot --init </dev/null >>"$log" 2>&1 ||
    { cat "$log"; exit 1; }
  # A crashing program ends with a report on standard error, not a dialog.
  env "${wine_environment[@]}" timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' \
    /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >>"$log" 2>&1 || { cat "$log"; exit 1; }
  echo "Wine session in $dir on display $display"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop SESSION_FILE" >&2; exit 2 ;;
esac
