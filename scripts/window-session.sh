#!/usr/bin/env bash
# One session of talp in a real window, run inside an X server (xvfb-run): starts the program on
# a component without a script, waits for its window, chooses "Ende" with the mouse, sends keys,
# and takes a screenshot of the window while the finish dialog is open.
#
#   window-session.sh TALP WORK COMPONENT
#
# WORK holds EXEC/7Q-TALP, DATA and TEMP; the screenshot goes to WORK/shot.xwd, the program's own
# snapshot of the frame it showed then to WORK/shown.png.
set -euo pipefail
talp=$1 work=$2 component=$3
mkdir -p "$work/snap"
( cd "$work/EXEC/7Q-TALP" &&
  exec env -u TALP_SCRIPT DATA="$work/DATA" EXEC="$work/EXEC" TEMP="$work/TEMP" \
    TALP_SNAPSHOT_DIR="$work/snap" TALP_BASICNAME=POS1 "$talp" "$component" ) \
  >"$work/talp.out" 2>"$work/talp.err" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 20 xdotool search --sync --name '7Q-TALP' | head -n 1)
sleep 0.5
# Onto the bar (the sheet opens the menu on entry), then a click on "Ende".
xdotool mousemove --window "$wid" 900 23
sleep 0.3
xdotool mousemove --window "$wid" 998 23
sleep 0.5
xdotool click 1
sleep 0.5
# Keys go through the same queue; the finish dialog ignores them.
xdotool key --window "$wid" a Tab
sleep 1.5
xwd -silent -id "$wid" -out "$work/shot.xwd"
cp "$work/snap/window.png" "$work/shown.png"
kill -0 $pid   # the program still runs
