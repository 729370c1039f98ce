#!/usr/bin/env bash
# Runs shellcheck over every shell script of the project (the tools, the tests' own scripts, the
# package's tests and the CI entry), then checks that each is formatted as shfmt writes it with
# the style of .editorconfig, and fails naming the ones that are not. A script is a file named
# *.sh or one whose first line starts a shell; the libraries that scripts source are read with
# them (-x) and on their own (their `shellcheck shell=` line).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts=()
while IFS= read -r -d '' file; do
  if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*/(env )?(ba)?sh( |$)'; then
    scripts+=("$file")
  fi
done < <(find tools tests cmake debian/tests .ci -type f -print0 | sort -z)
shellcheck -x "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
# No flags: shfmt takes its options from .editorconfig, as an editor does.
if ! unformatted=$(shfmt -l "${scripts[@]}") || [ -n "$unformatted" ]; then
  echo "not formatted as shfmt writes them (shfmt -d FILE shows how, shfmt -w FILE mends it):" >&2
  echo "$unformatted" >&2
  exit 1
fi
echo "shfmt: ${#scripts[@]} scripts formatted"
