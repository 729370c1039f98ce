#!/usr/bin/env bash
# Runs shellcheck over every shell script of the project: the tools, the tests' own scripts, the
# package's tests and the CI entry. A script is a file named *.sh or one whose first line starts a
# shell; the libraries that scripts source are read with them (-x) and on their own (their
# `shellcheck shell=` line).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts=()
while IFS= read -r -d '' file; do
  if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*/(env )?(ba)?sh( |$)'; then
    scripts+=("$file")
  fi
done < <(find tools tests debian/tests .ci -type f -print0 | sort -z)
shellcheck -x "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
