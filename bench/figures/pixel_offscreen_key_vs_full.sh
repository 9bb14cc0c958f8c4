# pixel_offscreen_key_vs_full: on the offscreen pixel display at 1024x768 (where presenting
# costs nothing), the repaint after one caret
# move in a 2,000-file list over a repaint of the whole screen.
set -euo pipefail
exec "$ZELVAN_BUILD/bench/zelvan_pixel_bench" --dir "$1"
