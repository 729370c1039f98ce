#!/usr/bin/env bash
# The whole test, as the presets of CMakePresets.json run it, with what they cannot say: installs
# what is missing, then the workflows default (every target, every test, the sources' style: label
# style) and asan (the same tests under AddressSanitizer and UBSan, the slow census only once), the
# number core's tests on other processors under qemu, the Windows builds with their tests and the
# release's checks under Wine (tools/windows.sh), every fuzz target for a minute and the Debian
# package. Each step's time is printed, and the whole run's at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
step_start=$SECONDS
step() { # NAME: prints how long the step before took
  echo "test.sh: $1 took $((SECONDS - step_start)) s" >&2
  step_start=$SECONDS
}
tools/install-deps.sh
# Every build below compiles through ccache, whose cache lives in the user's cache folder: a run on a
# machine that has run before (a fresh clone, in any folder) compiles only what changed, Google Test
# included (built from source for each processor). Paths are hashed relative to the clone, and the
# folder a compiler runs in is left out of the hash, so that another clone's objects are found; the
# folder their debugging information names may then be the earlier clone's. The Windows SDK's build
# and the release's reproducibility check compile without it (tools/windows-sdk.sh,
# tests/windows/reproducible-check.sh).
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache} CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
ccache --zero-stats >/dev/null
step "installation"
jobs=$(nproc)
# The workflows' tests, as many at a time as there are processors.
export CTEST_PARALLEL_LEVEL=$jobs
cmake --workflow --preset default
step "the default build and its tests"
cmake --workflow --preset asan
step "the sanitizer build and its tests"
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
  ctest --preset "$preset"
  step "$preset"
done
tools/windows.sh
step "the Windows builds, their tests and the release's checks"
# Every fuzz target for a minute (FUZZ_SECONDS), two at a time; a finding fails the run.
cmake --workflow --preset fuzz
step "the fuzz targets"
tools/package.sh
step "the Debian package"
ccache --show-stats
echo "test.sh: passed in $SECONDS s" >&2
