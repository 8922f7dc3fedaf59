#!/usr/bin/env bash
# A session of talp in a real window under a window manager (openbox when it is installed), run
# inside an X server (xvfb-run), that works the way a user does: the bar's "Fundamentplatte" opens
# the plate sheet, "45" is typed into its field with the focus and Enter takes it and confirms the
# sheet; the bar's "Hilfe" opens its box, Enter closes it; then, with the mouse still resting in
# the bar, one click on "Datenzustand sichern" saves the input file (copied to WORK/saved.INP).
# Then the manager's close button of the window asks "Aktuelle Bearbeitung abbrechen?", and the
# key "j" answers it: the program ends.  Each step waits until the program took its input and
# waits again (scripts/window-steps.sh):
#
#   window-klicks.sh TALP WORK COMPONENT
#
# WORK holds EXEC/7Q-TALP, DATA (with the data files) and TEMP; the frames go to WORK/plate.png,
# confirmed.png, help.png, saved.png and question.png; WORK/exit holds the program's exit code.
set -euo pipefail
talp=$1 work=$2 component=$3
snap=$work/snap
rm -rf "$snap" "$work/exit" "$work/saved.INP"
mkdir -p "$snap"
. "$(dirname "$0")/window-steps.sh"
wm=
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  end=$((SECONDS + 60))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$SECONDS" -lt "$end" ] || { echo "the window manager did not start" >&2; exit 1; }
    sleep 0.1
  done
fi
start_talp $wm
bar 64                        # "Fundamentplatte"
frame plate
type_text 45
key Return                    # takes the value and confirms the sheet, as its ✓ button does
frame confirmed
bar 917                       # "Hilfe": its box waits
frame help
key Return
move 957 23                   # "Datenzustand sichern", the mouse resting in the bar since
click
frame saved
cp "$(dirname "$component")/$(basename "$component").INP" "$work/saved.INP"
# The close button of the window's frame: the rightmost button of the manager's title bar, just
# above the window's top right corner.  Without a manager the session ends here.
if [ -n "$wm" ]; then
  info=$(xwininfo -id "$wid")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  xdotool mousemove "$((x + w - 9))" "$((y - 10))" click 1
  settle
  frame question
  xdotool key j               # "Ja": the program ends without saving (no wait to settle in)
  end=$((SECONDS + settle_bound))
  while kill -0 $pid 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || { echo "the program did not end" >&2; exit 1; }
    sleep 0.1
  done
  rc=0
  wait $pid || rc=$?
  echo "$rc" >"$work/exit"
fi
