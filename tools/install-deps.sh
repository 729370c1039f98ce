#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail
packages=(
  build-essential g++ cmake ninja-build pkg-config
  ccache # tools/test.sh: a second run compiles only what changed
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-base-private-dev # a window test tells the offscreen platform of new screens
  libjpeg62-turbo-dev
  libboost-dev # Boost.Multiprecision: the exact arithmetic of the pages of our own
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb x11-utils imagemagick
  xdotool # finds a Windows program's window by its caption (tests/windows/window-check.sh)
  openbox # the window tests under a real window manager (project_test DESKTOPS)
  binutils-mingw-w64-x86-64
  desktop-file-utils appstream
  debhelper dpkg-dev fakeroot lintian autopkgtest
  devscripts               # hardening-check on the packaged programs (tools/package.sh)
  clang libclang-rt-14-dev # the fuzz build: clang and the libFuzzer runtime
  libxcb-damage0-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine64 wine64-preloader # the preloader keeps Wine's fixed addresses free (wine-display.sh)
  nsis unzip              # the Windows release: installer; the check reads the archive
  strip-nondeterminism    # the archive keeps only the commit's time (dist/windows/strip-zip.cmake)
  diffoscope-minimal      # says where two releases differ (tests/windows/reproducible-check.sh)
  libxml2-utils           # xmllint reads the programs' manifests (tests/windows/manifest-check.sh)
  python3                 # tools/windows-notices.py
  rsync                   # the Windows SDK's inputs, copied by content (tools/windows-sdk.sh)
  shellcheck shfmt        # tests/style/scripts-check.sh
  clang-format            # tests/style/format-check.sh
  cmake-format            # tests/style/cmake-check.sh
  flake8 black            # tests/style/python-check.sh
  # The number core on other processors: cross compilers, and qemu to run the tests
  g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu
  qemu-user-static
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
