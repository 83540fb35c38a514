#!/usr/bin/env bash
# Plays the real game under a virtual display with a real mouse: it waits for the fight, taps the
# battlefield, hides the window (as a minimised one is hidden), turns the battery saver on through
# the options, resizes the window and closes it. It prints the processor time that the game used in
# each phase and fails when a hidden game keeps drawing or the battery saver saves too little.
#
#     tools/desktop-check.sh [PROGRAM]     (build/brindlemark by default)
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/brindlemark}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"

# How long each phase is measured, in seconds.
phase=12
# A hidden game may use at most this share of one processor; battery saving must cut at least this
# share of the time that a shown game uses.
hiddenLimitPct=2
batterySavingPct=40

xvfb-run -a -s "-screen 0 1000x1500x24" bash -s "$game" "$phase" "$hiddenLimitPct" "$batterySavingPct" \
  "$home/log.txt" <<'SCRIPT'
set -euo pipefail
game=$1 phase=$2 hiddenLimit=$3 batterySaving=$4 log=$5
"$game" >"$log" 2>&1 & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
# The window as a phone held upright, a design pixel of 750 by 1334 to 0.6 of a pixel.
width=450 height=800
xdotool windowsize --sync "$window" "$width" "$height"
xdotool windowmove --sync "$window" 0 0
sleep 14

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
percent() { echo $(( ($2 - $1) * 100 / $(getconf CLK_TCK) / phase )); }
# A touch at design pixels, as the layouts give them.
touch() { xdotool mousemove $(( $1 * width / 750 )) $(( $2 * height / 1334 )) click 1; sleep 0.4; }

start=$(ticks)
for _ in $(seq 1 $(( phase * 2 ))); do touch 520 600; sleep 0.1; done
shown=$(percent "$start" "$(ticks)")

xdotool windowunmap --sync "$window"
sleep 2
start=$(ticks); sleep "$phase"
hidden=$(percent "$start" "$(ticks)")
xdotool windowmap --sync "$window"
sleep 2

# The settings button, the battery saver's toggle and the close button of the options.
touch 684 150
touch 605 503
touch 685 195
start=$(ticks); sleep "$phase"
saving=$(percent "$start" "$(ticks)")

xdotool windowsize --sync "$window" 600 900
sleep 2
kill -0 "$pid"
kill -TERM "$pid"
wait "$pid"
trap - EXIT

echo "cpu_shown_pct=$shown cpu_hidden_pct=$hidden cpu_battery_saver_pct=$saving"
[ "$hidden" -le "$hiddenLimit" ] || { echo "the hidden game kept working"; exit 1; }
[ $(( (shown - saving) * 100 )) -ge $(( batterySaving * shown )) ] ||
  { echo "the battery saver saved less than $batterySaving%"; exit 1; }
SCRIPT
if grep -E '^\[(error|exception|warning)\]' "$home/log.txt"; then
  echo "the game logged problems"; exit 1
fi
echo "the game played, hid, saved its battery, took a new size and closed cleanly"
