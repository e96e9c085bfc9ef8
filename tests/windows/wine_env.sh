# Sourced by the Windows tests: the shared Wine session (see
# wine_session.sh) and how to run a Windows program in it. Needs
# TAPELIST_WINE_SESSION, the session file.

# shellcheck source=/dev/null
source "$TAPELIST_WINE_SESSION"

# Wine alone gets the Windows-1251 locale; the Wine prefix is private, and
# so is the directory of the Wine server's socket (TMPDIR); the Mono and
# Gecko installers stay off, and Wine's own messages are silenced.
wine_environment=(
  WINEPREFIX="$TAPELIST_WINE_DIR/prefix"
  TMPDIR="$TAPELIST_WINE_DIR/tmp"
  WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree,mshtml="
  DISPLAY="$TAPELIST_WINE_DISPLAY"
  LOCPATH="$TAPELIST_WINE_DIR/locale"
  LC_ALL=ru_RU.UTF-8
)

# Every Windows program runs under a time limit.
run_wine() {
  env "${wine_environment[@]}" timeout 60 wine "$@"
}

# A fresh working directory inside the session.
new_work_dir() {
  mktemp -d "$TAPELIST_WINE_DIR/work.XXXXXX"
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Compares a file with a golden file byte for byte; shows the first
# differing lines with CR and non-ASCII bytes made visible.
check_same() {
  local actual=$1 expected=$2 what=$3
  if [ ! -f "$actual" ]; then
    fail "$what: no $(basename "$actual")"
  elif ! cmp -s "$actual" "$expected"; then
    fail "$what differs from $(basename "$expected")"
    diff <(cat -A "$expected") <(cat -A "$actual") | head -20 || true
  fi
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
