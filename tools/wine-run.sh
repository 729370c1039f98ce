#!/usr/bin/env bash
# Runs a 64-bit Windows program under Wine, headless and quiet, in a private prefix that is made on
# first use: the cross-compiling emulator of the windows-x86_64 build, through which CTest runs
# the tests. Usage: wine-run.sh PREFIX [PROGRAM.exe [ARGUMENTS...]]; without a program it only
# makes the prefix.
set -euo pipefail
prefix=$1
shift
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || { echo "wine-run.sh: $wine is missing (Debian package wine64)" >&2; exit 127; }
export WINEPREFIX="$prefix" WINELOADER="$wine" WINESERVER="$wineserver"
# No window, no log chatter, no offer to install .NET or a browser engine, and no entries in the
# host's desktop menu for the shortcuts that a program under test makes (winemenubuilder).
export WINEDEBUG=-all DISPLAY= WAYLAND_DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$prefix/.ready" ]; then
    mkdir -p "$prefix"
    # One maker at a time: CTest may start several programs at once on a new prefix.
    (
        flock 9
        if [ ! -f "$prefix/.ready" ]; then
            timeout 300 "$wine" wineboot -i >/dev/null 2>&1
            timeout 120 "$wineserver" -w
            touch "$prefix/.ready"
        fi
    ) 9>"$prefix.lock"
fi
[ $# -eq 0 ] && exit 0
# Output and errors go through a file, not a pipe: Wine's background processes, started with the
# first program, inherit its output and would hold a pipe open long after the program ends.
# Windows programs end their lines with CR LF; the readers of this output (CTest's test
# discovery among them) expect LF.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
"$wine" "$@" >"$out" 2>&1 </dev/null || status=$?
tr -d '\r' <"$out"
exit "$status"
