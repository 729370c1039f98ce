#!/usr/bin/env bash
# The Windows release from the windows-x86_64 build (tools/windows.sh makes and tests it): CPack
# writes the installer, the portable archive and their SHA-256 sums into build/windows-package/
# (dist/windows/CMakeLists.txt says what they hold), tools/windows-source.sh the source archive
# beside them, then tools/windows-package-check.sh tests them under Wine and
# tools/windows-reproducible-check.sh checks that the commit gives the same bytes again. `cmake
# --workflow --preset windows-release` does the build, its tests and the release in one command,
# without the source archive and these checks.
set -euo pipefail
cd "$(dirname "$0")/.."
cpack --preset windows-release
tools/windows-source.sh build/windows-package
tools/windows-package-check.sh build/windows-package
# The same commit gives the same release: built once more from a clone in another folder and
# compared with this one (about two minutes on two cores). A tree unpacked from the source archive
# has no commit to clone: there the release is checked against the sums published with the original.
if [ -f SOURCE-COMMIT.txt ]; then
  echo "windows-package: an unpacked source archive: compare build/windows-package/*.sha256 with the published sums"
else
  tools/windows-reproducible-check.sh build/windows-package
fi
