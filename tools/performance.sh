#!/usr/bin/env bash
# Installs what is missing, builds, and prints the performance ratios: the conversions and the
# comparison run beside their standard-library counterparts, the census time, and the start-up
# of both programs against an empty Qt window on a private Xvfb display (24-bit colour). Every
# figure is measured in this one run; other work on the machine makes the timings noisier.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
echo "== conversions and the comparison run (medians of interleaved repetitions)"
build/default/bench/calculation_bench 2>/dev/null | sed -n '/^comparison run/,$p'
echo "== census"
build/default/bench/census | grep -E '^(time|census)'
echo "== start-up (exec to first drawing, VmHWM)"
# shellcheck source=tools/lib/xvfb.sh
. tools/lib/xvfb.sh
xvfb_start 1280x1024
build/default/bench/startup_bench 15 2>/dev/null
