#!/usr/bin/env bash
# Runs a 64-bit Windows program under Wine, headless and quiet, in a private prefix that is made on
# first use: the cross-compiling emulator of the windows-x86_64 build, through which CTest runs
# the tests. Usage: wine-run.sh PREFIX [PROGRAM.exe [ARGUMENTS...]]; without a program it only
# makes the prefix.
set -euo pipefail
# shellcheck source=tools/lib/wine-display.sh
. "$(dirname "$0")/lib/wine-display.sh"
wine_use "$1"
report_failures
shift
# No display: the tests draw on Qt's offscreen platform.
export DISPLAY=
wine_prefix_ready
[ $# -eq 0 ] && exit 0
# A program that Wine could not start, or that died of an exception, may have written nothing: its
# status at least is shown.
status=0
wine_output "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "wine-run.sh: $(basename "$1") ended with status $status" >&2
fi
exit "$status"
