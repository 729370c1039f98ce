#!/usr/bin/env bash
# The Debian source packages PACKAGE=VERSION… (.dsc, original and Debian tarballs, not unpacked)
# into FOLDER, emptied first.
#
#   [LOCAL_SOURCES=LOCAL] fetch-sources.sh FOLDER PACKAGE=VERSION…
#
# The source archive of a release carries them in its windows-sdk-source/, which LOCAL then
# names: they come from there, and they must be of the versions asked for (the host's Qt tools
# build the target's Qt).
# Otherwise apt-get fetches them through a private apt state beside FOLDER whose sources are the
# machine's own: every `deb` entry of the system's lists (one-line and deb822 files alike) turned
# into `deb-src`, options such as signed-by kept, so the download goes wherever apt-get on this
# machine goes (a local mirror, a proxy). The system's apt configuration and state are left as
# they are.
set -euo pipefail
local_sources=${LOCAL_SOURCES:-} out=$(realpath -m "$1")
shift
rm -rf "$out"
mkdir -p "$out"
if [ -n "$local_sources" ]; then
  for package in "$@"; do
    dsc=$local_sources/${package%%=*}_${package#*=}.dsc
    dsc=${dsc/_[0-9]:/_} # file names carry no epoch
    [ -f "$dsc" ] || {
      echo "fetch-sources: no $(basename "$dsc") in $local_sources (the host has ${package#*=})" >&2
      exit 1
    }
  done
  cp "$local_sources"/* "$out/"
  exit 0
fi

apt_dir=$(dirname "$out")/apt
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
apt-get "${apt_options[@]}" update
cd "$out"
apt-get "${apt_options[@]}" source --download-only "$@"
