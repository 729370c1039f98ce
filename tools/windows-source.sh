#!/usr/bin/env bash
# The complete corresponding source of the Windows release, beside it in FOLDER:
#   tyre-calculators-VERSION-source.tar.gz   the project at the commit of the release (as
#       `git archive` gives it, and its commit id in SOURCE-COMMIT.txt) and, in
#       windows-sdk-source/, the Debian source packages that the SDK's Qt and libjpeg-turbo were
#       built from (tools/windows-sdk.sh kept them; our changes to Qt are cmake/windows-sdk/patches/), from
#       which tools/windows-sdk.sh builds the SDK again without fetching anything;
#   and its SHA-256 sum in FILE.sha256.
# The same commit and SDK give the same bytes: the files are ordered by name, owned by root, dated
# at the commit (SOURCE_DATE_EPOCH), gzip keeps no name or time.
#
#   tools/windows-source.sh FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
version=$(sed -nE 's/^project\(TyreCalculators VERSION ([0-9.]+) .*/\1/p' "$root/CMakeLists.txt")
name=tyre-calculators-$version-source
sdk=$(cmake -DTARGET=x86_64 -P "$root/cmake/toolchains/windows-sdk-folder.cmake")
if [ -z "$sdk" ]; then
  echo "windows-source: no complete SDK with its source packages (tools/windows-sdk.sh builds it)" >&2
  exit 1
fi
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
if [ -f "$root/SOURCE-COMMIT.txt" ]; then
  # A tree unpacked from this very archive, where a release is rebuilt: the same files again
  # (its builds left out), dated as the archive dates them.
  commit=$(cat "$root/SOURCE-COMMIT.txt")
  export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(stat -c %Y "$root/SOURCE-COMMIT.txt")}
  mkdir "$stage/$name"
  tar -C "$root" --exclude=./build --exclude=./windows-sdk-source -cf - . | tar -x -C "$stage/$name"
elif git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  commit=$(git -C "$root" rev-parse HEAD)
  if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "windows-source: warning: changes that are not committed are not in the archive" >&2
  fi
  export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
  git -C "$root" archive --format=tar --prefix="$name/" "$commit" | tar -x -C "$stage"
  echo "$commit" >"$stage/$name/SOURCE-COMMIT.txt"
else
  echo "windows-source: $root is neither a git clone nor an unpacked source archive" >&2
  exit 1
fi
mkdir "$stage/$name/windows-sdk-source"
find "$sdk/source" -maxdepth 1 -type f -exec cp {} "$stage/$name/windows-sdk-source/" \;
mkdir -p "$out"
tar -C "$stage" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
  --mode=u=rwX,go=rX --mtime="@$SOURCE_DATE_EPOCH" -cf - "$name" | gzip -n -9 >"$out/$name.tar.gz"
(cd "$out" && sha256sum "$name.tar.gz" >"$name.tar.gz.sha256")
echo "windows-source: $out/$name.tar.gz ($(du -h "$out/$name.tar.gz" | cut -f1), commit $commit)"
