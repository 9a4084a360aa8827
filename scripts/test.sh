#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${OV_BUILD_DIR:-$root/build/release}
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$build"
SDL_VIDEODRIVER=offscreen ctest --output-on-failure -j "$(nproc)"
