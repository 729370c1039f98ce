#!/usr/bin/env bash
# Installs what is missing, builds and starts a program: sizecompare, or the one named first
# (tools/start.sh wheelsize). Other arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
program=sizecompare
case "${1-}" in
  sizecompare | wheelsize)
    program=$1
    shift
    ;;
esac
tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target "$program"
exec "build/default/$program/$program" "$@"
