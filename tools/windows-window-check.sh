#!/usr/bin/env bash
# Starts a Windows program under Wine on a private X display (Xvfb), as a user starts it: Qt's
# `windows` platform, the fonts Wine finds. Waits for its window, checks the window's caption and
# client size, takes a screenshot of the window and checks that it shows something, then closes
# the program.
#
#   tools/windows-window-check.sh PREFIX PROGRAM.exe CAPTION WIDTHxHEIGHT SCREENSHOT.png
#
# PREFIX is a Wine prefix of the check's own, made on first use: Wine's desktop process belongs
# to the display it first met, so the checks do not share the headless tests' prefix, and two
# checks on one prefix take turns (the CTest tests hold a resource lock for it).
set -euo pipefail
[ $# -eq 5 ] || { sed -n '2,11p' "$0" >&2; exit 2; }
program=$(realpath "$2") caption=$3 size=$4 shot=$5
# shellcheck source=tools/lib/wine-display.sh
. "$(dirname "$0")/lib/wine-display.sh"
wine_use "$1"
export LC_ALL=C.UTF-8  # the caption's Cyrillic letters as xwininfo prints them

work=$(mktemp -d)
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    wine_display_end
    rm -rf "$work"
}
trap cleanup EXIT
display_start "$work"
wine_prefix_ready

started=$SECONDS
started_ns=$(date +%s%N)
"$WINELOADER" "$program" >"$work/output" 2>&1 </dev/null &
program_pid=$!

# The program's top-level window: the X window that carries its caption as its name.
window=
while [ $((SECONDS - started)) -lt 120 ]; do
    window=$(xwininfo -root -tree 2>/dev/null | awk -v name="\"$caption\":" \
        'index($0, name) { print $1; exit }')
    [ -n "$window" ] && break
    if ! kill -0 "$program_pid" 2>/dev/null; then
        echo "$program ended before showing its window:" >&2
        cat "$work/output" >&2
        exit 1
    fi
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "no window captioned \"$caption\" after 120 s; the windows there:" >&2
    xwininfo -root -tree >&2 || true
    exit 1
fi
echo "window \"$caption\" shown $((($(date +%s%N) - started_ns) / 1000000)) ms after the start"
# Let the first paint finish: the picture is taken once two shots in a row are the same.
previous=
for _ in $(seq 50); do
    sleep 0.2
    import -window "$window" "$work/shot.png" 2>/dev/null || continue
    current=$(md5sum <"$work/shot.png")
    [ "$current" = "$previous" ] && break
    previous=$current
done

geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
if [ "$geometry" != "$size" ]; then
    echo "window \"$caption\" is $geometry, not $size" >&2
    exit 1
fi
# A drawn window has text and pictures: many colours, not one blank fill.
colours=$(identify -format '%k' "$work/shot.png")
if [ "$colours" -lt 16 ]; then
    echo "the screenshot of \"$caption\" has only $colours colours: nothing drawn" >&2
    exit 1
fi
mkdir -p "$(dirname "$shot")"
cp "$work/shot.png" "$shot"
echo "window \"$caption\" is $geometry with $colours colours: $shot"
