#!/usr/bin/env bash
# Installs what is missing, builds and starts sizecompare.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target sizecompare
exec build/default/sizecompare/sizecompare "$@"
