#!/usr/bin/env bash
# Starts a Windows program under Wine on a private X display (Xvfb), as a user starts it: Qt's
# `windows` platform, the fonts Wine finds. Waits for its window to settle with the caption, the
# client size and a drawn picture (many colours) that are expected, keeps the screenshot, then
# closes the program. A check that fails says what it saw last. xdotool finds the window.
#
#   tests/windows/window-check.sh PREFIX PROGRAM.exe CAPTION WIDTHxHEIGHT SCREENSHOT.png
#
# PREFIX is a Wine prefix of the check's own, made on first use: Wine's desktop process belongs
# to the display it first met, so the checks do not share the headless tests' prefix, and two
# checks on one prefix take turns (the CTest tests hold a resource lock for it).
set -euo pipefail
[ $# -eq 5 ] || {
  sed -n '2,11p' "$0" >&2
  exit 2
}
program=$(realpath "$2") caption=$3 size=$4 shot=$5
# shellcheck source=tools/lib/wine-display.sh
. "$(dirname "$0")/../../tools/lib/wine-display.sh"
wine_use "$1"
wine_keep_errors # in the program's output, shown when its window does not settle
report_failures
export LC_ALL=C.UTF-8 # the caption's Cyrillic letters, matched by xdotool

wine_program_display 1280x1024
pattern=$(caption_pattern "$caption")

# The program's window as it is now, in `window` (X id), `geometry` (WIDTHxHEIGHT) and `colours`
# (of its screenshot, $work/shot.png); `seen` says what was found, for the messages. Fails while
# there is not exactly one mapped window with the caption: the first need not be the final one (Qt
# may make a window again before showing it), and a window can go between two reads of it.
observe() {
  local ids WIDTH HEIGHT
  window='' geometry='' colours=''
  ids=$(xdotool search --onlyvisible --name "$pattern" 2>&1) || ids=
  seen="mapped windows captioned \"$caption\": ${ids//$'\n'/ }"
  [ -n "$ids" ] && [ "$(wc -l <<<"$ids")" -eq 1 ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$ids" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
  [ -n "${WIDTH:-}" ] || return 1
  window=$ids geometry=${WIDTH}x$HEIGHT
  import -window "$window" "$work/shot.png" >"$work/import" 2>&1 || {
    seen+="; no screenshot of $window: $(cat "$work/import")"
    return 1
  }
  colours=$(identify -format '%k' "$work/shot.png" 2>&1) || {
    seen+="; unreadable screenshot of $window: $colours"
    return 1
  }
}
fail() { # MESSAGE: says it, what was seen last and the program's output
  echo "$1" >&2
  echo "last seen: ${seen:-nothing}" >&2
  if [ -n "$window" ]; then
    echo "window $window: $geometry, $colours colours (at least 16 expected)" >&2
  fi
  echo "the program's output:" >&2
  cat "$work/output" >&2
  exit 1
}

# xdotool waits for the window to be mapped, or the program ends first; it looks every half
# second, and without end, so timeout bounds it.
started=$SECONDS
started_ns=$(date +%s%N)
"$WINELOADER" "$program" >"$work/output" 2>&1 </dev/null &
program_pid=$!
timeout 120 xdotool search --sync --onlyvisible --name "$pattern" >/dev/null &
search_pid=$!
status=0
wait -n -p ended "$program_pid" "$search_pid" || status=$?
window='' seen=''
if [ "$ended" = "$program_pid" ]; then
  program_pid=
  kill "$search_pid" 2>/dev/null || true
  fail "$program ended with status $status before its window was shown"
fi
[ "$status" -eq 0 ] || fail "no window \"$caption\" mapped within 120 s"
shown_ms=$((($(date +%s%N) - started_ns) / 1000000))
echo "window \"$caption\" shown $shown_ms ms after the start"

# Then until two readings in a row agree (window, size, picture), with the expected size and a
# drawn picture: a busy machine may show the window at another size first, or blank for a while;
# only the settled window is judged. No packaged tool waits for a window to stop changing.
previous=
until observe && [ "$window $geometry $(md5sum <"$work/shot.png")" = "$previous" ] &&
  [ "$geometry" = "$size" ] && [ "$colours" -ge 16 ]; do
  kill -0 "$program_pid" 2>/dev/null || {
    program_pid=
    fail "$program ended before its window settled"
  }
  [ $((SECONDS - started)) -lt 120 ] ||
    fail "window \"$caption\" not settled at $size with a drawn picture after 120 s"
  previous=
  [ -n "$window" ] && previous="$window $geometry $(md5sum <"$work/shot.png")"
  sleep 0.2
done
mkdir -p "$(dirname "$shot")"
cp "$work/shot.png" "$shot"
echo "window \"$caption\" is $geometry with $colours colours: $shot"
