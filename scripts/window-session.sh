#!/usr/bin/env bash
# One session of talp in a real window, run inside an X server (xvfb-run): starts the program on
# a component without a script, waits for its window, chooses "Ende" with the mouse, sends keys,
# and takes a screenshot of the window while the finish dialog is open.  Each step waits until
# the program took its input and waits again (scripts/window-steps.sh).
#
#   window-session.sh TALP WORK COMPONENT
#
# WORK holds EXEC/7Q-TALP, DATA and TEMP; the screenshot goes to WORK/shot.xwd, the program's own
# snapshot of the frame it showed then to WORK/shown.png.
set -euo pipefail
talp=$1 work=$2 component=$3
snap=$work/snap
rm -rf "$snap"                # nothing left of a session before
mkdir -p "$snap"
. "$(dirname "$0")/window-steps.sh"
start_talp
# Onto the bar (the sheet opens the menu on entry), then a click on "Ende".
move 900 23
move 998 23
click
# Keys sent to the window itself (not through XTEST): the finish dialog ignores them.
xdotool key --window "$wid" a Tab
settle
xwd -silent -id "$wid" -out "$work/shot.xwd"
cp "$snap/window.png" "$work/shown.png"
kill -0 $pid   # the program still runs
