# Shared by scripts/run and scripts/test: installs what is missing on Debian 12 and builds.
# Sourced, not run.

MATHIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MATHIVO_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins
                  libgtest-dev fonts-dejavu-core libgmp-dev libbenchmark-dev)

mathivo_install() {
    local missing=() p
    for p in "${MATHIVO_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installation de : ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
}

# mathivo_build DIR BUILD_TYPE [CMAKE OPTIONS...]
mathivo_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S "$MATHIVO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
