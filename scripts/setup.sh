#!/usr/bin/env bash
# Installs the Debian 12 packages bungeo-stall builds against, and those its tests check
# the installed game and its Debian package with (the validators, lintian, dpkg-dev and
# file for the package's dependencies, Xvfb to start it in a window), only those that are
# missing.
# Uses sudo when not run as root. Safe to run again.
#   --ci   also what CI adds: clang with its sanitizer and libFuzzer runtimes
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libfontconfig-dev libpng-dev
  fonts-nanum fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev
  help2man
  desktop-file-utils appstream lintian dpkg-dev file xvfb xauth
)
if [ "${1:-}" = "--ci" ]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is already installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
