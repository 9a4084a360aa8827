#!/usr/bin/env bash
# autoplay_runs.sh MODE BUILD_DIR WORK_DIR: the scripted player's end-to-end runs of the
# game in BUILD_DIR, each failing on a non-zero exit or any "ERROR#" line.
#   play    the full play of the default islands from a new game
#   all     that play; the same play again, its saves (every pause and the end) compared
#           byte for byte; a play that quits on the second island and is started again
#           on the same save folder; a soak on the repeating last island
#           (OV_SOAK_SECONDS of game time, default 900; 3600 for the full hour)
#   window  the first island in a window on a virtual X server, at real speed, with a
#           screenshot of its last frame (skipped without Xvfb)
set -euo pipefail
mode=$1 build=$2 work=$3
game="$build/app/ostrivale"
rm -rf "$work" && mkdir -p "$work"

# run NAME ARGS...: one run, its log in WORK/NAME.log; the per-island lines are printed.
run() {
  local name=$1; shift
  local log="$work/$name.log" rc=0
  "$game" --autoplay --seed 1 "$@" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "autoplay $name: exit $rc"; tail -n 60 "$log"; exit 1
  fi
  if grep -q 'ERROR#' "$log"; then
    echo "autoplay $name: error lines"; grep 'ERROR#' "$log" | head -n 20; exit 1
  fi
  echo "autoplay $name:"; grep '^island ' "$log" | sed 's/^/  /' || true
}

case "$mode" in
  play)
    run play --headless --save-dir "$work/play"
    ;;
  all)
    run play --headless --save-dir "$work/play" --autoplay-keep-saves "$work/play-saves"
    run again --headless --save-dir "$work/again" --autoplay-keep-saves "$work/again-saves"
    if ! diff -r "$work/play-saves" "$work/again-saves" >/dev/null; then
      echo "autoplay again: the saves differ from the first play's"; diff -rq "$work/play-saves" "$work/again-saves" | head; exit 1
    fi
    echo "  $(ls "$work/play-saves" | wc -l) saves byte for byte the same"
    run quit --headless --save-dir "$work/resume" --autoplay-quit-on-island 2
    run resume --headless --save-dir "$work/resume"
    if grep -q '^island 1:' "$work/resume.log" || ! grep -q '^island 3:' "$work/resume.log"; then
      echo "autoplay resume: it did not go on from the second island to the end"; exit 1
    fi
    run soak --headless --save-dir "$work/soak" --autoplay-soak "${OV_SOAK_SECONDS:-900}"
    grep 'resident' "$work/soak.log" | sed 's/^.*autoplay: /  /'
    ;;
  window)
    if ! command -v Xvfb >/dev/null; then echo "autoplay window: skipped, no Xvfb"; exit 0; fi
    # Xvfb names its display on the descriptor it is given.
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=$(head -n 1 "$work/display")
    [ -n "$display" ] || { echo "autoplay window: Xvfb named no display"; exit 1; }
    DISPLAY=":$display" SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 \
      run window --save-dir "$work/window" --autoplay-quit-on-island 2 --screenshot "$work/autoplay_window.png"
    [ -s "$work/autoplay_window.png" ] || { echo "autoplay window: no screenshot"; exit 1; }
    echo "  screenshot: $work/autoplay_window.png"
    ;;
  *)
    echo "autoplay_runs.sh: unknown mode $mode"; exit 2
    ;;
esac
