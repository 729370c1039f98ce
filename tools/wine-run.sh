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
# status and Wine's own error messages are shown then. A program that passed shows its output
# alone, which is also what CTest reads when it lists a test program's tests.
wine_keep_errors
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
wine_output "$@" >"$out" || status=$?
if [ "$status" -eq 0 ]; then
  wine_quiet <"$out"
else
  cat "$out"
  echo "wine-run.sh: $(basename "$1") ended with status $status" >&2
fi
exit "$status"
