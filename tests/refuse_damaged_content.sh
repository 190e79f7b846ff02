#!/usr/bin/env bash
# Starts the real executable, given as the argument, against another server on a content folder without its item
# table: it must end at once, naming the table on its error output, without --verbose.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$1")/content" "$folder/content"
rm "$folder/content/tables/Item.json"
status=0
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 "$1" --content-dir "$folder/content" \
  --data-dir "$folder/data" --login-host http://127.0.0.1:9 >"$folder/output" 2>"$folder/errors" || status=$?
cat "$folder/errors"
[[ $status -ne 0 && $status -ne 124 ]]
grep -q "table Item in $folder/content/tables/Item.json" "$folder/errors"
