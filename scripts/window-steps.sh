# Steps of a talp session in a real window that wait for the program instead of for a time; sourced
# by the window sessions.  With TALP_SNAPSHOT_DIR set the program writes the file "warten" there at
# each wait for input with nothing left to do: "WAITS KEYS BUTTONS MOUSEX MOUSEY FRAMES" (the keys
# and left-button presses and releases it took from its windows, the last mouse position in its
# window, the frames it showed).  A step sends its input with xdotool, counts what it sent, and
# settles: it waits until the program took all of it and waits again.  On a loaded machine this
# takes longer, never goes wrong; a program that does not get there within the bound fails the
# session with the state it was in.
#
# Needs: snap (the snapshot folder), wid (the program's window).

keys=0 buttons=0
# Seconds a step may take at most (the program calculating on a machine under full load).
settle_bound=${TALP_WINDOW_STEP_SECONDS:-240}

state() { cat "$snap/warten" 2>/dev/null || echo "0 0 0 -1 -1 0"; }

# settle [X Y]: until the program took every key and button sent so far (and saw the mouse at X Y)
# and then waited twice more for input (its idle ticks ran: hover help, timers).
settle() {
  local want_x=${1:-} want_y=${2:-} first=0 end=$((SECONDS + settle_bound))
  local w k b mx my f
  while [ "$SECONDS" -lt "$end" ]; do
    read -r w k b mx my f <<<"$(state)"
    if [ "$k" -ge "$keys" ] && [ "$b" -ge "$buttons" ] &&
       { [ -z "$want_x" ] || { [ "$mx" = "$want_x" ] && [ "$my" = "$want_y" ]; }; }; then
      [ "$first" -eq 0 ] && first=$w
      [ "$w" -ge $((first + 2)) ] && return 0
    else
      first=0
    fi
    sleep 0.05
  done
  echo "the program did not settle: state '$(state)', sent keys $keys buttons $buttons mouse $want_x $want_y" >&2
  return 1
}

move() {  # move X Y: the mouse to that point of the window
  xdotool mousemove --window "$wid" "$1" "$2"
  settle "$1" "$2"
}
click() {  # the left button where the mouse is
  xdotool click 1
  buttons=$((buttons + 2))
  settle
}
key() {  # key NAME: one key to the window with the focus
  xdotool key "$1"
  keys=$((keys + 1))
  settle
}
type_text() {  # type_text TEXT: typed one character after the other
  xdotool type --delay 100 "$1"
  keys=$((keys + ${#1}))
  settle
}
bar() {  # bar X: onto the bar from below-left of the entry, then a click on it
  move "$(($1 - 20))" 23
  move "$1" 23
  click
}
frame() {  # frame NAME: the frame the program shows now, as WORK/NAME.png
  cp "$snap/window.png" "$work/$1.png"
}
# start_talp [KILL...]: talp ($talp, $component, $work) starts in its window, its output in
# WORK/talp.out and talp.err, $pid its process, which the end of the session kills (with the
# further processes KILL names); then the session waits for its window (start_window).
start_talp() {
  ( cd "$work/EXEC/7Q-TALP" &&
    exec env -u TALP_SCRIPT DATA="$work/DATA" EXEC="$work/EXEC" TEMP="$work/TEMP" \
      TALP_SNAPSHOT_DIR="$snap" TALP_BASICNAME=POS1 "$talp" "$component" ) \
    >"$work/talp.out" 2>"$work/talp.err" &
  pid=$!
  # shellcheck disable=SC2064  # the processes are named now, when the trap is set
  trap "kill $pid $* 2>/dev/null || true" EXIT
  start_window
}
# until the program's window is there and it waits for the first time
start_window() {
  wid=$(timeout "$settle_bound" xdotool search --sync --name '7Q-TALP' | head -n 1)
  [ -n "$wid" ]
  settle
  # Keys go through XTEST to the window with the input focus.
  xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
}
