#!/usr/bin/env bash
# Builds the Windows release into build/windows-package/ from the programs of the windows-x86_64
# build (cmake --preset windows-x86_64 && cmake --build --preset windows-x86_64), then tests it
# under Wine (tools/windows-package-check.sh):
#   tyre-calculators-VERSION-win64-setup.exe  installer (NSIS, dist/windows/tyre-calculators.nsi)
#   tyre-calculators-VERSION-win64.zip        portable archive: one folder with both programs,
#                                             LICENSE.txt and README.txt
#   SHA256SUMS                                the SHA-256 sums of both
# VERSION is the one in the top CMakeLists.txt's project(). The build keeps its debug information;
# the release gets stripped copies.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
version=$(sed -n 's/^project([A-Za-z_]* VERSION \([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "windows-package.sh: no project(... VERSION x.y.z) in CMakeLists.txt" >&2; exit 1; }
name=tyre-calculators-$version-win64
programs=(sizecompare wheelsize)
build=build/windows-x86_64
out=build/windows-package
# Each program file as the build wrote it: in its target's folder, or in the build's top folder
# where every program goes there; the newer one if both are present.
declare -A exe
for program in "${programs[@]}"; do
  for file in "$build/$program/$program.exe" "$build/$program.exe"; do
    if [ -f "$file" ] && { [ -z "${exe[$program]:-}" ] || [ "$file" -nt "${exe[$program]}" ]; }; then
      exe[$program]=$file
    fi
  done
  if [ -z "${exe[$program]:-}" ]; then
    echo "windows-package.sh: no $program.exe in $build; build it first:" >&2
    echo "  cmake --preset windows-x86_64 && cmake --build --preset windows-x86_64" >&2
    exit 1
  fi
done

rm -rf "$out"
files=$out/$name  # the archive's folder, and what the installer installs
mkdir -p "$files"
for program in "${programs[@]}"; do
  echo "$program: ${exe[$program]}"
  x86_64-w64-mingw32-strip -o "$files/$program.exe" "${exe[$program]}"
done
# CR LF line ends, which every Notepad shows, and the read-me with a byte-order mark, by which
# Notepad knows it is UTF-8 and not the ANSI code page.
sed 's/$/\r/' LICENSE >"$files/LICENSE.txt"
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' dist/windows/README.txt; } >"$files/README.txt"

# Warnings fail the build (-WX); -V2 shows only them and errors.
makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DFILES="$PWD/$files" \
  -DOUTFILE="$PWD/$out/$name-setup.exe" dist/windows/tyre-calculators.nsi
# -X: no Unix owners and permissions, which Windows has no use for.
(cd "$out" && zip -q -X -9 -r "$name.zip" "$name")
rm -rf "$files"
(cd "$out" && sha256sum "$name-setup.exe" "$name.zip" >SHA256SUMS)
built=$((SECONDS - start))

tools/windows-package-check.sh "$out" "$version"
echo "== $out"
(cd "$out" && ls -l "$name-setup.exe" "$name.zip" SHA256SUMS && cat SHA256SUMS)
echo "built in $built s, checked under Wine in $((SECONDS - start - built)) s"
