#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz) and runs each on its seeds for a bounded time, two at
# a time. A crash, sanitizer report, time-out or broken invariant (an abort) fails the run and
# prints the input that caused it, base64-encoded, to the log.
#
#   tools/fuzz.sh [seconds per target (60)] [target ...]    targets: every *_fuzz by default
#
# FUZZ_WORK_DIR keeps each target's log, grown corpus and findings there (a temporary folder,
# removed at the end, otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
# Every target is fuzz/<target>.cpp, built by fuzz_target in fuzz/CMakeLists.txt.
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

work=${FUZZ_WORK_DIR:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
rm -f "$work"/*.failed

run() {
  local name=$1 dir="$work/$1" seeds dict
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/findings"
  if [ "$name" = jpeg_decoder_fuzz ]; then
    seeds="$dir/seeds" # the program's own pictures
    mkdir -p "$seeds"
    cp sizecompare/assets/*.jpg "$seeds/"
    dict=fuzz/jpeg.dict
  else
    seeds="fuzz/corpus/${name%_fuzz}"
    dict=fuzz/numbers.dict
  fi
  if [ ! -x "build/fuzz/fuzz/$name" ]; then
    echo "$name: FAILED, not built (no fuzz_target($name ...) in fuzz/CMakeLists.txt?)"
    touch "$work/$name.failed"
    return 0
  fi
  local status=0
  "build/fuzz/fuzz/$name" -max_total_time="$seconds" -max_len=40000 -timeout=30 -rss_limit_mb=2048 \
    -dict="$dict" -artifact_prefix="$dir/findings/" -print_final_stats=1 \
    "$dir/corpus" "$seeds" >"$dir/log" 2>&1 || status=$?
  local stats
  stats=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$dir/log" | tail -n 1 || true)
  if [ $status -eq 0 ]; then
    echo "$name: passed, $stats"
    return 0
  fi
  echo "$name: FAILED (exit $status), $stats"
  tail -n 80 "$dir/log"
  local finding
  for finding in "$dir"/findings/*; do
    [ -e "$finding" ] || continue
    echo "--- $(basename "$finding") (base64):"
    base64 "$finding"
  done
  touch "$work/$name.failed"
}

for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n || true; done
  run "$name" &
done
wait
failed=("$work"/*.failed)
if [ -e "${failed[0]}" ]; then
  echo "fuzzing found a fault: ${failed[*]##*/}"
  exit 1
fi
echo "fuzzing: every target passed (${seconds} s each)"
