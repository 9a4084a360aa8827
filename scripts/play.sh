#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it: in a window where there is a
# display, otherwise off-screen for a short while, writing a screenshot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${OV_BUILD_DIR:-$root/build/release}
OV_BUILD_TESTS=OFF bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
game="$build/app/ostrivale"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
shot="$root/build/screenshot.png"
echo "No display found: running off-screen for 300 frames."
"$game" --offscreen --frames 300 --screenshot "$shot" "$@"
echo "Screenshot written to $shot"
