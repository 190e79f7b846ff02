#!/usr/bin/env bash
# Starts the real executable, given as the argument, against another server: on a content folder without its item
# table, on one without the hall's sprite sheet, and then on a system without the text font. Each must end at once,
# naming what is missing on its error output, without --verbose.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$1")/content" "$folder/content"
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s/no-fonts</dir></fontconfig>\n' "$folder" >"$folder/fonts.conf"

refuses() {  # CONTENT NAMED [VARIABLE=VALUE...]
  local content=$1 named=$2 status=0
  shift 2
  env "$@" ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 "$program" --content-dir "$content" \
    --data-dir "$folder/data" --login-host http://127.0.0.1:9 >"$folder/output" 2>"$folder/errors" || status=$?
  cat "$folder/errors"
  [[ $status -ne 0 && $status -ne 124 ]]
  grep -qF "$named" "$folder/errors"
}

program=$1
cp -r "$folder/content" "$folder/damaged"
rm "$folder/damaged/tables/Item.json"
refuses "$folder/damaged" "table Item in $folder/damaged/tables/Item.json"
cp -r "$folder/content" "$folder/hallless"
rm "$folder/hallless/sprites/hall.xml"
refuses "$folder/hallless" "no file in $folder/hallless/sprites holds the atlas Hall"
refuses "$folder/content" 'The font "WenQuanYi Micro Hei" is not installed' FONTCONFIG_FILE="$folder/fonts.conf"
