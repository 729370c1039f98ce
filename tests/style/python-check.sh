#!/usr/bin/env bash
# Fails when a Python file of the project does not pass flake8 (.flake8) or is not as black writes
# it (pyproject.toml), naming each such file; `black FILE` mends the layout.
set -euo pipefail
cd "$(dirname "$0")/../.."
files=()
while IFS= read -r -d '' file; do
  files+=("$file")
done < <(find tools tests -type f -name '*.py' -print0 | sort -z)
flake8 "${files[@]}"
echo "flake8: ${#files[@]} files clean"
if ! black --check --quiet "${files[@]}"; then
  echo "not as black writes them (black FILE mends one):" >&2
  black --check "${files[@]}" 2>&1 | grep '^would reformat' >&2 || true
  exit 1
fi
echo "black: ${#files[@]} files formatted"
