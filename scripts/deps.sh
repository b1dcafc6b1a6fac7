#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tarameru need, skipping those present.
# Idempotent; needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  qt6-base-dev
  qt6-tools-dev
  qt6-l10n-tools
  libgl-dev
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  nlohmann-json3-dev
  libsqlite3-dev
  libnova-dev
  liberfa-dev
  libcli11-dev
  xvfb
  xauth
  x11-utils
  fonts-dejavu-core
  fonts-arkpandora
  fonts-lohit-deva
  desktop-file-utils
  appstream
  dpkg-dev
  file
  libgeonames0
  tzdata
  time
  clang
  libclang-rt-14-dev
)
# Further packages for one purpose can be named on the command line (e.g. libswe-dev for the tools).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then sudo_cmd=(sudo); else
    echo "error: these Debian packages are missing and this user cannot install them: ${missing[*]}" >&2
    echo "       run this script as root, or install them with apt-get." >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo_cmd[@]}" apt-get update -qq || ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "error: apt-get could not install: ${missing[*]}" >&2
  echo "       check the network connection to the Debian mirrors and the package names, then run again." >&2
  exit 1
fi
