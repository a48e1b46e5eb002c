#!/usr/bin/env bash
# One real window at a tournament table with three bots, under a private X server: a
# fresh service with its table server on free ports; the pictures land in build/shots/.
#   tools/tour-shots/take-shots.sh [table]
set -euo pipefail
cd "$(dirname "$0")/../.."
table=${1:-3}
mkdir -p build/shots
data=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build/xdg-runtime}
tourport=$(python3 -c 'import socket
for base in range(27000, 60000, 20):
    try:
        socks = []
        for t in range(1, 11):
            s = socket.socket(); s.bind(("127.0.0.1", base + t)); socks.append(s)
        print(base); break
    except OSError:
        pass')
build/bin/vesrin-service --port 0 --db "sqlite:$data/service.sqlite" --data "$data" --rate-limit 0 \
  --tour-port "$tourport" > "$data/service.out" &
service=$!
trap 'kill $service 2>/dev/null; rm -rf "$data"' EXIT
for i in $(seq 50); do grep -q "listening on" "$data/service.out" && break; sleep 0.1; done
port=$(grep -o 'listening on [0-9.]*:[0-9]*' "$data/service.out" | grep -o '[0-9]*$')
xvfb-run -a -s "-screen 0 1280x800x24" build/tools/vesrin-tour-shots --service "http://127.0.0.1:$port" \
  --bot build/bin/vesrin-bot --out build/shots --table "$table"
ls -1 build/shots/tour-*.png
