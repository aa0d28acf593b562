#!/usr/bin/env bash
# A first afternoon with the real program, by mouse and keyboard on an 800 x 600 X display. Each step waits for what
# a child would wait to see. Usage: main-road.sh PROGRAM
set -euo pipefail

readonly program=$1 picture="$HOME/Documents/Crayonia/Mia/My Pictures/Sun.crn"
readonly white=FFFFFF tray=3D3570 key=FFF6E3
export QT_QPA_PLATFORM=xcb
trap 'kill -KILL $(jobs -p) 2>/dev/null || true' EXIT

pixel() { import -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info: | cut -c1-6; }
canvas() { import -window root -crop 600x452+112+48 -depth 8 rgb:- | cksum; }
shows() { [[ $(pixel "$1" "$2") == "$3" ]]; }
shows_picture() { [[ $(canvas) == "$1" ]]; }
has_window() { xdotool search --onlyvisible --name "$1" >/dev/null; }
# Keys go where the focus is, and a window can show before it takes it.
has_focus() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == *"$1"* ]]; }
not() { ! "$@"; }
click() { xdotool mousemove "$1" "$2" click 1; }

await() {
    local deadline=$((SECONDS + 40))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Gave up waiting for: $*" >&2; exit 1; }
    done
}

log_in() {
    "$program" &
    xdotool mousemove 400 560
    await shows 90 300 $tray
    xdotool type "$1"
    xdotool key Return
    await shows 400 300 $white
    await shows 10 553 $tray
}

quit() {
    xdotool key ctrl+q
    wait $!
}

log_in Mia
blank=$(canvas)
orange=$(pixel 42 392)
click 42 392
await shows 30 488 "$orange"
# The whole stroke arrives at once, as on a busy computer, and must keep its corner.
kill -STOP $!
xdotool mousemove 200 150 mousedown 1 mousemove 400 150 mousemove 450 300 mouseup 1 mousemove 400 553
kill -CONT $!
await shows 425 225 "$orange"
await shows 465 285 $white
painted=$(canvas)

click 758 450
await shows_picture "$blank"
click 758 450
await shows_picture "$painted"

click 228 20
await has_window Save
await has_focus Save
xdotool mousemove 400 300 type Sun
xdotool key Return
await test -s "$picture"
await not has_window Save
quit

log_in ""
await shows_picture "$blank"
click 400 0
await shows 400 2 $tray
click 132 12
# The File menu is taller than this screen, so it opens beside its title; this is its margin by "Save".
await shows 168 160 $key
xdotool key Down Down Down Right Return
await shows_picture "$painted"
quit
