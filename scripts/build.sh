#!/usr/bin/env bash
# Configures and builds bungeo-stall in ./build (Release with debug info).
# Extra arguments go to CMake's configure step. CI=true turns warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
extra=()
if [ "${CI:-}" = "true" ]; then extra+=(-DBS_WERROR=ON); fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${extra[@]}" "$@" >/dev/null
# As many jobs as the cores, fewer when memory is short (scripts/jobs.sh); BUILD_JOBS
# sets the number, on a machine shared with others for instance.
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(bash scripts/jobs.sh)}"
