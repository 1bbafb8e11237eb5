#!/bin/sh
# One run of the C anchors of the shared benchmark and of the tight C floors of bench/ beside
# the windows' own times, and the table of ratios: action, window time, C time, ratio, tight C
# time, ratio; then each window's opening and memory against the minimal program.
#   sh bench/window_ratios.sh BUILD_BIN [REPEATS]
# BUILD_BIN is the folder of mathivo-drive and the benchmark programs; the anchors are found in
# ../shared/bench beside the work tree unless ANCHORS says where.
set -eu
bin=$(cd "${1:?usage: window_ratios.sh BUILD_BIN [REPEATS]}" && pwd)
repeats=${2:-5}
anchors=${ANCHORS:-$(cd "$(dirname "$0")/../../../shared/bench" 2>/dev/null && pwd || echo /work/shared/bench)}
work=${BENCH_WORK:-$(mktemp -d)}
export BENCH_WORK="$work"

(cd "$anchors" && sh run_anchors.sh --impls c --cases dice,primes_sieve --repeats "$repeats" \
    --out "$work/anchors.tsv" > /dev/null)
c_time() { awk -F'\t' -v c="$1" '$1 == c && $2 == "c" { print $3 }' "$work/anchors.tsv"; }
c_dice=$(c_time dice)
c_sieve=$(c_time primes_sieve)
# The tight programs of bench/ (median of their own runs, storage reused).
tight_time() { "$1" 2>&1 >/dev/null | sed -n 's/^elapsed_s=//p'; }
tight_dice=$(tight_time "$bin/mathivo-bench-dice-anchor")
tight_sieve=$(tight_time "$bin/mathivo-bench-sieve-anchor")

"$bin/mathivo-bench-windows" actions "$repeats" > "$work/actions.tsv"
grep '^memory' "$work/actions.tsv"
printf 'action\twindow_s\tC_s\tratio\ttight_C_s\tratio to tight\n'
awk -F'\t' -v dice="$c_dice" -v sieve="$c_sieve" -v tdice="$tight_dice" -v tsieve="$tight_sieve" '
    /^memory/ || /^action/ { next }
    # The paints alone are the floor under both actions: printed without a ratio.
    / painted, nothing clicked/ { printf "%s\t%.4f\t-\t-\t-\t-\n", $1, $2; next }
    { primes = ($1 ~ /^primes/)
      c = primes ? sieve : dice; t = primes ? tsieve : tdice
      printf "%s\t%.4f\t%.4f (%s)\t%.1f\t%.5f\t%.1f\n", $1, $2, c, primes ? "sieve" : "dice",
             $2 / c, t, $2 / t }
' "$work/actions.tsv"

"$bin/mathivo-bench-windows" opening "$bin/mathivo-bench-empty-window" "$repeats"
"$bin/mathivo-bench-windows" memory "$bin/mathivo-drive" "$bin/mathivo-bench-empty-window"
