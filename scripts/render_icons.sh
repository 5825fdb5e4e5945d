#!/usr/bin/env bash
# Renders data/icons/denovka.svg into the PNG sizes that are installed beside it and built into the
# program; run it after changing the drawing and commit the PNGs with it (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" denovka.svg --output "denovka-$size.png"
done
