#!/usr/bin/env bash
# The Windows builds of everything that has no Qt: the 64-bit one with its tests run under Wine
# (headless, in a private prefix in the build tree), then the 32-bit one, compiled and linked only
# (this machine cannot run 32-bit programs). Called by tools/test.sh after the host builds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
prefix=build/windows-x86_64/wineprefix
start=$SECONDS
cmake --preset windows-x86_64
cmake --build --preset windows-x86_64 -j "$jobs"  # also makes the prefix
# One Wine server for all the tests, so that each program starts at once; ended with them.
export WINEPREFIX="$PWD/$prefix"
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
/usr/lib/wine/wineserver64 -p
# The census (label slow) runs in the host build; under Wine it takes about three times as long.
ctest --preset windows-x86_64 -j "$jobs" -LE slow
cmake --preset windows-i686
cmake --build --preset windows-i686 -j "$jobs"
echo "Windows builds and tests took $((SECONDS - start)) s"
