# Shared by scripts/play, scripts/test and scripts/bench: installs what is missing and configures.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev librsvg2-dev libsdl2-dev libsdl2-mixer-dev
  libicu-dev libssl-dev libzip-dev nlohmann-json3-dev libsimdjson-dev
  fonts-dejavu-core xdg-utils
)

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# BULMACA_JOBS caps the parallel build jobs (default: every core).
jobs() { echo "${BULMACA_JOBS:-$(nproc 2>/dev/null || echo 4)}"; }

# configure BUILD_DIR [cmake args...]
configure() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}
