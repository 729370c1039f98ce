#!/usr/bin/env bash
# Builds the Debian package (without its checks: tools/test.sh has run them), lists its contents,
# unpacks it and starts each installed program, then runs lintian. Everything happens under
# build/package/: the package is built from a copy of the tree there, since dpkg-buildpackage
# writes its results beside the source folder.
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

echo "== the installed programs start"
root="$out/root"
dpkg -x "$deb" "$root"
failed=0
for program in sizecompare wheelsize; do
  binary="$root/usr/bin/$program"
  if ldd "$binary" | grep 'not found'; then
    echo "$program: a library is missing"
    failed=1
  fi
  # A program that loads runs until it is stopped: timeout's status 124.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 3 "$binary" 2>"$out/$program.stderr" || status=$?
  cat "$out/$program.stderr"
  if [ "$status" -ne 124 ]; then
    echo "$program: ended with status $status before the timeout"
    failed=1
  fi
  if grep -Ei 'error|fail|cannot|could not|not found|abort' "$out/$program.stderr"; then
    echo "$program: reported a failure while starting"
    failed=1
  fi
done
[ "$failed" -eq 0 ]

echo "== lintian"
lintian --fail-on error --display-info "$out/${name}_${version}_$(dpkg --print-architecture).changes"
echo "package built and checked in $((SECONDS - start)) s"
