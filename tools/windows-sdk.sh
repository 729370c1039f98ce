#!/usr/bin/env bash
# Builds what the Windows programs link against, Qt and libjpeg for Windows, from Debian's source
# packages (cmake/windows-sdk/CMakeLists.txt says what and how), into the user's cache folder
# (cmake/toolchains/windows-sdk-folder.cmake), where the toolchain files look for it:
#   ${XDG_CACHE_HOME:-~/.cache}/tyre-calculators/windows-sdk/<target>          the SDK
#   ${XDG_CACHE_HOME:-~/.cache}/tyre-calculators/windows-sdk/<target>-build    its build
#   ${XDG_CACHE_HOME:-~/.cache}/tyre-calculators/windows-sdk/inputs            what it is built
#       from: cmake/windows-sdk/ and cmake/toolchains/, copied from the clone that runs this
# A run after a complete one takes seconds; the first takes about 18 minutes on two cores.
#
#   tools/windows-sdk.sh [x86_64|i686]      # x86_64 when no target is given
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-x86_64}
case "$target" in
  x86_64 | i686) ;;
  *)
    echo "usage: $0 [x86_64|i686]" >&2
    exit 2
    ;;
esac
# Built once and kept in its folder: a compiler cache (tools/test.sh sets one) would only fill with
# Qt's objects.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
base=$(cmake -P "$root/cmake/toolchains/windows-sdk-folder.cmake")
mkdir -p "$base"
# Runs for one target from two clones on one machine take turns on the one build.
exec 9>"$base/$target.lock"
flock 9
# The folders of the SDKs built before the build kept its steps' stamps, named by their
# configuration: nothing looks for them any more.
rm -rf "$base/$target"-qt*-jpeg* "$base/$target-current" "$base/work-$target" "$base/.lock-$target" \
  "$base/apt"
start=$SECONDS
# The build reads its inputs from the copy, so that a run from any clone finds the same paths and
# commands; rsync copies only what changed (by content), so only a real change builds again.
mkdir -p "$base/inputs"
rsync -r --perms --checksum --delete "$root/cmake/windows-sdk/" "$base/inputs/windows-sdk/"
rsync -r --perms --checksum --delete "$root/cmake/toolchains/" "$base/inputs/toolchains/"
# A build configured from another folder (before the inputs were copied here) cannot be
# configured again from this one: it starts anew.
inputs=CMAKE_HOME_DIRECTORY:INTERNAL=$base/inputs/windows-sdk
if ! grep -qsx "$inputs" "$base/$target-build/CMakeCache.txt"; then rm -rf "$base/$target-build"; fi
local_sources=
if [ -d "$root/windows-sdk-source" ]; then local_sources=$root/windows-sdk-source; fi
# The target's Qt is the host's version: the host's Qt tools (moc, rcc, uic) build it.
cmake -S "$base/inputs/windows-sdk" -B "$base/$target-build" -G Ninja \
  -DSDK_TARGET="$target" -DSDK_PREFIX="$base/$target" -DLOCAL_SOURCES="$local_sources" \
  -DQT_VERSION="$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
  -DJPEG_VERSION="$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev)" >/dev/null
cmake --build "$base/$target-build"
echo "windows-sdk: $base/$target is complete ($((SECONDS - start)) s)"
