#!/usr/bin/env bash
# Starts the real executable, given as the argument, with its standard error closed, and waits for the server inside it
# to take its data folder: no file that the client or the server opened may have taken descriptor 2, where the log
# goes; it must be /dev/null.
set -euo pipefail
folder=$(mktemp -d)
# The desktop's libraries leak a little.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$1" --data-dir "$folder/data" \
  >"$folder/output" 2>&- &
game=$!
trap 'kill $game 2>/dev/null; wait; cat "$folder/output"; rm -rf "$folder"' EXIT

until [[ -e $folder/data/server/lock ]]; do
  kill -0 $game
  sleep 0.1
done
error=$(readlink "/proc/$game/fd/2")
echo "descriptor 2: $error"
[[ $error == /dev/null ]]
