#!/usr/bin/env bash
# The Windows release from the windows-x86_64 build (tools/windows.sh makes and tests it): CPack
# writes the installer, the portable archive and their SHA-256 sums into build/windows-package/
# (dist/windows/CMakeLists.txt says what they hold), tools/windows-source.sh the source archive
# beside them, then tools/windows-package-check.sh tests them under Wine. `cmake --workflow --preset windows-release` does the build, its tests and the
# release in one command, without this check.
set -euo pipefail
cd "$(dirname "$0")/.."
cpack --preset windows-release
tools/windows-source.sh build/windows-package
tools/windows-package-check.sh build/windows-package
