#!/usr/bin/env bash
# Fails when a CMake file of the project is not as cmake-format writes it by the root
# .cmake-format.yaml, naming each such file; `cmake-format -i FILE` mends one. The Windows SDK's
# inputs (cmake/windows-sdk/, cmake/toolchains/) are left out: their bytes are its build's key.
set -euo pipefail
cd "$(dirname "$0")/../.."
files=()
while IFS= read -r -d '' file; do
  files+=("$file")
done < <(find . -path ./build -prune -o -path ./cmake/windows-sdk -prune \
  -o -path ./cmake/toolchains -prune -o -path ./.git -prune \
  -o -type f \( -name CMakeLists.txt -o -name '*.cmake' \) -print0 | sort -z)
unformatted=()
for file in "${files[@]}"; do
  cmake-format --check "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not as cmake-format writes them (cmake-format -i mends them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "cmake-format: ${#files[@]} files formatted"
