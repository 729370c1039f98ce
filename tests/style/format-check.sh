#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format writes it by the root
# .clang-format, naming each such file; `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/../.."
files=()
while IFS= read -r -d '' file; do
  files+=("$file")
done < <(find src tests bench fuzz tools \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not as clang-format writes them (clang-format -i mends them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
