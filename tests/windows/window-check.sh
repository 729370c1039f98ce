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

# The mapped windows with the caption, one X id a line, in `ids`; fails when there are none.
# xdotool ends with an X error, BadWindow, when a window goes while it reads it (Qt and Wine make
# and drop windows as the program starts): that search found none, and `search_error` keeps the
# error for the messages. Any other failure of xdotool ends the check with its message. Each
# search is bounded by what is left of the check's 120 s.
find_windows() {
  local left=$((started + 120 - SECONDS)) status=0
  [ "$left" -gt 0 ] || left=1
  ids=$(timeout "$left" xdotool search --onlyvisible --name "$pattern" 2>"$work/search") ||
    status=$?
  search_error=$(tr -s ' \n' ' ' <"$work/search")
  search_error=${search_error% }
  case $status in
    0) return 0 ;;
    1) [ -z "$search_error" ] || [[ $search_error == "X Error of failed request: BadWindow "* ]] ||
      fail "xdotool search failed: $search_error" ;;
    124) search_error="xdotool search did not answer within the check's 120 s" ;;
    *) fail "xdotool search ended with status $status: $search_error" ;;
  esac
  ids=
  return 1
}

# The program's window as it is now, in `window` (X id), `geometry` (WIDTHxHEIGHT) and `colours`
# (of its screenshot, $work/shot.png); `seen` says what was found, for the messages. Fails while
# there is not exactly one mapped window with the caption: the first need not be the final one (Qt
# may make a window again before showing it), and a window can go between two reads of it.
observe() {
  local WIDTH HEIGHT
  window='' geometry='' colours=''
  find_windows || true
  seen="mapped windows captioned \"$caption\": ${ids//$'\n'/ }"
  [ -z "$search_error" ] || seen+="; xdotool: $search_error"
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

# Then looks for the window until it is mapped, the program ends or 120 s pass. A loop of single
# searches, as xdotool's --sync gives up at the first X error of a window that went meanwhile.
started=$SECONDS
started_ns=$(date +%s%N)
"$WINELOADER" "$program" >"$work/output" 2>&1 </dev/null &
program_pid=$!
window='' seen=''
until find_windows; do
  seen="no mapped window captioned \"$caption\""
  [ -z "$search_error" ] || seen+="; the last search: $search_error"
  kill -0 "$program_pid" 2>/dev/null || {
    status=0
    wait "$program_pid" || status=$?
    program_pid=
    fail "$program ended with status $status before its window was shown"
  }
  [ $((SECONDS - started)) -lt 120 ] || fail "no window \"$caption\" mapped within 120 s"
  sleep 0.2
done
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
