# redraw_bytes_per_key and full_redraw_bytes: the terminal's bytes for Zelvan's own
# 200x50 screen with a maximized directory window.
set -euo pipefail
exec "$ZELVAN_BUILD/bench/zelvan_screen_bench" --dir "$1"
