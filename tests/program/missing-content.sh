#!/usr/bin/env bash
# The program with one of its content archives gone, on an X display, as after a partial installation: it asks for the
# disc, asks again after "No, don't quit", and ends with status 1 once the child says yes. Usage: missing-content.sh
# PROGRAM
set -euo pipefail

readonly installed=$(cd "$(dirname "$1")/.." && pwd)
readonly copy=$(mktemp -d)
export QT_QPA_PLATFORM=xcb
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$copy"' EXIT

# The same installation without "General.gvx". The program looks for its archives beside its configuration, and a
# link would be followed back into the real one, so the configuration files are copies.
mkdir -p "$copy/bin" "$copy/share/Crayonia"
cp "$1" "$copy/bin/"
ln -s "$installed/lib" "$copy/lib"
for item in "$installed"/share/Crayonia/*; do
    case $(basename "$item") in
        General.gvx) ;;
        *.cfg | *.ini | *.INI) cp "$item" "$copy/share/Crayonia/" ;;
        *) ln -s "$item" "$copy/share/Crayonia/" ;;
    esac
done

"$copy/bin/$(basename "$1")" &
readonly program=$!
last_alert=
# Each question is a window of its own, which takes the focus.
await_alert() {
    local deadline=$((SECONDS + 40)) window
    until window=$(xdotool getwindowfocus 2>/dev/null) && [[ $window != "$last_alert" ]] &&
        xdotool search --onlyvisible --name Crayonia 2>/dev/null | grep -qx "$window"; do
        kill -0 $program 2>/dev/null || { echo "The program ended instead of asking: $1" >&2; exit 1; }
        ((SECONDS < deadline)) || { echo "Gave up waiting for: $1" >&2; exit 1; }
    done
    last_alert=$window
}

await_alert "the disc"
xdotool key Escape
await_alert "whether to stop"
xdotool key Escape
await_alert "the disc, again"
xdotool key Escape
await_alert "whether to stop, again"
xdotool key Return
status=0
wait $program || status=$?
[[ $status == 1 ]] || { echo "The program ended with status $status" >&2; exit 1; }
