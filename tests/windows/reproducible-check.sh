#!/usr/bin/env bash
# Checks that the same commit gives the same Windows release. Given the release that this tree
# made (the test windows_release_reproducible passes the one the other release checks test), it
# clones the commit (HEAD) into a folder of another name and depth under build/reproducible/,
# builds the programs and makes the release there (tools/windows-release.sh), and compares every
# file of the two releases byte for byte: the same bytes from another folder at another time, and
# the release checked is the one published. Without a release, or when the tree has changes that
# are not committed (its release is then not the commit's), it builds the commit twice, in two such
# clones one after the other, and compares those. Where a file differs, diffoscope says where
# (inside the archive too). A tree unpacked from the source archive has no commit to clone: there
# the check is skipped (status 77), and the release is checked against the sums published with the
# original.
#
#   tests/windows/reproducible-check.sh [release folder]
#
# The tests are not built in a clone: they do not go into the release. Removes build/reproducible/
# when the releases are the same.
set -euo pipefail
# A clone's release is compiled for real: objects from a compiler cache (tools/test.sh sets one)
# would make it a copy of the release it is compared with.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ -f "$root/SOURCE-COMMIT.txt" ]; then
  echo "reproducible-check: an unpacked source archive: compare the release's *.sha256 with the published sums" >&2
  exit 77
fi
work=$root/build/reproducible
commit=$(git -C "$root" rev-parse HEAD)
published=${1:+$(cd "$1" && pwd)}
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "reproducible-check: changes that are not committed are left out; the commit is built twice" >&2
  published=
fi
rm -rf "$work"
mkdir -p "$work"

release() { # FOLDER: the release of the commit, built in a clone in FOLDER
  local clone=$1 start=$SECONDS
  git clone --quiet --no-hardlinks "$root" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  (
    cd "$clone"
    cmake --preset windows-x86_64 -DBUILD_TESTING=OFF
    cmake --build --preset windows-x86_64
    tools/windows-release.sh build/windows-x86_64 build/windows-package
  ) >"$clone.log" 2>&1 || {
    echo "reproducible-check: the release in $clone failed; the end of $clone.log:" >&2
    tail -n 40 "$clone.log" >&2
    exit 1
  }
  echo "release built in $clone in $((SECONDS - start)) s"
}

if [ -n "$published" ]; then
  one=$published
else
  release "$work/first/tyre-calculators"
  one=$work/first/tyre-calculators/build/windows-package
fi
release "$work/second/elsewhere/tyre-calculators-again"
two=$work/second/elsewhere/tyre-calculators-again/build/windows-package
status=0
files() { (cd "$1" && find . -maxdepth 1 -type f -printf '%f\n' | sort); }
if ! diff <(files "$one") <(files "$two") >"$work/files"; then
  echo "the releases hold different files:" >&2
  cat "$work/files" >&2
  status=1
fi
for file in $(files "$one"); do
  if cmp -s "$one/$file" "$two/$file"; then
    echo "same: $file $(sha256sum <"$one/$file" | cut -c1-16)…"
  else
    status=1
    echo "DIFFERENT: $file"
    diffoscope --text - "$one/$file" "$two/$file" || true
  fi
done
if [ "$status" -eq 0 ]; then
  echo "reproducible-check: the two releases of $commit are the same"
  rm -rf "$work"
else
  echo "reproducible-check: the two releases of $commit differ ($one and $two stay)"
fi
exit "$status"
