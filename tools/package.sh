#!/usr/bin/env bash
# Builds the Debian package (without its checks: tools/test.sh has run them), lists its contents,
# checks the hardening of its programs (hardening-check), runs its installed-package tests
# (debian/tests, through autopkgtest), then lintian. Everything happens under build/package/: the
# package is built from a copy of the tree there, since dpkg-buildpackage writes its results beside
# the source folder.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
version=$(dpkg-parsechangelog -S Version)
name=$(dpkg-parsechangelog -S Source)
out=build/package
rm -rf "$out"
mkdir -p "$out/$name-$version"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$out/$name-$version"
(
  cd "$out/$name-$version"
  DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -b -Pnocheck
)
deb="$out/${name}_${version}_$(dpkg --print-architecture).deb"
echo "== contents of $deb"
dpkg -c "$deb"

echo "== hardening of the packaged programs"
# The programs as the package holds them, built with Debian's full hardening (debian/rules):
# position-independent, stack protector, fortified libc calls, read-only relocations bound at
# start. Debian 12's build flags have no control-flow protection (-fcf-protection) to ask for.
rm -rf "$out/unpacked"
dpkg-deb -x "$deb" "$out/unpacked"
hardening-check --nocfprotection "$out/unpacked/usr/bin/sizecompare" "$out/unpacked/usr/bin/wheelsize"

echo "== the package's own tests (debian/tests) on this machine"
# autopkgtest's null testbed is this machine itself: it installs the package and the tests'
# dependencies here, then runs the tests against the installed programs. The package is removed
# again afterwards unless it was installed before.
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
installed_before=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
status=0
"${sudo_cmd[@]}" autopkgtest --output-dir="$out/autopkgtest" "$deb" "./$out/$name-$version/" \
  -- null || status=$?
if [[ $installed_before != "install ok installed" ]]; then
  "${sudo_cmd[@]}" dpkg --purge "$name" >/dev/null
fi
[ "$status" -eq 0 ]

echo "== lintian"
lintian --fail-on error --display-info "$out/${name}_${version}_$(dpkg --print-architecture).changes"
echo "package built and checked in $((SECONDS - start)) s"
