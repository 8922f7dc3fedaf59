#!/usr/bin/env bash
# A session of talp in a real window, run inside an X server (xvfb-run), that works the way a user
# does: the bar's "Hilfe" opens a message box that waits until Enter closes it; the bar's
# "Fundamentplatte" opens the plate sheet, "7x" is typed into its field with the focus, Enter
# refuses it with a message box that the key "o" (its button's letter) closes, and the sheet's
# cancel button closes the sheet.  Then "Berechnung durchführen" calculates, the reinforcement
# choice is confirmed, the list viewer's window is shown (its screenshot goes to liste.xwd) and
# closed with Esc; the bar's "Berechnungsoptionen" opens the settings sheet, and Esc (a key that
# must reach the program's window after the viewer) closes it.  After each step the frame the
# program showed is copied from its snapshot folder:
#
#   window-interact.sh TALP WORK COMPONENT
#
# WORK holds EXEC/7Q-TALP, DATA (with the data files) and TEMP; the frames go to WORK/help.png,
# index.png, plate.png, typed.png, refused.png, back.png, closed.png, viewed.png, settings.png and
# escaped.png.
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
# Keys go through XTEST to the window with the input focus.
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
frame() {
  sleep "$2"
  cp "$work/snap/window.png" "$work/$1.png"
}
bar() {  # onto the bar from below-left of the entry, then a click on it
  xdotool mousemove --window "$wid" "$(($1 - 20))" 23
  sleep 0.3
  xdotool mousemove --window "$wid" "$1" 23
  sleep 0.5
  xdotool click 1
}
bar 917                       # "Hilfe" of the right bar
frame help 2                  # the box still waits
xdotool key Return
frame index 1
bar 64                        # "Fundamentplatte"
frame plate 1.5
xdotool type --delay 150 7x   # shown in the field before Enter
frame typed 1
xdotool key Return            # not a number: refused with a message box
frame refused 1
xdotool key o                 # its button "OK"
frame back 1
xdotool mousemove --window "$wid" 790 618
sleep 0.5
xdotool click 1               # the plate sheet's cancel button
frame closed 1
sheets=$(ls "$work/snap" | grep -c '^sheet-' || true)
bar 273                       # "Berechnung durchführen / Ergebnisse einsehen"
for _ in $(seq 1 120); do     # until the reinforcement choice waits
  [ "$(ls "$work/snap" | grep -c '^sheet-' || true)" -gt "$sheets" ] && break
  sleep 0.5
done
sleep 1
xdotool mousemove --window "$wid" 891 648
sleep 0.5
xdotool click 1               # its confirmation
lid=$(timeout 60 xdotool search --sync --name '^Liste' | head -n 1)
for _ in $(seq 1 60); do       # until the first page is drawn (its title names the page)
  xdotool getwindowname "$lid" | grep -q Seite && break
  sleep 0.5
done
sleep 1
xwd -silent -id "$lid" -out "$work/liste.xwd"
xdotool windowfocus --sync "$lid" 2>/dev/null || true
xdotool key Escape            # closes the viewer
frame viewed 2
bar 23                        # "Berechnungsoptionen"
frame settings 2
xdotool key Escape            # reaches the settings sheet: it closes
frame escaped 1.5
kill -0 $pid                  # the program still runs
