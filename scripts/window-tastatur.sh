#!/usr/bin/env bash
# A session of talp in a real window, run inside an X server (xvfb-run), on the bars and the
# keyboard: the mouse rests on "Fundamentplatte" of the left bar and goes in one move to the
# printer of the right bar (WORK/jump.png), then to the content (WORK/content.png) and in one move
# back onto the printer (WORK/again.png); then the bar opens the settings sheet, Tab walks it
# (WORK/tab.png) and Enter confirms it (WORK/confirmed.png).  Each step waits until the program
# took its input and waits again (scripts/window-steps.sh):
#
#   window-tastatur.sh TALP WORK COMPONENT
set -euo pipefail
talp=$1 work=$2 component=$3
snap=$work/snap
rm -rf "$snap"
mkdir -p "$snap"
. "$(dirname "$0")/window-steps.sh"
start_talp
move 40 23
move 64 23                    # "Fundamentplatte"
move 875 23                   # the printer, in one move
frame jump
move 500 300
frame content
move 875 23                   # back onto the printer, in one move from the content
frame again
move 500 300
bar 22                        # "Berechnungsoptionen": the settings sheet
frame settings
key Tab
key Tab
frame tab
key Return
frame confirmed
kill -0 $pid                  # the program still runs
