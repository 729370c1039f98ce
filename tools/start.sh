#!/usr/bin/env bash
# Installs what is missing, builds and starts a program: sizecompare, or the one named first
# (tools/start.sh wheelsize). Other arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
program=sizecompare folder=src/sizecompare/window
case "${1-}" in
  sizecompare) shift ;;
  wheelsize)
    program=wheelsize folder=src/wheelsize
    shift
    ;;
esac
tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target "$program"
exec "build/default/$folder/$program" "$@"
