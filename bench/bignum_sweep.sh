#!/bin/sh
# The big-number size sweep, Mathivo beside GMP: sh bench/bignum_sweep.sh [BUILD] [options of
# bignum_sweep.py]. Builds the shared benchmark's GMP program (from its own folder, ANCHORS,
# default /work/shared/bench) and the repeating GMP program into BUILD/bench-anchors, both with
# -Wl,-z,now as mathivo-bench-cli is linked: every symbol bound at start-up, outside the timed
# window, for all three.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
[ $# -gt 0 ] && shift
anchors=${ANCHORS:-/work/shared/bench}
out=$build/bench-anchors
mkdir -p "$out"
cmake --build "$build" --target mathivo-bench-cli -j3 >/dev/null
${CC:-gcc} -O2 -Wl,-z,now -o "$out/gmp_anchor" "$anchors/anchors/gmp_anchor.c" -lgmp
${CC:-gcc} -O2 -Wl,-z,now -o "$out/gmp_repeat" "$here/gmp_repeat.c" -lgmp
# The program's runs read and write no one's settings.
HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d) QT_QPA_PLATFORM=offscreen
export HOME XDG_CONFIG_HOME QT_QPA_PLATFORM
exec python3 "$here/bignum_sweep.py" --app "$build/bin/mathivo-bench-cli" \
    --gmp "$out/gmp_anchor" --gmp-repeat "$out/gmp_repeat" "$@"
