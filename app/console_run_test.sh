#!/usr/bin/env bash
# console_run_test.sh GAME DIR: the developer console on the terminal, end to end. Three
# lines piped into a headless run leave their marks in the save written at the end, and
# the console's listing comes out on standard output.
set -euo pipefail
game=$1
dir=$2
rm -rf "$dir"
out=$(printf 'add.coins 12.5\nbooster.magnet\nload.next.island\n' | "$game" --headless --console --frames 600 --save-dir "$dir")
expected='Hey!
You can use the following commands:
  reset.progress (app will be closed)
  add.coins (no description)
  load.next.island (no description)
  booster.backpack (no description)
  booster.shovel (no description)
  booster.gemrush (no description)
  booster.magnet (no description)'
if [ "$out" != "$expected" ]; then
  echo "unexpected console output:"; echo "$out"; exit 1
fi
save="$dir/player_progress_v1"
fail=0
for mark in '"_islandIndex":1,' '"_currencyProgress":{"keys":[1],"values":[{"_value":12.5}]}' \
            '"_dicBoosterTagToLaunchCounter":{"keys":[10],"values":[1]}'; do
  if ! grep -qF -- "$mark" "$save"; then echo "the save lacks $mark"; fail=1; fi
done
exit $fail
