#!/usr/bin/env bash
# Stops the real executable, given as the argument, with SIGTERM and with SIGINT, sent again every few milliseconds
# until it has ended: once as soon as the server inside it has taken its data folder, while it is still starting, and
# once on the login screen, with the client's question to the keyring still waiting in a thread that was started while
# the client ran. Each stop must be a quit that ends with status 0 and takes the server's lock away.
set -euo pipefail
game=$1
folder=$(mktemp -d)
client= bus= started=0
Keyring() { cat "$folder"/*/keyring.pid 2>/dev/null || true; }
trap 'kill $client $bus $(Keyring) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

# FOLDER: a session bus that starts the keyring's service on demand, a service that never takes its name, so that a
# question to the keyring waits for a minute.
StartBus() {
  mkdir -p "$1/services"
  printf '#!/bin/sh\necho $$ >"%s/keyring.pid"\nexec sleep 60\n' "$1" >"$1/keyring"
  chmod +x "$1/keyring"
  printf '[D-BUS Service]\nName=org.freedesktop.secrets\nExec=%s/keyring\n' "$1" \
    >"$1/services/org.freedesktop.secrets.service"
  cat >"$1/bus.conf" <<EOF
<busconfig>
  <listen>unix:path=$1/bus</listen>
  <servicedir>$1/services</servicedir>
  <limit name="service_start_timeout">60000</limit>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
EOF
  dbus-daemon --config-file="$1/bus.conf" --nofork >"$1/bus.log" 2>&1 &
  bus=$!
  local deadline=$((SECONDS + 30))
  until [[ -S $1/bus ]]; do
    ((SECONDS < deadline)) && kill -0 $bus 2>/dev/null || {
      echo "the session bus did not start: $(cat "$1/bus.log")"
      exit 1
    }
    sleep 0.01
  done
}

# ROW SECONDS: sleeps while the client that ROW started runs; fails once it has ended, or half a minute after its start.
Waiting() {
  kill -0 "$client" 2>/dev/null || {
    echo "the client ended before the signal: $(cat "$1/client.log")"
    exit 1
  }
  ((SECONDS < started + 30)) || {
    echo "the client took too long to start: $(cat "$1/client.log")"
    exit 1
  }
  sleep "$2"
}

# SIGNAL WHEN [IGNORED]: from WHEN on ("start" or "login"), sends SIGNAL until the client has ended. The client is
# started with the signal IGNORED given ignored, which it must keep ignoring.
Stop() {
  local row=$folder/$1-$2${3:+-$3}
  mkdir "$row"
  StartBus "$row"
  # With the signals at their default actions, as a terminal leaves them; a shell leaves SIGINT ignored in `&`.
  env --default-signal=INT,TERM ${3:+--ignore-signal=$3} DBUS_SESSION_BUS_ADDRESS="unix:path=$row/bus" \
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$game" --verbose --data-dir "$row/data" \
    >"$row/client.log" 2>&1 &
  client=$! started=$SECONDS
  until [[ -e $row/data/server/lock ]]; do Waiting "$row" 0.001; done
  # The keyring's service has been asked for: the client's question waits on it.
  if [[ $2 == login ]]; then until [[ -e $row/keyring.pid ]]; do Waiting "$row" 0.01; done; fi
  if [[ -n ${3:-} ]]; then
    # A stop takes a moment: one that the signal started has ended by the last of these.
    for _ in {1..40}; do kill -"$3" "$client" 2>/dev/null && sleep 0.05; done
    kill -0 "$client" 2>/dev/null || {
      echo "SIG$3, which it was started with ignored, ended it: $(cat "$row/client.log")"
      return 1
    }
  fi
  local deadline=$((SECONDS + 20))
  while kill -"$1" "$client" 2>/dev/null; do
    ((SECONDS < deadline)) || kill -KILL "$client"
    sleep 0.002
  done
  local status=0
  wait "$client" || status=$?
  kill "$bus" $(cat "$row/keyring.pid" 2>/dev/null) 2>/dev/null || true
  wait "$bus" || true
  local left=
  [[ -e $row/data/server/lock ]] && left=", and left its lock"
  echo "SIG$1, $([[ $2 == start ]] && echo "as the server starts" || echo "on the login screen")${3:+, SIG$3 ignored}:" \
    "status $status$left"
  [[ $status == 0 && -z $left ]] || {
    cat "$row/client.log"
    return 1
  }
}

failed=0
for signal in TERM INT; do
  for when in start login; do Stop $signal $when || failed=1; done
done
Stop TERM login INT || failed=1
exit $failed
