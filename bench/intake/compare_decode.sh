#!/bin/sh
# Times korvane-decode --capacity 65536 --stats over the shared APRS-IS
# corpus as a whole process, side by side with the packaged decode_aprs on
# the same file in the same run (best of R runs each), and peak RSS.
#
#   bench/intake/compare_decode.sh BUILD_DIR [RUNS] [CORPUS]
set -eu
build=${1:?usage: compare_decode.sh BUILD_DIR [RUNS] [CORPUS]}
runs=${2:-5}
here=$(cd "$(dirname "$0")/../.." && pwd)
corpus=${3:-$here/../shared/data/aprs/aprs-is-2012.log}
decode=$build/tools/korvane-decode/korvane-decode
[ -r "$corpus" ] || { echo "corpus not found at $corpus" >&2; exit 1; }
[ -x "$decode" ] || { echo "korvane-decode not built in $build" >&2; exit 1; }
peer=$(command -v decode_aprs || true)

best() {  # best wall seconds and its peak RSS of RUNS runs of "$@" < corpus
  b=""; rss=""
  i=0
  while [ $i -lt "$runs" ]; do
    out=$( { /usr/bin/time -f "%e %M" "$@" < "$corpus" > /dev/null; } 2>&1 | tail -1)
    t=${out% *}; m=${out#* }
    if [ -z "$b" ] || awk "BEGIN{exit !($t < $b)}"; then b=$t; rss=$m; fi
    i=$((i + 1))
  done
  echo "$b $rss"
}

set -- $(best "$decode" --capacity 65536 --stats)
k_t=$1; k_m=$2
echo "korvane-decode --capacity 65536 --stats: $k_t s, peak RSS $k_m KB"
if [ -n "$peer" ]; then
  set -- $(best "$peer")
  echo "decode_aprs: $1 s, peak RSS $2 KB"
  awk "BEGIN{printf \"korvane-decode is %.1fx decode_aprs\\n\", $1 / $k_t}"
else
  echo "decode_aprs is not installed: no side-by-side figure"
fi
