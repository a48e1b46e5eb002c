#!/usr/bin/env bash
# The main menu with the news and chat sirens and the chat window, for each window size
# given (default 1 5), against a private vesrin-service on a free port with a fresh
# database that holds one news item and four messages in Russian and English. The
# pictures land in build/shots/chat-size<N>-*.png.
#   tools/chat-shots/take-shots.sh [sizes...]
# VESRIN_SHOTS_LANGUAGE=rus (or deu, ...) shows the windows in that language.
set -euo pipefail
cd "$(dirname "$0")/../.."
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1 5)
mkdir -p build/shots
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build/xdg-runtime}
data=$(mktemp -d)
log="$data/service.log"
build/bin/vesrin-service --port 0 --data "$data" --rate-limit 0 >"$log" 2>&1 &
service=$!
trap 'kill "$service" 2>/dev/null; rm -rf "$data"' EXIT
for _ in $(seq 100); do grep -q "listening on" "$log" && break; sleep 0.1; done
port=$(grep -o "listening on.*" "$log" | head -1 | sed 's/.*://')
url="http://127.0.0.1:$port"
build/bin/vesrin-service admin --data "$data" news "Vesrin news: new card backs" >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/vesrin-chat-shots --service "$url" --post
for size in "${sizes[@]}"; do
  folder=$(mktemp -d)
  xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/vesrin-chat-shots --service "$url" --size "$size" \
    --folder "$folder" --out build/shots --language "${VESRIN_SHOTS_LANGUAGE:-eng}"
  rm -rf "$folder"
done
ls -1 build/shots/chat-size*.png
