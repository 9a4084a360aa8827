#!/usr/bin/env bash
# quit_signals.sh GAME WORKDIR: SIGHUP, SIGTERM and SIGINT each quit a running game as
# closing its window does: it saves, then exits 0.
set -uo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
status=0
for signal in HUP TERM INT; do
  saves="$work/$signal" log="$work/$signal.log"
  "$game" --headless --save-dir "$saves" >"$log" 2>&1 &
  pid=$!
  # Signalled once the game scene stands, so there is progress to save.
  for _ in $(seq 1200); do
    grep -q '\[info\] loaded' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -s "$signal" "$pid"
  wait "$pid"
  rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "SIG$signal: exit $rc, expected 0"; tail -n 20 "$log"; status=1
  elif [ ! -s "$saves/player_progress_v1" ]; then
    echo "SIG$signal: exit 0 but nothing was saved in $saves"; tail -n 20 "$log"; status=1
  else
    echo "SIG$signal: saved, exit 0"
  fi
done
exit $status
