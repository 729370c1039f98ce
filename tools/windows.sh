#!/usr/bin/env bash
# The Windows builds of everything that has no Qt: the 32-bit one, compiled and linked only (this
# machine cannot run 32-bit programs), then the 64-bit one with its tests run under Wine
# (headless, in a private prefix in the build tree). Called by tools/test.sh after the host builds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake --preset windows-i686
cmake --build --preset windows-i686 -j "$jobs"
cmake --preset windows-x86_64
cmake --build --preset windows-x86_64 -j "$jobs"  # also makes the Wine prefix
# One Wine server for all the tests, so that no program waits for it to start; ended with them.
export WINEPREFIX="$PWD/build/windows-x86_64/wineprefix"
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
/usr/lib/wine/wineserver64 -p
# The census (label slow) runs in the host build; under Wine it takes about three times as long.
ctest --preset windows-x86_64 -j "$jobs" -LE slow
