#!/usr/bin/env bash
# A session of talp in a real window, run inside an X server (xvfb-run), that works the way a user
# does: the bar's "Hilfe" opens a message box that waits until Enter closes it; the bar's
# "Fundamentplatte" opens the plate sheet, "7x" is typed into its field with the focus, Enter
# refuses it with a message box that the key "o" (its button's letter) closes, and the sheet's
# cancel button closes the sheet.  Then "Berechnung durchführen" calculates, the reinforcement
# choice is confirmed, the list viewer's window is shown (its screenshot goes to liste.xwd) and
# closed with Esc; the bar's "Berechnungsoptionen" opens the settings sheet, and Esc (a key that
# must reach the program's window after the viewer) closes it.  Each step waits until the program
# took its input and waits again (scripts/window-steps.sh), then the frame the program showed is
# copied from its snapshot folder:
#
#   window-interact.sh TALP WORK COMPONENT
#
# WORK holds EXEC/7Q-TALP, DATA (with the data files) and TEMP; the frames go to WORK/help.png,
# index.png, plate.png, typed.png, refused.png, back.png, closed.png, viewed.png, settings.png and
# escaped.png.
set -euo pipefail
talp=$1 work=$2 component=$3
snap=$work/snap
rm -rf "$snap"                # nothing left of a session before
mkdir -p "$snap"
. "$(dirname "$0")/window-steps.sh"
start_talp
bar 917                       # "Hilfe" of the right bar
settle                        # the box still waits: a wait more
frame help
key Return
frame index
bar 64                        # "Fundamentplatte"
frame plate
type_text 7x                  # shown in the field before Enter
frame typed
key Return                    # not a number: refused with a message box
frame refused
key o                         # its button "OK"
frame back
move 790 618
click                         # the plate sheet's cancel button
frame closed
bar 273                       # "Berechnung durchführen / Ergebnisse einsehen": the program
                              # calculates and waits again in the reinforcement choice
move 891 648
# Its confirmation: the list is made and the viewer's window comes; the program waits there, in a
# window of its own, so this step waits for that window.
xdotool click 1
buttons=$((buttons + 2))
lid=$(timeout "$settle_bound" xdotool search --sync --name '^Liste' | head -n 1)
end=$((SECONDS + settle_bound))
until xdotool getwindowname "$lid" | grep -q Seite; do  # its first page is drawn (the title names it)
  [ "$SECONDS" -lt "$end" ] || { echo "the viewer shows no page" >&2; exit 1; }
  sleep 0.1
done
xwd -silent -id "$lid" -out "$work/liste.xwd"
xdotool windowfocus --sync "$lid" 2>/dev/null || true
key Escape                    # closes the viewer; the program waits again
frame viewed
bar 23                        # "Berechnungsoptionen"
frame settings
key Escape                    # reaches the settings sheet: it closes
frame escaped
kill -0 $pid                  # the program still runs
