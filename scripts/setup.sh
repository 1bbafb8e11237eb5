# Shared by scripts/run and scripts/test: installs what is missing on Debian 12 and builds.
# Sourced, not run.

MATHIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What building and running Mathivo needs; the desktop (xdg-utils) opens the help and links;
# qt6-translations-l10n holds Qt's own texts in French (the standard dialogs, a box's menu).
MATHIVO_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev qt6-charts-dev
                  libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n
                  fonts-dejavu-core xdg-utils)
# What only the tests, the differential checks and the benchmarks need.
# pdftotext reads back the solution pages; appstreamcli checks the installed metadata; Qt's
# private headers switch accessibility on for the tests of what a screen reader hears;
# dpkg-shlibdeps (dpkg-dev) finds the libraries the Debian package depends on, and lintian
# checks that package.
MATHIVO_TEST_PACKAGES=(libgtest-dev libgmp-dev libbenchmark-dev poppler-utils appstream
                       qt6-base-private-dev dpkg-dev lintian)

# mathivo_install [PACKAGE...]: the packages above and these, quietly; one line says what was
# installed, and the package manager's own words are shown only when it fails.
mathivo_install() {
    local missing=() p
    for p in "${MATHIVO_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local log
    log=$(mktemp)
    if "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$log" 2>&1 &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
            --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
        echo "Paquets installés : ${missing[*]}"
        rm -f "$log"
    else
        echo "L'installation de ${missing[*]} a échoué :" >&2
        tail -n 20 "$log" >&2
        rm -f "$log"
        return 1
    fi
}

# mathivo_build DIR BUILD_TYPE [CMAKE OPTIONS...]; with MATHIVO_QUIET=1 the compiler's
# progress goes to DIR/build.log and only a failure shows it; MATHIVO_TARGETS (names separated
# by blanks) builds only those targets, everything otherwise.
mathivo_build() {
    local dir=$1 type=$2
    shift 2
    local targets=()
    if [ -n "${MATHIVO_TARGETS:-}" ]; then
        local t
        for t in $MATHIVO_TARGETS; do targets+=(--target "$t"); done
    fi
    if [ "${MATHIVO_QUIET:-0}" = 1 ]; then
        mkdir -p "$dir"
        if ! { cmake -S "$MATHIVO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" &&
            cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"; } >"$dir/build.log" 2>&1; then
            tail -n 30 "$dir/build.log" >&2
            echo "La compilation a échoué (journal complet : $dir/build.log)." >&2
            return 1
        fi
        return 0
    fi
    cmake -S "$MATHIVO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
