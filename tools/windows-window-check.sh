#!/usr/bin/env bash
# Starts a Windows program under Wine on a private X display (Xvfb), as a user starts it: Qt's
# `windows` platform, the fonts Wine finds. Waits for its window to settle with the caption, the
# client size and a drawn picture (many colours) that are expected, keeps the screenshot, then
# closes the program. A check that fails says what it saw last.
#
#   tools/windows-window-check.sh PREFIX PROGRAM.exe CAPTION WIDTHxHEIGHT SCREENSHOT.png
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
. "$(dirname "$0")/lib/wine-display.sh"
wine_use "$1"
wine_keep_errors # in the program's output, shown when its window does not settle
report_failures
export LC_ALL=C.UTF-8 # the caption's Cyrillic letters as xwininfo prints them

wine_program_display 1280x1024

# The program's window as it is now, in `window` (X id), `geometry` (WIDTHxHEIGHT) and `colours`
# (of its screenshot, $work/shot.png); `seen` describes every X window with the caption, for the
# messages. Fails while there is not exactly one such window mapped: the first X window with the
# caption need not be the final one (Qt may make a window again before showing it), and a window
# can go between two reads of it. The tree is read whole: a reader that stopped at the first match
# would cut xwininfo off with SIGPIPE, which pipefail turns into a failure.
observe() {
  local tree ids id info state size mapped=()
  window='' geometry='' colours='' seen=''
  if ! tree=$(xwininfo -root -tree 2>&1); then
    seen="no window tree: $tree"
    return 1
  fi
  ids=$(awk -v name="\"$caption\":" 'index($0, name) { print $1 }' <<<"$tree")
  for id in $ids; do
    if ! info=$(xwininfo -id "$id" 2>&1); then
      seen+="$id gone; "
      continue
    fi
    state=$(awk '/Map State:/ { print $3 }' <<<"$info")
    size=$(awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }' <<<"$info")
    seen+="$id $size $state; "
    [ "$state" = IsViewable ] && mapped+=("$id $size")
  done
  [ -n "$seen" ] || seen="no window captioned \"$caption\"; "
  [ ${#mapped[@]} -eq 1 ] || return 1
  read -r window geometry <<<"${mapped[0]}"
  import -window "$window" "$work/shot.png" >"$work/import" 2>&1 || {
    seen+="no screenshot of $window: $(cat "$work/import")"
    return 1
  }
  colours=$(identify -format '%k' "$work/shot.png" 2>&1) || {
    seen+="unreadable screenshot of $window: $colours"
    return 1
  }
}

# Polls until two readings in a row agree (window, size, picture), with the expected size and a
# drawn picture, or until the time runs out. A busy machine may show the window late, at another
# size first, or blank for a while; only the settled window is judged.
started=$SECONDS
started_ns=$(date +%s%N)
"$WINELOADER" "$program" >"$work/output" 2>&1 </dev/null &
program_pid=$!
shown_ms=
previous=
while :; do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
    program_pid=
    echo "$program ended with status $status before its window settled; its output:" >&2
    cat "$work/output" >&2
    echo "its windows then: ${seen:-none seen}" >&2
    exit 1
  fi
  if observe; then
    [ -n "$shown_ms" ] || shown_ms=$((($(date +%s%N) - started_ns) / 1000000))
    current="$window $geometry $(md5sum <"$work/shot.png")"
    if [ "$current" = "$previous" ] && [ "$geometry" = "$size" ] && [ "$colours" -ge 16 ]; then
      break
    fi
    previous=$current
  else
    previous=
  fi
  if [ $((SECONDS - started)) -ge 120 ]; then
    echo "window \"$caption\" not settled at $size with a drawn picture after 120 s" >&2
    echo "last seen: $seen" >&2
    if [ -n "$window" ]; then
      echo "window $window: $geometry, $colours colours (at least 16 expected)" >&2
    fi
    echo "the program's output:" >&2
    cat "$work/output" >&2
    exit 1
  fi
  sleep 0.2
done
echo "window \"$caption\" shown $shown_ms ms after the start"
mkdir -p "$(dirname "$shot")"
cp "$work/shot.png" "$shot"
echo "window \"$caption\" is $geometry with $colours colours: $shot"
