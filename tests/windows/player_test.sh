#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows editor used as a player would, under Wine on an X server (run through
# tests/ui/run_on_x_server.sh): the window appears maximised with the red warning; a
# User.ini is loaded through the first toolbar button and the file dialog (Qt's own under
# Wine, which gives the keyboard back when it closes), the keys work right after it, one bot
# is renamed and accepted, and the roster is saved through the second button. Only that
# bot's name changes in the file.
# Usage: player_test.sh BIN_FOLDER   (the folder with zandor.exe and zandor-roster.exe)
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$(cd "$here/../fixtures" && pwd)
export WINEPREFIX=${ZANDOR_WINEPREFIX:-$(dirname "$bin")/wineprefix} WINEDEBUG=-all
scratch=$(mktemp -d)
# The editor keeps its settings in the prefix's user folder, which the window tests under Wine
# share: what this session changes there (the library shown, a folder added) is put back.
settings=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/Zandor/Zandor.ini
[[ -f $settings ]] && cp "$settings" "$scratch/settings.ini"
editor=
cleanup() {
  [[ -n $editor ]] && kill "$editor" 2>/dev/null
  if [[ -f $scratch/settings.ini ]]; then cp "$scratch/settings.ini" "$settings"; else rm -f "$settings"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  import -window root "$scratch/screen.png" 2>/dev/null && cp "$scratch/screen.png" "$bin/../player_test_failure.png"
  exit 1
}
wait_for() {  # wait_for SECONDS COMMAND...: until the command succeeds
  local limit=$(($(date +%s) + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    (($(date +%s) < limit)) || return 1
    sleep 0.2
  done
}
dialog_is_active() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null) && [[ -n $active && $active != "$window" ]]
}
no_dialog_is_active() { ! dialog_is_active; }
title_is() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }
click() { xdotool mousemove --window "$window" "$1" "$2" click --repeat "${3:-1}" 1; }

# The game's User.ini with Windows line ends.
mkdir -p "$scratch/System"
sed 's/$/\r/' "$fixtures/User.ini" >"$scratch/System/User.ini"
cp "$scratch/System/User.ini" "$scratch/before.ini"
windows_path="Z:${scratch//\//\\}\\System\\User.ini"

started=$(date +%s%N)
/usr/lib/wine/wine64 "$bin/zandor.exe" >"$scratch/editor.log" 2>&1 </dev/null &
editor=$!
wait_for 60 xdotool search --onlyvisible --name '^No file — Zandor$' || fail "no window"
window=$(xdotool search --onlyvisible --name '^No file — Zandor$' | head -n 1)
echo "window shown after $((($(date +%s%N) - started) / 1000000)) ms"
wait_for 10 bash -c "xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED_VERT" ||
  fail "not maximised: $(xprop -id "$window" _NET_WM_STATE)"
sleep 1
# The warning beside the buttons is drawn in red (darkened to stand out on the light palette).
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$scratch/screen.png"
red=$(convert "$scratch/screen.png" -crop "600x40+$((X + 150))+$((Y + 20))" +repage \
  -format '%c' histogram:info:- |
  awk -F'[(,)]' '$2 > 150 && $3 < 60 && $4 < 60 { split($1, count, ":"); sum += count[1] }
                 END { print sum + 0 }')
((red > 500)) || fail "no red warning ($red red pixels)"

# Load through the first button and the system's file dialog.
click 20 40
wait_for 20 dialog_is_active || fail "no open dialog"
xdotool type --delay 10 "$windows_path"
xdotool key Return
wait_for 20 title_is "User.ini — Zandor" || fail "not loaded: $(xdotool getwindowname "$window")"

# After each file dialog the keyboard is back where it was, on the list: an arrow key shows
# the next bot (the panel's top, with the bot's number and name, changes) and Ctrl+S opens
# the save dialog, no click first.
panel_picture() {  # the window as it is now: Wine may have made it anew
  local shown
  shown=$(xdotool search --onlyvisible --name '^User.ini — Zandor$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$shown")"
  import -window root -crop "300x150+$X+$((Y + 30))" +repage png:- | md5sum
}
for _ in 1 2; do
  sleep 1
  before=$(panel_picture)
  xdotool key Down
  sleep 0.5
  [[ $(panel_picture) != "$before" ]] || fail "the arrow key does nothing after a file dialog"
  xdotool key Up
  sleep 0.3
  xdotool key ctrl+s
  wait_for 20 dialog_is_active || fail "Ctrl+S does nothing after a file dialog"
  sleep 0.5
  xdotool key Escape
done

# Rename the shown bot (slot 0), accept, save through the second button.
sleep 1
click 167 118 3
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "Wineborn"
sleep 0.3
click 68 320
wait_for 10 title_is "*User.ini — Zandor" || fail "not accepted"
# The save dialog offers the file the roster came from: Enter saves there.
click 52 40
wait_for 20 dialog_is_active || fail "no save dialog"
sleep 0.5
xdotool key Return
wait_for 20 title_is "User.ini — Zandor" || fail "not saved"

changes=$(diff "$scratch/before.ini" "$scratch/System/User.ini" || true)
# The save keeps the Windows line ends and changes the one line.
expected=$'1c1\n< BotNames[0]=Archon\r\n---\n> BotNames[0]=Wineborn\r'
changed_line=$(grep -n '^BotNames\[0\]=' "$scratch/before.ini" | cut -d: -f1)
expected=${expected//1c1/${changed_line}c${changed_line}}
[[ $changes == "$expected" ]] || fail "the file changed otherwise: $(echo "$changes" | cat -A)"
echo "saved: only BotNames[0] changed"

# Library → Folders → Add folder…: the folder dialog is Qt's own too and gives the keyboard
# back, after Escape as after choosing a folder: Ctrl+S opens the save dialog, no click first.
mkdir -p "$scratch/Library"
cp "$scratch/System/User.ini" "$scratch/Library/bots.kbo"
library_folder="Z:${scratch//\//\\}\\Library"
window=$(xdotool search --onlyvisible --name '^User.ini — Zandor$' | head -n 1)
xdotool key ctrl+f  # the library shown, the keyboard in its filter
sleep 1
for answer in Escape "$library_folder"; do
  xdotool key shift+Tab  # from the filter back to the library's Folders button, just before it
  sleep 0.3
  xdotool key space
  sleep 0.5
  xdotool key Down Return  # Add folder…
  wait_for 20 dialog_is_active || fail "no folder dialog"
  sleep 0.5
  if [[ $answer == Escape ]]; then
    xdotool key Escape
  else
    xdotool type --delay 10 "$answer"
    xdotool key Return
  fi
  wait_for 10 no_dialog_is_active || fail "the folder dialog left the keyboard with another window"
  sleep 1
  xdotool key ctrl+s
  wait_for 20 dialog_is_active || fail "Ctrl+S does nothing after the folder dialog ($answer)"
  sleep 0.5
  xdotool key Escape
  wait_for 10 no_dialog_is_active || fail "the save dialog left the keyboard with another window"
  sleep 0.5
  xdotool key ctrl+f
  sleep 0.5
done
echo "the keyboard works after the folder dialog"

# Quit with the keyboard, in the window as it is now (Wine may have made it anew).
window=$(xdotool search --onlyvisible --name '^User.ini — Zandor$' | head -n 1)
click 600 600
xdotool key ctrl+q
wait_for 20 bash -c "! kill -0 $editor" || fail "did not quit"
editor=
