#!/usr/bin/env bash
# The Windows release of a windows-x86_64 build: CPack writes the installer, the portable archive
# and their SHA-256 sums into FOLDER (dist/windows/CMakeLists.txt says what they hold), and
# tools/windows-source.sh the source archive beside them. An older release in FOLDER goes first,
# so that the folder holds one release. The build's tests (label release) make it this way and
# check it; `cpack --preset windows-release` makes the installer and the archive alone.
#
#   tools/windows-release.sh BUILD FOLDER
set -euo pipefail
[ $# -eq 2 ] || {
  sed -n '2,8p' "$0" >&2
  exit 2
}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
rm -f "$out"/tyre-calculators-*
cpack --config "$build/CPackConfig.cmake" -B "$out"
"$root/tools/windows-source.sh" "$out"
