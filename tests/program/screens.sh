#!/usr/bin/env bash
# Without log-ins and without the start-up movie, on whatever X screen it is given: the program opens straight onto the
# easel, paint lands where the pointer points, and a picture named on the command line opens there.
# Usage: screens.sh PROGRAM
set -euo pipefail

readonly program=$1 white=FFFFFF
readonly settings="${XDG_CONFIG_HOME:-$HOME/.config}/Crayonia"
export QT_QPA_PLATFORM=xcb
trap 'kill -KILL $(jobs -p) 2>/dev/null || true' EXIT

pixel() { import -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info: | cut -c1-6; }
shows() { [[ $(pixel "$1" "$2") == "$3" ]]; }
has_window() { xdotool search --onlyvisible --name "$1" >/dev/null; }
not() { ! "$@"; }

await() {
    # Long enough for a build under the thread sanitizer on a high-density screen.
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Gave up waiting for: $*" >&2; exit 1; }
    done
}

quit() {
    xdotool key ctrl+q
    wait $!
}

mkdir -p "$settings"
cat >"$settings/preferences.plist" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>Loginless</key>
	<integer>1</integer>
	<key>Skip Startup Movie</key>
	<integer>1</integer>
</dict>
</plist>
EOF

# The middle of every screen lies on the canvas; what is above it is painted by nobody here.
read -r width height < <(xdotool getdisplaygeometry)
readonly x=$((width / 2)) y=$((height / 2)) above=$((height / 2 - 30))
painted_in_the_middle() { shows $x $above $white && not shows $x $y $white; }
# The name that the save dialog offers will do. A key that comes while the dialog takes the focus can be lost, so the
# dialog is asked again until the picture is there; without log-ins it has a folder of its own.
save_as_offered() {
    if has_window Save; then xdotool key Return; fi
    picture=$(find "$HOME/Documents" -name '*.crn')
    [[ -s $picture ]]
}

# A stroke that comes before the easel takes the pointer is lost (a slow build shows the white canvas first), so it is
# drawn again until the paint is there.
stroke_in_the_middle() {
    xdotool mousemove $((x - 40)) $y mousedown 1 mousemove $((x - 10)) $y mousemove $((x + 40)) $y mouseup 1
    sleep 1
    painted_in_the_middle
}

"$program" &
await shows $x $y $white
await stroke_in_the_middle
# The same holds for the key that asks for the save dialog.
save_dialog_shown() {
    has_window Save && return 0
    xdotool key ctrl+s
    sleep 2
    has_window Save
}
await save_dialog_shown
await save_as_offered
await not has_window Save
quit

"$program" "$picture" &
await painted_in_the_middle
quit
