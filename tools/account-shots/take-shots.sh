#!/usr/bin/env bash
# Pictures of the account window (pages 1, 2, 3 and 6) and the statistics window under a
# private X server, against a private vesrin-service on a free loopback port with a fresh
# database. They land in build/shots/account-*.png and build/shots/statistics-*.png.
#   tools/account-shots/take-shots.sh [languages...]      (default: eng jap)
set -euo pipefail
cd "$(dirname "$0")/../.."
languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(eng jap)
mkdir -p build/shots
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build/xdg-runtime}
data=$(mktemp -d)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
build/bin/vesrin-service --listen 127.0.0.1 --port "$port" --data "$data" --rate-limit 0 >"$data/service.log" 2>&1 &
service=$!
trap 'kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
for language in "${languages[@]}"; do
  xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/vesrin-account-shots --service "http://127.0.0.1:$port" \
    --language "$language" --out build/shots
done
