#!/usr/bin/env bash
# Starts the real executable, given as the argument, and waits for its login screen.
set -euo pipefail
folder=$(mktemp -d)
# The desktop's libraries leak a little.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$1" --verbose --data-dir "$folder" >"$folder/output" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null; wait; cat "$folder/output"; rm -rf "$folder"' EXIT

until grep -q '加载完毕 LoginPanel' "$folder/output"; do
  kill -0 $game
  sleep 0.2
done
kill $game
wait $game
trap - EXIT
rm -rf "$folder"
