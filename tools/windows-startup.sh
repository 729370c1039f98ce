#!/usr/bin/env bash
# Start-up of the Windows programs under Wine against an empty Qt window built beside them from the
# same Qt: each start is cold (the prefix's Wine server stopped before it, so Wine starts anew as
# it does for a user's first click) and timed from just before `wine` to the moment its window is
# mapped on a private X display (Xvfb). The three programs take turns; one uncounted round first
# fills the file cache. Prints every time, the medians and their ratios to the empty window's.
# Nothing is asserted: it is a measuring tool.
#
#   tools/windows-startup.sh [BUILD [STARTS]]     # build/windows-x86_64 and 5 starts if not given
#
# The prefix is the measurement's own (BUILD/wineprefix-startup), made on first use. The programs,
# their files and their windows' captions are those that the build lists in
# BUILD/bench/windows-startup.tsv.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/windows-x86_64}")
starts=${2:-5}
programs=$build/bench/windows-startup.tsv
[ -f "$programs" ] || {
  echo "no $programs: configure the preset first" >&2
  exit 1
}
names=()
declare -A file caption
while IFS=$'\t' read -r name path title; do
  names+=("$name")
  file[$name]=$path
  caption[$name]=$title
done <"$programs"
for name in "${names[@]}"; do
  [ -f "${file[$name]}" ] || {
    echo "no ${file[$name]}: build the preset first" >&2
    exit 1
  }
done
# shellcheck source=tools/lib/wine-display.sh
source tools/lib/wine-display.sh
wine_use "$build/wineprefix-startup"
export LC_ALL=C.UTF-8
wine=$WINELOADER
wineserver=$WINESERVER

wine_program_display 1280x1024

# Milliseconds from the start of `wine PROGRAM` to its captioned window being mapped. xdotool
# finds the window; its own waiting (search --sync) looks only every half second, too coarse for
# start-ups of about a second, so the loop here looks every 10 ms.
start_once() {
  local name=$1 started pattern
  pattern=$(caption_pattern "${caption[$name]}")
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  started=$(date +%s%N)
  "$wine" "${file[$name]}" >"$work/output" 2>&1 </dev/null &
  program_pid=$!
  while [ $((($(date +%s%N) - started) / 1000000000)) -lt 60 ]; do
    if xdotool search --onlyvisible --name "$pattern" >/dev/null; then
      echo $((($(date +%s%N) - started) / 1000000))
      kill "$program_pid" 2>/dev/null || true
      wait "$program_pid" 2>/dev/null || true
      program_pid=
      return 0
    fi
    if ! kill -0 "$program_pid" 2>/dev/null; then
      echo "$name ended before showing its window:" >&2
      cat "$work/output" >&2
      return 1
    fi
    sleep 0.01
  done
  echo "$name showed no window within 60 s" >&2
  return 1
}

declare -A times
for round in $(seq 0 "$starts"); do
  for name in "${names[@]}"; do
    ms=$(start_once "$name")
    [ "$round" -eq 0 ] || times[$name]+="$ms "
  done
done
median() { tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
reference=$(median <<<"${times[empty_window]}")
echo "cold start to a mapped window under Wine, $starts starts each (ms):"
for name in "${names[@]}"; do
  m=$(median <<<"${times[$name]}")
  printf '%-13s median %6s  %5.2fx  (%s)\n' "$name" "$m" \
    "$(awk -v m="$m" -v r="$reference" 'BEGIN { print m / r }')" "${times[$name]% }"
done
