#!/usr/bin/env bash
# Starts the real executable, given as the argument, against another server: on a content folder without its item
# table, on one without the hall's sprite sheet, and on a system without the text font; and then with the server
# inside it, on a damaged database, on an empty data folder, as an unset variable gives, on a data folder whose value
# is missing, and without a home folder or with a relative one. Each must end at once, naming what is missing, damaged
# or empty on its error output, without --verbose.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$1")/content" "$folder/content"
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s/no-fonts</dir></fontconfig>\n' "$folder" >"$folder/fonts.conf"

refuses() {  # CONTENT NAMED [VARIABLE=VALUE...]
  local content=$1 named=$2 status=0
  shift 2
  env "$@" ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 "$program" --content-dir "$content" \
    --data-dir "$folder/data" "${login[@]}" >"$folder/output" 2>"$folder/errors" || status=$?
  cat "$folder/errors"
  [[ $status -ne 0 && $status -ne 124 ]]
  grep -qF "$named" "$folder/errors"
}

program=$1
login=(--login-host http://127.0.0.1:9)
cp -r "$folder/content" "$folder/damaged"
rm "$folder/damaged/tables/Item.json"
refuses "$folder/damaged" "table Item in $folder/damaged/tables/Item.json"
cp -r "$folder/content" "$folder/hallless"
rm "$folder/hallless/sprites/hall.xml"
refuses "$folder/hallless" "no file in $folder/hallless/sprites holds the atlas Hall"
refuses "$folder/content" 'The font "WenQuanYi Micro Hei" is not installed' FONTCONFIG_FILE="$folder/fonts.conf"
login=()
mkdir -p "$folder/data/server"
python3 - "$folder/data/server/accounts.sqlite" <<'END'
import sqlite3, sys
database = sqlite3.connect(sys.argv[1])
database.execute("CREATE TABLE roles (userid INTEGER PRIMARY KEY, account BLOB)")
database.executemany("INSERT INTO roles VALUES (?, ?)", [(userid, b"r" * 300) for userid in range(40)])
database.commit()
database.close()
# 400 bytes of the table's first page, from its list of cells on.
with open(sys.argv[1], "r+b") as file:
    file.seek(4096 + 8)
    file.write(b"x" * 400)
END
refuses "$folder/content" "$folder/data/server/accounts.sqlite is damaged: "

# Nothing may be made in the folder that the game was started from: not for a data folder left empty on the command
# line or in a settings file, nor for one whose value is missing, nor without a home folder.
starts_nowhere() {  # NAMED COMMAND...
  local named=$1 status=0
  shift
  (cd "$folder/elsewhere" && env ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 "$@") \
    >"$folder/output" 2>"$folder/errors" || status=$?
  cat "$folder/errors"
  [[ $status -ne 0 && $status -ne 124 ]]
  grep -qF -- "$named" "$folder/errors"
  [[ -z $(ls -A "$folder/elsewhere") ]]
}
mkdir "$folder/elsewhere"
for empty in '' '  '; do
  printf 'data-dir = "%s"\n' "$empty" >"$folder/settings.toml"
  starts_nowhere data-dir "$program" --content-dir "$folder/content" "--data-dir=$empty"
  starts_nowhere data-dir "$program" --content-dir "$folder/content" "--settings=$folder/settings.toml"
done
starts_nowhere '--data-dir: must not be empty' "$program" --content-dir "$folder/content" --data-dir= --verbose
starts_nowhere '--data-dir: the value is missing' "$program" --content-dir "$folder/content" --data-dir --verbose
# As a user whom the system does not list, in a folder that it may write.
unlisted=54321
if [[ $(id -u) -eq 0 ]] && ! getent passwd $unlisted >/dev/null; then
  chmod 711 "$folder"
  chmod 777 "$folder/elsewhere"
  # A relative HOME would be taken from the folder that the game was started from.
  for home in '-u HOME' 'HOME=' 'HOME=.'; do
    # shellcheck disable=SC2086 # `-u HOME` is two words.
    starts_nowhere 'HOME is unset, empty or relative, and the system lists none for this user; give --settings and' \
      setpriv --reuid $unlisted --regid $unlisted --clear-groups env $home "$program" --content-dir "$folder/content"
  done
fi
