#!/usr/bin/env bash
# A session of talp in a real window, run inside an X server (xvfb-run), on a component with a
# circular footing: the bar's "Fundamentplatte" opens the plate sheet (its frame goes to
# WORK/platte.png), its confirm button takes it as it stands, and "Datenzustand sichern" from the
# bar saves the input file (copied to WORK/saved.INP).  Each step waits until the program took its
# input and waits again (scripts/window-steps.sh):
#
#   window-kreis.sh TALP WORK COMPONENT
#
# WORK holds EXEC/7Q-TALP, DATA and TEMP.
set -euo pipefail
talp=$1 work=$2 component=$3
snap=$work/snap
rm -rf "$snap" "$work/saved.INP"
mkdir -p "$snap"
. "$(dirname "$0")/window-steps.sh"
start_talp
bar 64                        # "Fundamentplatte"
frame platte
move 852 618                  # the plate sheet's confirm button
click
frame bestaetigt
bar 957                       # "Datenzustand sichern"
frame gesichert
cp "$(dirname "$component")/$(basename "$component").INP" "$work/saved.INP"
