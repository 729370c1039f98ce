#!/usr/bin/env bash
# Installs what is missing, checks the shell scripts (tools/check-scripts.sh) and the C++ formatting
# (tools/check-format.sh), builds every target and runs every test, then the same tests under
# AddressSanitizer and UBSan (the slow census only once, in the optimised build), the number core's
# tests on other processors under qemu, then the Windows builds (tools/windows.sh) and the Windows
# release made from them and checked under Wine (tools/windows-package.sh), every fuzz target for a
# minute and the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/check-scripts.sh
tools/check-format.sh
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -LE slow
# The number core on the other processors of CMakePresets.json (the presets that inherit
# linux-cross), its tests under qemu (docs/building.md).
mapfile -t cross_presets < <(cmake -P tools/lib/linux-cross-presets.cmake)
if [ ${#cross_presets[@]} -eq 0 ]; then
  echo "test.sh: no preset in CMakePresets.json inherits linux-cross" >&2
  exit 1
fi
for preset in "${cross_presets[@]}"; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
tools/windows.sh
tools/windows-package.sh
# Every fuzz target for about a minute, two at a time; a finding fails the run.
tools/fuzz.sh 60
tools/package.sh
