#!/usr/bin/env bash
# Builds what the Windows programs link against: Qt (Core, Gui, Widgets, Test and the `windows`
# and `offscreen` platform plugins) and libjpeg, static, cross-compiled with MinGW-w64 from
# Debian's own source packages, with Debian's patches applied as the distribution builds them and
# then ours (tools/patches/).
#
#   tools/windows-sdk.sh [x86_64|i686]      # x86_64 when no target is given
#
# The sources come through a private apt state whose deb-src entries are the machine's own deb
# entries, so the system's apt configuration is left as it is. The result goes into the user's
# cache folder (cmake/toolchains/windows-sdk-folder.cmake), one folder per target, versions and
# configuration:
#   ${XDG_CACHE_HOME:-~/.cache}/tyre-calculators/windows-sdk/<target>-qt<version>-jpeg<version>-<hash>
# (<hash> is a short hash of the options, our patches and the toolchain files), and
# <target>-current points at it, which is where the toolchain files look. A folder that is
# complete is reused; one left incomplete (an interrupted build) is built again from scratch. Runs
# for the same target wait for each other.
# The Debian source packages it was built from stay in its source/ folder: the Windows release
# owes them to its users (its source archive holds them) and its notices are read from them. A
# complete folder made before it kept them gets them, without being built again.
# Qt's build tools (moc, rcc, uic) are the host's: the target's Qt is the host's version.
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
jobs=${JOBS:-$(nproc)}
# Built once per configuration and kept in its folder: a compiler cache (tools/test.sh sets one)
# would only fill with Qt's objects.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev) # the host's Qt: its tools build ours
jpeg_version=$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev)

# --- The configuration. ---
# Built for size: the programs link these libraries statically, so every byte here is a byte of
# each program file. The toolchain file gives each function and datum its own section, as it does
# for the programs, so that their link can drop what they never reach instead of whole object
# files; this adds MinSizeRel.
size_options=(-DCMAKE_BUILD_TYPE=MinSizeRel)
# C++ is compiled without asynchronous unwind tables, except where Qt builds with exceptions (Qt
# Core and Qt Test; tools/patches/qt6-base-exceptions-unwind-tables.patch). On 64-bit Windows the
# linker keeps every function's unwind record, and the record its function, so with a record for
# every function the link dropped almost nothing (about 95 KB of 13 MB); without them it drops what
# is never reached. Qt's Gui, Widgets and plugins are built without exceptions, and nothing of ours
# lets an exception through a Qt frame: every handler catches its failures in its own frame. C
# (libjpeg, libpng, FreeType, zlib, PCRE2) keeps its tables: its errors leave by longjmp, which
# unwinds every frame on the way. The one C++ frame such a way can cross, the read callback of Qt's
# PNG reader, only ever reads the programs' own pictures (no control here takes an image from the
# clipboard or a drop). CMake puts these before the toolchain file's flags.
export CFLAGS=""
export CXXFLAGS="-fno-asynchronous-unwind-tables"
# libjpeg: the classic API only, no SIMD (no assembler needed), static.
jpeg_options=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF)
# Qt base: off, what the programs and their tests do not use. From the fourth group on, these are
# things that code every program keeps refers to, by class or by format, and so would link in;
# whatever nothing kept refers to never reaches a program file anyway, so the rest stays as Qt has
# it.
qt_features=(
  # Modules nobody here links, ICU (Windows has its own locale data), Vulkan; `dynamicgl` goes
  # with OpenGL (the `windows` plugin uses it only together with OpenGL); the Direct2D platform
  # plugin (Direct2D itself stays: the `windows` plugin's DirectWrite font engine stands on it).
  opengl dynamicgl vulkan dbus sql network printsupport concurrent xml icu direct2d1_1
  # Tablet input (Debian's source leaves out the wintab header it needs), the image formats the
  # programs do not read (their JPEGs go through libjpeg), zstd (the resources are packed
  # without it: CMakeLists.txt).
  tabletevent gif jpeg zstd
  # Qt's bundled copies of the third-party libraries, so the result depends on nothing outside
  # its folder.
  system_zlib system_pcre2 system_png system_freetype system_harfbuzz system_jpeg
  system_doubleconversion
  # Widgets that the accessibility factory, the style-sheet style, the item editor factory and
  # QWidget's own event code know by class.
  graphicsview calendarwidget datetimeedit mdiarea dial lcdnumber toolbox
  # The rich-text exchange formats the text edits offer on copy, the `windows` plugin's tray
  # icon, the calendars other than the Gregorian one.
  textmarkdownreader textmarkdownwriter textodfwriter systemtrayicon
  jalalicalendar islamiccivilcalendar hijricalendar
  # The dialogs QDialog knows by class, and what the file dialog brings (views, the file system
  # model and completer, the MIME database).
  filedialog colordialog fontdialog inputdialog progressdialog errormessage wizard
  treeview treewidget tableview tablewidget listwidget columnview fscompleter filesystemmodel
  mimetype datawidgetmapper undoview keysequenceedit fontcombobox
  # The main window's parts.
  mainwindow menubar toolbar dockwidget statusbar sizegrip splitter
  # Controls the styles draw by class (not sliders: the scroll bar stands on them, and with it
  # scroll areas, item views, combo boxes and text edits; not the spin box: the speed box is one).
  progressbar commandlinkbutton splashscreen
  # Kinetic scrolling, gestures, "What's This?", animated pictures, the text browser and
  # friends, the raster engine's 64-bit and floating-point pixel formats.
  scroller gestures whatsthis movie textbrowser syntaxhighlighter graphicseffect
  raster_64bit raster_fp
  # HarfBuzz: Cyrillic and Latin need no shaping; without it Qt places each letter at its
  # advance, without kerning (the window tests under Wine check that every text still fits).
  harfbuzz
)
qt_options=()
for feature in "${qt_features[@]}"; do qt_options+=("-DFEATURE_$feature=OFF"); done
# What the programs and their tests need (Fusion for the offscreen tests). Qt turns a feature off
# by itself when one it stands on is off, so the configuration is checked for these before
# anything is built.
qt_needed=(
  lineedit spinbox combobox completer listview textedit tabwidget groupbox radiobutton pushbutton
  label messagebox scrollarea scrollbar menu contextmenu tooltip style_stylesheet style_windows
  style_windowsvista style_fusion accessibility clipboard imageformat_png imageformat_xpm
  cssparser texthtmlparser wheelevent highdpiscaling
)

