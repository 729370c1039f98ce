#!/usr/bin/env bash
# Regenerates the pictures of sizecompare from their SVG sources in src/sizecompare/window/assets/:
# tyre.jpg (334 x 264) and banner.jpg (276 x 35) as baseline JFIF JPEGs, each with an @2x twin of
# twice the size for screens scaled above 100 %, mainicon.png (32 x 32) and mainicon.ico (the same
# picture for the Windows program file).
# Needs qt6-svg-dev besides the build packages; the results are committed, the build never runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
tool_build=build/tools/svg-render
cmake -S tools/svg-render -B "$tool_build" -G Ninja >/dev/null
cmake --build "$tool_build" >/dev/null
render="$tool_build/svg-render"
assets=src/sizecompare/window/assets
for scale in 1 2; do
  suffix=$([ "$scale" = 1 ] || echo "@${scale}x")
  "$render" "$assets/tyre.svg" "$assets/tyre$suffix.jpg" $((334 * scale)) $((264 * scale)) 90
  "$render" "$assets/banner.svg" "$assets/banner$suffix.jpg" $((276 * scale)) $((35 * scale)) 92
done
"$render" "$assets/mainicon.svg" "$assets/mainicon.png" 32 32
# The Windows program file's icon: the same 32 x 32 picture, stored as PNG inside an .ico.
python3 - "$assets/mainicon.png" "$assets/mainicon.ico" <<'PY'
import struct, sys
png = open(sys.argv[1], "rb").read()
width, height = struct.unpack(">II", png[16:24])
header = struct.pack("<HHH", 0, 1, 1)  # reserved, type 1 (icon), one image
entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), 6 + 16)
open(sys.argv[2], "wb").write(header + entry + png)
PY
