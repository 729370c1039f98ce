#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
#
#   tools/install-deps.sh               # everything
#   tools/install-deps.sh windows-sdk   # only what tools/windows-sdk.sh needs, so that its long
#                                       # build can start while the rest installs (tools/test.sh)
set -euo pipefail
# tools/windows-sdk.sh: the build tools, the MinGW-w64 compiler, the host's Qt (its tools build the
# Windows Qt, of its version) and libjpeg (its version is the one built), dpkg-source.
windows_sdk_packages=(
  cmake ninja-build pkg-config
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  qt6-base-dev qt6-base-dev-tools
  libjpeg62-turbo-dev
  dpkg-dev
)
packages=(
  "${windows_sdk_packages[@]}"
  build-essential g++
  ccache # tools/test.sh: a second run compiles only what changed
  libgl-dev
  qt6-base-private-dev # a window test tells the offscreen platform of new screens
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb x11-utils imagemagick
  openbox # the window tests under a real window manager (project_test DESKTOPS)
  desktop-file-utils appstream
  debhelper fakeroot lintian autopkgtest
  devscripts               # hardening-check on the packaged programs (tools/package.sh)
  clang libclang-rt-14-dev # the fuzz build: clang and the libFuzzer runtime
  libxcb-damage0-dev
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine64 wine64-preloader # the preloader keeps Wine's fixed addresses free (wine-display.sh)
  nsis zip unzip          # the Windows release: installer and portable archive
  libxml2-utils           # xmllint reads the programs' manifests (tools/windows-manifest-check.sh)
  python3                 # tools/windows-notices.py
  shellcheck shfmt        # tools/check-scripts.sh
  clang-format            # tools/check-format.sh
  # The number core on other processors: cross compilers, and qemu to run the tests
  g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu
  qemu-user-static
)
case "${1:-}" in
  "") ;;
  windows-sdk) packages=("${windows_sdk_packages[@]}") ;;
  *)
    echo "usage: $0 [windows-sdk]" >&2
    exit 2
    ;;
esac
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
