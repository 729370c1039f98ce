#!/usr/bin/env bash
# Renders the themed icons of both programs from their SVG sources into dist/icons/hicolor/, at
# every size the menus ask for. Needs rsvg-convert (Debian package librsvg2-bin); the results are
# committed, the build never runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A sources=(
  [ru.tyrecalc.SizeCompare]=src/sizecompare/window/assets/mainicon.svg
  [ru.tyrecalc.WheelSize]=src/wheelsize/assets/mainicon.svg
)
for size in 16 24 32 48 64 128 256; do
  out="dist/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$out"
  for id in "${!sources[@]}"; do
    rsvg-convert --width "$size" --height "$size" --output "$out/$id.png" "${sources[$id]}"
  done
done
