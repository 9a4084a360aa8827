#!/usr/bin/env bash
# unwritable_save_dir.sh GAME WORKDIR: a save folder that cannot be written is said once
# at start, and the quit whose save fails ends the process with a non-zero exit.
set -uo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
status=0

check() {   # check NAME SAVE_DIR
  local name=$1 saves=$2 log="$work/$1.log"
  "$game" --headless --frames 30 --save-dir "$saves" >"$log" 2>&1
  local rc=$?
  local said
  said=$(grep -c 'ERROR#sl6dir50ro' "$log")
  if [ "$rc" -eq 0 ]; then
    echo "$name: exit 0 though the progress could not be saved"; status=1
  elif [ "$said" -ne 1 ]; then
    echo "$name: the start-up error was said $said times, expected once"; status=1
  elif ! grep -q 'ERROR#sl6dir50ro' <(sed -n '1,/\[info\] loaded/p' "$log"); then
    echo "$name: the start-up error came after the game had loaded"; status=1
  elif ! grep -q 'progress of this run could not be saved' "$log"; then
    echo "$name: the exit does not say why"; status=1
  else
    echo "$name: said at start, exit $rc"
    return
  fi
  tail -n 20 "$log"
}

# A file where the folder should be: no one can write there, root included.
echo "a file" >"$work/taken"
check file-in-the-way "$work/taken/saves"

# A read-only folder binds only a user who is not root.
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$work/read-only"
  chmod 0555 "$work/read-only"
  check read-only "$work/read-only"
  chmod 0755 "$work/read-only"
else
  echo "read-only: skipped, root writes in a read-only folder"
fi
exit $status
