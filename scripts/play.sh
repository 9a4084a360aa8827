#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it: in a window where there is a
# display, otherwise off-screen for a short while, writing a screenshot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
# A build of its own without tests or benchmarks: a broken test must not keep anyone from
# playing, and the test build's cache must keep its tests.
build=${OV_PLAY_BUILD_DIR:-$root/build/play}
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOV_BUILD_TESTS=OFF -DOV_BUILD_BENCH=OFF
game="$build/app/ostrivale"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
shot="$root/build/screenshot.png"
rm -f "$shot"   # an older screenshot must not pass for this run's
echo "No display found: running off-screen for 300 frames."
"$game" --offscreen --frames 300 --screenshot "$shot" "$@"
if [ ! -s "$shot" ]; then
  echo "The game ran but wrote no screenshot to $shot." >&2
  exit 1
fi
echo "Screenshot written to $shot"
