#!/usr/bin/env bash
# The Windows builds: the 32-bit one, compiled and linked only (this machine cannot run 32-bit
# programs; its programs are built, and their files checked, when tools/windows-sdk.sh i686 has
# run), then the 64-bit one with its tests under Wine (the test preset windows-x86_64: the window
# tests headless in a private prefix in the build tree, each program file's checks, and each
# program started on a private X display), then the release made from it and checked (the test
# preset windows-release, tests/windows/CMakeLists.txt). Its Qt comes from tools/windows-sdk.sh,
# built on first use (a fresh machine pays that once). Called by tools/test.sh after the host
# builds; the workflow windows-x86_64 does the same for the 64-bit build alone, once the SDK is
# there.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/lib/wine-display.sh
. tools/lib/wine-display.sh
jobs=${JOBS:-$(nproc)}
# Configured afresh: a build folder keeps what it found at its first configuration, and one made
# before its SDK was complete would go on building without Qt.
cmake --preset windows-i686 --fresh
cmake --build --preset windows-i686 -j "$jobs"
# Its tests are the program files' checks, which exist only with the 32-bit Qt (the toolchain file
# looks for it where tools/windows-sdk.sh puts it).
if [ -n "$(cmake -DTARGET=i686 -P cmake/toolchains/windows-sdk-folder.cmake)" ]; then
  ctest --preset windows-i686
fi
tools/windows-sdk.sh x86_64
cmake --preset windows-x86_64 --fresh
cmake --build --preset windows-x86_64 -j "$jobs" # also makes the Wine prefix
# One Wine server for all the headless tests, so that no program waits for it to start; ended
# with them.
wine_use build/windows-x86_64/wineprefix
trap wine_display_end EXIT
"$WINESERVER" -p
# The census (label slow) runs in the host build; under Wine it takes about three times as long.
ctest --preset windows-x86_64 -j "$jobs"
# Each of the release's checks under Wine makes a prefix and a display of its own.
ctest --preset windows-release -j "$jobs"