# Our patches to Qt's source, applied after Debian's: each says what it mends.
qt_patches=("$root"/tools/patches/qt6-base-*.patch)

toolchain=$root/cmake/toolchains/$target-w64-mingw32.cmake
# The files the toolchain file includes (mingw-w64.cmake, and i686's SSE flags), whose flags build
# Qt too.
toolchain_parts=()
# shellcheck disable=SC2016  # the pattern names CMake's variable, not the shell's
while read -r part; do
  toolchain_parts+=("$root/cmake/toolchains/$part")
done < <(sed -n 's|^include(${CMAKE_CURRENT_LIST_DIR}/\(.*\))$|\1|p' "$toolchain")
# One folder per target, versions and configuration: a changed option, patch or toolchain file
# builds anew. The folder that holds them is the toolchain files' (windows-sdk-folder.cmake).
configuration=$({
  printf '%s\n' "${size_options[@]}" "CFLAGS=$CFLAGS" "CXXFLAGS=$CXXFLAGS" "${jpeg_options[@]}" \
    "${qt_options[@]}"
  cat "${qt_patches[@]}" "${toolchain_parts[@]}" "$toolchain"
} | sha256sum | cut -c1-8)
base=$(cmake -P "$root/cmake/toolchains/windows-sdk-folder.cmake")
name="$target-qt${host_qt//[:+~]/_}-jpeg${jpeg_version//[:+~]/_}-$configuration"
prefix=$base/$name
# One build of a target at a time: a second run (tests in another clone on the same machine) waits
# for the first, whose work folder it would otherwise remove, and then finds its folder complete.
mkdir -p "$base"
exec 9>"$base/.lock-$target"
flock 9
sources_only=false
if [ -f "$prefix/.complete" ]; then
  ln -sfn "$name" "$base/$target-current"
  if [ -f "$prefix/source/.complete" ]; then
    echo "windows-sdk: $prefix is complete"
    exit 0
  fi
  sources_only=true
fi
if ! "$sources_only"; then rm -rf "$prefix"; fi
work=$base/work-$target
rm -rf "$work"
mkdir -p "$work" "$prefix"
log=$work/build.log
if "$sources_only"; then
  echo "windows-sdk: $prefix is complete; fetching the source packages it was built from"
else
  echo "windows-sdk: building into $prefix (log: $log)"
fi
fail() {
  echo "windows-sdk: $1 failed; the end of $log:" >&2
  tail -n 60 "$log" >&2
  exit 1
}
start=$SECONDS

