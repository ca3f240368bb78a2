#!/bin/bash
# Measures the real game in a real window, on a display of its own. Usage: window.sh BUILD_FOLDER
set -euo pipefail
. "$(dirname "$0")/budgets.sh"
needs xvfb-run xdotool
[[ ${2-} == on-display ]] || exec xvfb-run -a -s '-screen 0 800x1000x24' "$0" "$1" on-display

scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; wait; rm -rf "$scratch"' EXIT
mkfifo "$scratch/log"

milliseconds() { date +%s%3N; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

start=$(milliseconds)
"$1/skyrend" --data-dir "$scratch/data" --size 540x960 --verbose 2>"$scratch/log" &
game=$!
exec 3<"$scratch/log"
grep -q 'First frame shown' <&3
check "splash on screen after launch, ms" $(($(milliseconds) - start)) '<=' 500

sleep 4 # until the main menu
xdotool search --name '^Skyrend$' windowunmap sleep 1
before=$(processor_ticks)
sleep 5
check "processor use while minimised, %" "$(awk "BEGIN { print ($(processor_ticks) - $before) * 100 / 5 / $(getconf CLK_TCK) }")" '<=' 1
exit $missed
