#!/usr/bin/env bash
# Times the game's first start as a player meets it after installing: a new player with an empty
# home (no save, no cache), from the process's start to its first drawn frame, and then the starts
# after it in the same home. Run as root, it first drops the system's page cache, so that the
# program, its libraries and its fonts are read from the disk as after a reboot.
#
#     tools/first-start.sh [PROGRAM] [STARTS]     (build/brindlemark and 3 by default)
#
# Give it an installed copy (`cmake --install build --prefix DIR`, then DIR/bin/brindlemark) to time
# what a player runs. It draws offscreen, in software, as the bench does.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/brindlemark}")
starts=${2:-3}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
mkdir -p "$XDG_CACHE_HOME"
export QT_QPA_PLATFORM=offscreen
# Qt says so in the log at every frame it draws: the first such line is the first frame.
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
# How long each start plays before it is closed, in seconds.
playSeconds=3

if [ "$(id -u)" -eq 0 ] && sync && echo 3 >/proc/sys/vm/drop_caches 2>/dev/null; then
  echo "page cache dropped"
else
  echo "page cache kept (dropping it needs root)"
fi
# Notes the time of the first frame's line, and reads on to the end of the log.
firstFrame() {
  local noted=""
  while IFS= read -r line; do
    if [ -z "$noted" ] && [[ "$line" == *rendered* ]]; then date +%s%N >"$1"; noted=1; fi
  done
}
for start in $(seq 1 "$starts"); do
  first=$home/first-$start
  begin=$(date +%s%N)
  "$game" > >(firstFrame "$first") 2>&1 &
  pid=$!
  sleep "$playSeconds"
  kill -TERM "$pid"
  wait "$pid" || true
  sleep 0.2
  [ -f "$first" ] || { echo "start $start drew no frame in ${playSeconds}s"; exit 1; }
  cached=$(find "$XDG_CACHE_HOME" -type f 2>/dev/null | wc -l)
  echo "start $start: first frame $(( ($(<"$first") - begin) / 1000000 )) ms, files in the cache after it: $cached"
done
