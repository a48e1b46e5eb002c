#!/usr/bin/env bash
# Pictures of the main menu with its online parts (the world statistics panel, the
# account's star and lamp, the store icon) under a private X server, for each window size
# given (default 1 5), against a private vesrin-service on a free loopback port with a
# fresh database: a club member is remembered in the user file above the program folder,
# so the program signs in at its start. They land in build/shots/online-size<N>/.
#   tools/menu-shots/take-online-shots.sh [sizes...]
set -euo pipefail
cd "$(dirname "$0")/../.."
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1 5)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build/xdg-runtime}
data=$(mktemp -d)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
build/bin/vesrin-service --listen 127.0.0.1 --port "$port" --data "$data" --rate-limit 0 >"$data/service.log" 2>&1 &
service=$!
trap 'kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
build/bin/vesrin-service admin --data "$data" store-link "https://store.example.org/apps/vesrin" >/dev/null
# Played games enough for every statistic of the panel to show more than "00".
curl -s -A NqwPioqBfwdmw -o /dev/null -d "gid=42&R1=1500&R2=37&R3=4200&R4=3900&R5=12&R6=7&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0" \
  "http://127.0.0.1:$port/stat"
for size in "${sizes[@]}"; do
  parent=$(mktemp -d)
  mkdir -p "$parent/Vesrin" "build/shots/online-size$size"
  # The members, a few games in the statistics and the remembered account.
  xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/vesrin-account-shots --service "http://127.0.0.1:$port" \
    --language eng --out "$parent/unused" --remember "$parent" >/dev/null
  VESRIN_SERVICE="http://127.0.0.1:$port" xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/vesrin-menu-shots \
    --size "$size" --folder "$parent/Vesrin" --out "build/shots/online-size$size" --language deu
  rm -rf "$parent"
done
ls -1 build/shots/online-size*/*.png
