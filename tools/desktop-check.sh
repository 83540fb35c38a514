#!/usr/bin/env bash
# Plays the real game under a virtual display, with a small window manager and a real mouse, on the
# late save: it waits for the fight, taps the battlefield, lets it run untouched, minimises the window, turns the
# battery saver on through the options, resizes the window and closes it through the window manager,
# as a player closes a window (the game must end by itself and cleanly). It prints the processor
# time that the game used and the frames it drew in each phase, and fails when a minimised game
# draws a frame or the battery saver saves too little against the same untouched fight. The saver
# is judged over several rounds, each an untouched fight with the saver off and then on, by the
# median of the rounds' cuts: one round on a busy machine says little, since a game that cannot
# draw its 60 frames a second has little for the saver to cut. The load it ran under is printed.
#
#     tools/desktop-check.sh [PROGRAM]     (build/brindlemark by default)
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/brindlemark}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
# A returning player of the late game, whose fight is the busiest and whose options are in reach:
# the save is written by playtest, beside the program or in the build folder.
playtest=$(dirname "$game")/playtest
[ -x "$playtest" ] || playtest=build/playtest
echo "wait 1" | QT_QPA_PLATFORM=offscreen "$playtest" --save late --data "$XDG_DATA_HOME/Brindlemark/Brindlemark" - \
  >/dev/null 2>&1
# Qt says so in the log at every frame it draws: the frames are counted there.
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
# The window manager places windows by itself, without title bars, so that a touch at the window's
# own pixels lands where the layout puts it.
# Its fonts are the virtual display's own, which has no others.
# Alt+F4 is its close, which asks the window to close as a desktop's close button does.
printf 'RandomPlacement\nNoTitle\n"F4" = m : all : f.delete\n' >"$home/twmrc"
for font in Title Resize Menu Icon IconManager; do echo "${font}Font \"fixed\"" >>"$home/twmrc"; done

# How long each phase is measured, in seconds, and how many rounds of the saver off and on.
phase=12
saverPhase=8
saverRounds=5
# A minimised game may use at most this share of one processor; battery saving must cut at least
# this share of the time that an untouched fight uses.
minimisedLimitPct=2
batterySavingPct=40

xvfb-run -a -s "-screen 0 1000x1500x24" bash -s "$game" "$phase" "$minimisedLimitPct" "$batterySavingPct" \
  "$home" "$saverPhase" "$saverRounds" <<'SCRIPT'
set -euo pipefail
game=$1 phase=$2 minimisedLimit=$3 batterySaving=$4 home=$5 saverPhase=$6 saverRounds=$7
log=$home/log.txt
twm -f "$home/twmrc" >/dev/null 2>&1 & wm=$!
"$game" >"$log" 2>&1 & pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
# The window as a phone held upright, a design pixel of 750 by 1334 to 0.6 of a pixel.
width=450 height=800
xdotool windowsize --sync "$window" "$width" "$height"
sleep 14

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
frames() { grep -ci "frame rendered" "$log" || true; }
# A touch at design pixels of the window, as the layouts give them.
touch() { xdotool mousemove --window "$window" $(( $1 * width / 750 )) $(( $2 * height / 1334 )) click 1; sleep 0.4; }
# Runs a phase: sets `pct`, the share of one processor the game used, `drawn`, its frames, and
# `cpuTicks`, its processor time in clock ticks.
measure() {
  local t0 f0
  t0=$(ticks) f0=$(frames)
  "$@"
  cpuTicks=$(( $(ticks) - t0 ))
  pct=$(( cpuTicks * 100 / $(getconf CLK_TCK) / phase ))
  drawn=$(( $(frames) - f0 ))
}
tapping() { for _ in $(seq 1 $(( phase * 2 ))); do touch 520 600; sleep 0.1; done; }
resting() { sleep "$phase"; }
load() { cut -d' ' -f1 /proc/loadavg; }

# The save was written on playtest's clock, whose wall starts at the first of January 2027: the
# real clock, past it, finds the player away, and the welcome-back popup stands over the fight
# until it is collected. A touch where its COLLECT stands; over the fight it is one more tap.
touch 375 1050
sleep 2
# Collected, the popup makes way for the special offer, which opens by itself at most three times a
# day: a touch where its close button stands, and over the fight one more tap.
touch 696 365
sleep 1

measure tapping; tapping_pct=$pct
measure resting; shown_pct=$pct shown_frames=$drawn

xdotool windowminimize --sync "$window"
sleep 2
measure resting; minimised_pct=$pct minimised_frames=$drawn
xdotool windowmap --sync "$window"
sleep 2

# The settings button, the battery saver's toggle and the close button of the options.
toggleSaver() {
  touch 684 150
  touch 605 503
  touch 685 195
  sleep 2
}
# Rounds of the untouched fight with the saver off, then on: each round's cut in the processor
# time of the same span, and the frames drawn in each half.
loadBefore=$(load)
phase=$saverPhase
cuts=() rounds=""
for round in $(seq 1 "$saverRounds"); do
  measure resting; offTicks=$cpuTicks offFrames=$drawn
  toggleSaver
  measure resting; onTicks=$cpuTicks onFrames=$drawn saving_pct=$pct saving_frames=$drawn
  toggleSaver
  cut=$(( offTicks > 0 ? (offTicks - onTicks) * 100 / offTicks : 0 ))
  cuts+=("$cut")
  rounds+=" ${cut}%(${offFrames}/${onFrames}f)"
done
loadAfter=$(load)
cut=$(printf '%s\n' "${cuts[@]}" | sort -n | sed -n "$(( (saverRounds + 1) / 2 ))p")
# The saver on once more, for the resize below.
toggleSaver

xdotool windowsize --sync "$window" 600 900
sleep 2
kill -0 "$pid"
# Closed as a player closes a window: the game ends by itself, as its exit question's Leave ends it.
xdotool mousemove --window "$window" 20 20 key alt+F4
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && { echo "the game stayed open when its window was closed"; exit 1; }
wait "$pid"
trap - EXIT
kill "$wm" 2>/dev/null || true

echo "cpu_tapping_pct=$tapping_pct cpu_shown_pct=$shown_pct frames_shown=$shown_frames" \
  "cpu_minimised_pct=$minimised_pct frames_minimised=$minimised_frames" \
  "cpu_battery_saver_pct=$saving_pct frames_battery_saver=$saving_frames battery_saver_cut_pct=$cut" \
  "load=$loadBefore..$loadAfter"
echo "battery saver rounds of ${saverPhase}s off and on, cut (frames off/on):$rounds"
[ "$minimised_frames" -eq 0 ] || { echo "the minimised game drew $minimised_frames frames"; exit 1; }
[ "$minimised_pct" -le "$minimisedLimit" ] || { echo "the minimised game kept working"; exit 1; }
[ "$cut" -ge "$batterySaving" ] || { echo "the battery saver saved less than $batterySaving%"; exit 1; }
SCRIPT
if grep -E '^\[(error|exception|warning)\]' "$home/log.txt"; then
  echo "the game logged problems"; exit 1
fi
echo "the game played, minimised, saved its battery, took a new size and closed cleanly"
