# windows_1000_vs_100: opening 1,000 directory windows against ten times opening 100.
set -euo pipefail
exec "$ZELVAN_BUILD/bench/zelvan_windows_bench" --dir "$1" --rounds 3