# --- The sources. ---
# The source packages as Debian publishes them (.dsc, original and Debian tarballs); they stay in
# the SDK's folder.
source_packages=("qt6-base=$host_qt" "libjpeg-turbo=$jpeg_version")
keep_source_packages() {
  rm -rf "$prefix/source"
  mkdir -p "$prefix/source"
  cp "$work"/*.dsc "$work"/*.tar.* "$prefix/source/"
  touch "$prefix/source/.complete"
}
# The source archive of a release carries them in windows-sdk-source/: then they come from there,
# and they must be of the host's versions (the host's Qt tools build the target's Qt).
local_sources=$root/windows-sdk-source
# fetch_sources [--download-only]: the packages into $work, unpacked unless told.
fetch_sources() {
  if [ -d "$local_sources" ]; then
    local package dsc
    for package in "${source_packages[@]}"; do
      dsc=$local_sources/${package%%=*}_${package#*=}.dsc
      dsc=${dsc/_[0-9]:/_} # file names carry no epoch
      [ -f "$dsc" ] || fail "finding $(basename "$dsc") in $local_sources (host: ${package#*=})"
    done
    cp "$local_sources"/* "$work/"
    if [ "${1:-}" != --download-only ]; then
      (cd "$work" && for dsc in *.dsc; do dpkg-source -x "$dsc"; done) >>"$log" 2>&1 ||
        fail "unpacking the source packages"
    fi
    return
  fi
  apt_sources
  (
    cd "$work"
    apt-get "${apt_options[@]}" source "$@" "${source_packages[@]}"
  ) >>"$log" 2>&1 || fail "apt-get source $*"
}
# Otherwise they come through a private apt state whose sources are the machine's own: every `deb`
# entry of the system's lists (one-line and deb822 files alike) turned into `deb-src`, options such
# as signed-by kept, so the download goes wherever apt-get on this machine goes (a local mirror, a
# proxy). The system's apt state is left as it is.
apt_sources() {
  apt_dir=$base/apt
  rm -rf "$apt_dir/parts"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" \
    "$apt_dir/preferences.d"
  system_sources=$(apt-config shell dir Dir::Etc/d list Dir::Etc::sourcelist \
    parts Dir::Etc::sourceparts/d)
  eval "$system_sources"
  : "${dir:=/etc/apt/}" "${list:=sources.list}" "${parts:=sources.list.d/}"
  case "$list" in /*) ;; *) list=$dir$list ;; esac
  case "$parts" in /*) ;; *) parts=$dir$parts ;; esac
  one_line_to_source() { sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$1"; }
  deb822_to_source() { # a stanza whose Types has `deb` becomes a `deb-src` stanza
    sed -E '/^Types:/I{/[[:space:]]deb([[:space:]]|$)/s/.*/Types: deb-src/}' "$1"
  }
  : >"$apt_dir/sources.list"
  if [ -f "$list" ]; then one_line_to_source "$list" >"$apt_dir/sources.list"; fi
  for file in "$parts"*.list "$parts"*.sources; do
    [ -f "$file" ] || continue
    case "$file" in
      *.list) one_line_to_source "$file" ;;
      *) deb822_to_source "$file" ;;
    esac >"$apt_dir/parts/$(basename "$file")"
  done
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
}
if "$sources_only"; then
  fetch_sources --download-only
  keep_source_packages
  rm -rf "$work"
  echo "windows-sdk: $prefix is complete, with its source packages"
  exit 0
fi
fetch_sources
qt_src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
jpeg_src=$(find "$work" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
if [ -z "$qt_src" ] || [ -z "$jpeg_src" ]; then fail "unpacking the sources"; fi
for qt_patch in "${qt_patches[@]}"; do
  patch -d "$qt_src" -p1 <"$qt_patch" >>"$log" 2>&1 || fail "applying $(basename "$qt_patch")"
done

# The toolchain file would look for this very SDK; while it is built there is none to find.
export TYRE_WINDOWS_SDK_BUILD=1

# --- libjpeg, configured above. ---
cmake -S "$jpeg_src" -B "$work/jpeg-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${size_options[@]}" "${jpeg_options[@]}" \
  >>"$log" 2>&1 || fail "configuring libjpeg"
cmake --build "$work/jpeg-build" -j "$jobs" --target install >>"$log" 2>&1 ||
  fail "building libjpeg"
echo "windows-sdk: libjpeg done after $((SECONDS - start)) s"

# --- Qt base, configured above. ---
cmake -S "$qt_src" -B "$work/qt-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${size_options[@]}" \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>>"$log")/cmake" \
  -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_MANUAL_TESTS=OFF \
  "${qt_options[@]}" \
  >>"$log" 2>&1 || fail "configuring Qt"
for feature in "${qt_needed[@]}"; do
  grep -qsx "#define QT_FEATURE_$feature 1" \
    "$work"/qt-build/src/{corelib,gui,widgets}/*-config*.h ||
    fail "configuring Qt: feature $feature is off"
done
cmake --build "$work/qt-build" -j "$jobs" >>"$log" 2>&1 || fail "building Qt"
cmake --install "$work/qt-build" >>"$log" 2>&1 || fail "installing Qt"

keep_source_packages
rm -rf "$work"
touch "$prefix/.complete"
ln -sfn "$name" "$base/$target-current"
echo "windows-sdk: $prefix built in $((SECONDS - start)) s"
