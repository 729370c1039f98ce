#!/usr/bin/env bash
# The Windows builds: the 32-bit one, compiled and linked only (this machine cannot run 32-bit
# programs; its programs are built when tools/windows-sdk.sh i686 has run), then the 64-bit one,
# both programs with their window tests, run under Wine (headless, in a private prefix in the
# build tree), and each program started on a private X display. Its Qt comes from
# tools/windows-sdk.sh, built on first use (a fresh machine pays that once). Called by
# tools/test.sh after the host builds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake --preset windows-i686
cmake --build --preset windows-i686 -j "$jobs"
tools/windows-sdk.sh x86_64
cmake --preset windows-x86_64
cmake --build --preset windows-x86_64 -j "$jobs"  # also makes the Wine prefix
# One Wine server for all the tests, so that no program waits for it to start; ended with them.
export WINEPREFIX="$PWD/build/windows-x86_64/wineprefix"
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
/usr/lib/wine/wineserver64 -p
# The census (label slow) runs in the host build; under Wine it takes about three times as long.
ctest --preset windows-x86_64 -j "$jobs" -LE slow
# Each program file as a user gets it, then each program as a user starts it: Qt's `windows`
# platform on a private X display, its window checked and photographed (docs/ keeps copies of
# these pictures for the README).
build=build/windows-x86_64
tools/windows-file-check.sh "$build/sizecompare.exe" "$build/wheelsize.exe"
tools/windows-window-check.sh "$build/wineprefix-display" "$build/sizecompare.exe" \
    "Шинный калькулятор  [Автомагазин ОРВИНТА] [www.orvinta-auto.example] " 641x777 \
    "$build/screenshots/sizecompare.png"
tools/windows-window-check.sh "$build/wineprefix-display" "$build/wheelsize.exe" \
    "Расчет размеров колеса по маркировке" 353x153 "$build/screenshots/wheelsize.png"
