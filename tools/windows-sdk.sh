#!/usr/bin/env bash
# Builds what the Windows programs link against: Qt (Core, Gui, Widgets, Test and the `windows`
# and `offscreen` platform plugins) and libjpeg, static, cross-compiled with MinGW-w64 from
# Debian's own source packages, with Debian's patches applied as the distribution builds them.
#
#   tools/windows-sdk.sh [x86_64|i686]      # x86_64 when no target is given
#
# The sources come through a private sources list (deb-src) and a private apt state, so the
# system's apt configuration is left as it is. The result goes into the user's cache folder, one
# folder per target and versions:
#   ${XDG_CACHE_HOME:-~/.cache}/tyre-calculators/windows-sdk/<target>-qt<version>-jpeg<version>
# and <target>-current points at it, which is where the toolchain files look. A folder that is
# complete is reused; one left incomplete (an interrupted build) is built again from scratch.
# Qt's build tools (moc, rcc, uic) are the host's: the target's Qt is the host's version.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-x86_64}
case "$target" in
    x86_64 | i686) ;;
    *) echo "usage: $0 [x86_64|i686]" >&2; exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)  # the host's Qt: its tools build ours
jpeg_version=$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev)
base=${XDG_CACHE_HOME:-$HOME/.cache}/tyre-calculators/windows-sdk
name="$target-qt${host_qt//[:+~]/_}-jpeg${jpeg_version//[:+~]/_}"
prefix=$base/$name
if [ -f "$prefix/.complete" ]; then
    ln -sfn "$name" "$base/$target-current"
    echo "windows-sdk: $prefix is complete"
    exit 0
fi
rm -rf "$prefix"
work=$base/work-$target
rm -rf "$work"
mkdir -p "$work" "$prefix"
log=$work/build.log
echo "windows-sdk: building into $prefix (log: $log)"
fail() {
    echo "windows-sdk: $1 failed; the end of $log:" >&2
    tail -n 60 "$log" >&2
    exit 1
}
start=$SECONDS

# --- The sources, through a private apt state that knows only Debian's source archive. ---
apt_dir=$base/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" \
    "$apt_dir/preferences.d"
cat >"$apt_dir/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::Etc::PreferencesParts=$apt_dir/preferences.d"
    -o "Dir::State=$apt_dir"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::State::status=/var/lib/dpkg/status"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
)
apt-get "${apt_options[@]}" update >>"$log" 2>&1 || fail "apt-get update (private source list)"
(
    cd "$work"
    apt-get "${apt_options[@]}" source "qt6-base=$host_qt" "libjpeg-turbo=$jpeg_version"
) >>"$log" 2>&1 || fail "apt-get source"
qt_src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
jpeg_src=$(find "$work" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
[ -n "$qt_src" ] && [ -n "$jpeg_src" ] || fail "unpacking the sources"

toolchain=$root/cmake/toolchains/$target-w64-mingw32.cmake
# The toolchain file would look for this very SDK; while it is built there is none to find.
export TYRE_WINDOWS_SDK_BUILD=1

# --- libjpeg: the classic API only, no SIMD (no assembler needed), static. ---
cmake -S "$jpeg_src" -B "$work/jpeg-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
    >>"$log" 2>&1 || fail "configuring libjpeg"
cmake --build "$work/jpeg-build" -j "$jobs" --target install >>"$log" 2>&1 ||
    fail "building libjpeg"
echo "windows-sdk: libjpeg done after $((SECONDS - start)) s"

# --- Qt base: only what the programs and their tests use. ---
# Off: modules nobody here links (OpenGL, D-Bus, SQL, network, printing, concurrent, XML), ICU
# (Windows has its own locale data), Vulkan, the image formats the programs do not read (their
# JPEGs go through libjpeg), and tablet input (Debian's source leaves out the wintab header it
# needs). `dynamicgl` goes with OpenGL: the `windows` plugin uses it only together with OpenGL.
# The third-party libraries Qt needs are its bundled copies, so the result depends on nothing
# outside this folder.
qt_features=(
    opengl dynamicgl vulkan dbus sql network printsupport concurrent xml icu
    tabletevent gif jpeg zstd
    system_zlib system_pcre2 system_png system_freetype system_harfbuzz system_jpeg
    system_doubleconversion
)
qt_options=()
for feature in "${qt_features[@]}"; do qt_options+=("-DFEATURE_$feature=OFF"); done
cmake -S "$qt_src" -B "$work/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_MANUAL_TESTS=OFF -DQT_GENERATE_SBOM=OFF \
    "${qt_options[@]}" \
    >>"$log" 2>&1 || fail "configuring Qt"
cmake --build "$work/qt-build" -j "$jobs" >>"$log" 2>&1 || fail "building Qt"
cmake --install "$work/qt-build" >>"$log" 2>&1 || fail "installing Qt"

rm -rf "$work"
touch "$prefix/.complete"
ln -sfn "$name" "$base/$target-current"
echo "windows-sdk: $prefix built in $((SECONDS - start)) s"
