#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (launch to a visible window) and peak memory of the editor next to a bare Qt
# main window, alternating the two, as on a new user's machine (settings and data folders of
# their own, emptied first): with no file, with a User.ini named on the command line, with
# 100 bot files in the library's folder (the library hidden, as at first, and shown, as the
# player left it); and the editor's quit (Ctrl+Q to the end of the process), also while the
# shown library's 3,000 files are being read.
# Runs on Xvfb with openbox (tests/ui/run_on_x_server.sh) when there is no display.
# Usage: scripts/startup_bench.sh [ROUNDS]
# ZANDOR_BUILD=DIR measures the editor of another build folder (default: build); its bare
# window is the one of build/.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
editor_build=${ZANDOR_BUILD:-build}
scripts/setup.sh xvfb xdotool time openbox x11-utils >/dev/null
cmake --build build --target bare_window visible_window zandor --parallel "$(nproc)" >/dev/null
if [[ $editor_build != build ]]; then
  cmake --build "$editor_build" --target zandor --parallel "$(nproc)" >/dev/null
fi

# As on a player's desktop: an X server with a window manager (openbox), which maximises the
# windows and changes what both programs map and draw; the test suite's own helper starts them.
if [[ -z "${DISPLAY:-}" ]]; then
  exec tests/ui/run_on_x_server.sh "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
user_ini_folder="$scratch/Game/System"
mkdir -p "$user_ini_folder"
cp tests/fixtures/User.ini "$user_ini_folder/User.ini"

# A bot file of 32 bots with every entry written, as the library holds them.
write_bot_files() {
  local folder=$1 count=$2
  mkdir -p "$folder"
  python3 - "$folder" "$count" <<'EOF'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
names = ["Viper", "Talon", "Raven", "Nova", "Frost", "Havoc", "Onyx"]
for file in range(count):
    lines = ["[Botpack.ChallengeBotInfo]"]
    for slot in range(32):
        s = f"[{slot}]="
        lines += [f"BotNames{s}{names[(file + slot) % 7]}{file * 32 + slot}",
                  f"BotFaces{s}CommandoSkins.Blake", f"BotTeams{s}255",
                  f"BotClasses{s}BotPack.TMale1Bot", f"BotSkins{s}CommandoSkins.cmdo",
                  f"VoiceType{s}BotPack.VoiceMaleOne", f"BotSkills{s}0.500000",
                  f"BotAccuracy{s}0.200000", f"CombatStyle{s}0.500000", f"Alertness{s}0.300000",
                  f"Camping{s}0.100000", f"StrafingAbility{s}0.700000",
                  f"FavoriteWeapon{s}Botpack.ShockRifle", f"BotJumpy{s}1"]
    with open(os.path.join(folder, f"bots{file}.kbo"), "w", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")
EOF
}

# The user's folders of one launch: settings, cache and data (with the library's folder, as
# src/files/system/user_data_folder_posix.cpp and DefaultLibraryFolder find it), empty unless a
# library of that many files is asked for.
declare -A library_of
library_of[0]="$scratch/no-library"
library_of[100]="$scratch/library-100"
library_of[3000]="$scratch/library-3000"
mkdir -p "${library_of[0]}"
write_bot_files "${library_of[100]}/Zandor/Bots" 100
write_bot_files "${library_of[3000]}/Zandor/Bots" 3000

# Prints "milliseconds-to-visible peak-kilobytes milliseconds-to-quit" for one launch; a
# program that quits with Ctrl+Q is ended that way (after `settle` seconds) and timed, the
# other is terminated (0). `shown` 1: the editor's settings say the library was left shown.
measure() {
  local program=$1 title=$2 files=$3 shown=$4 quit_keys=$5 settle=$6 log
  shift 6
  log=$(mktemp)
  rm -rf "$scratch/config" "$scratch/cache"
  mkdir -p "$scratch/config/Zandor" "$scratch/cache"
  if ((shown)); then
    printf '[General]\nlibraryShown=true\n' >"$scratch/config/Zandor/Zandor.ini"
  fi
  local start=$(date +%s%N)
  XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
    XDG_DATA_HOME="${library_of[$files]}" \
    /usr/bin/time -f %M -o "$log" "$program" "$@" >/dev/null 2>&1 &
  local timer=$!
  # The window counts as shown once the X server has it viewable: build/bench/visible_window
  # asks every millisecond over one connection of its own, alike for every program.
  local visible window
  if ! read -r visible window < <(build/bench/visible_window "$title" "$timer"); then
    echo "startup_bench.sh: $program ended before a window \"$title\" showed" >&2
    exit 1
  fi
  sleep "$settle"  # 0.3 s: the peak includes the first paint and what follows it
  local quit_ms=0
  if [[ -n $quit_keys ]]; then
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    local asked=$(date +%s%N)
    xdotool key --clearmodifiers "$quit_keys"
    wait "$timer" 2>/dev/null || true
    quit_ms=$(( ($(date +%s%N) - asked) / 1000000 ))
  else
    pkill -TERM -P "$timer" || true
    wait "$timer" 2>/dev/null || true
  fi
  echo "$(( (visible - start) / 1000000 )) $(tail -n 1 "$log") $quit_ms"
  rm -f "$log"
}

sorted() { printf '%s\n' "$@" | sort -n; }
median() { sorted "$@" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
spread() { echo "$(median "$@") ($(sorted "$@" | head -n 1)–$(sorted "$@" | tail -n 1))"; }
ratio() { awk "BEGIN {printf \"%.2f\", $1/$2}"; }

editor=$editor_build/src/zandor
echo "rounds: $rounds (each alternating the editor, $editor, with the bare window)"
echo "figures: median (min–max); load before: $(uptime | sed 's/.*load average/load average/')"
# Each case: its name, the library's files, whether it was left shown, the window's title, the
# editor's arguments.
run_case() {
  local name=$1 files=$2 shown=$3 title=$4
  shift 4
  local -a em=() bm=() ek=() bk=() eq=()
  local ms kb quit
  for ((i = 0; i < rounds; i++)); do
    read -r ms kb _ < <(measure build/bench/bare_window Bare "$files" 0 "" 0.3)
    bm+=("$ms"); bk+=("$kb")
    read -r ms kb quit < <(measure "$editor" "$title" "$files" "$shown" ctrl+q 0.3 "$@")
    em+=("$ms"); ek+=("$kb"); eq+=("$quit")
  done
  local e b
  e=$(median "${em[@]}"); b=$(median "${bm[@]}")
  echo "$name"
  echo "  start-up to visible window: editor $(spread "${em[@]}") ms, bare $(spread "${bm[@]}") ms, ratio $(ratio "$e" "$b")"
  e=$(median "${ek[@]}"); b=$(median "${bk[@]}")
  echo "  peak memory:                editor $(spread "${ek[@]}") KiB, bare $(spread "${bk[@]}") KiB, ratio $(ratio "$e" "$b")"
  echo "  quit, Ctrl+Q to the end:    $(spread "${eq[@]}") ms"
}
run_case "no file" 0 0 "No file — Zandor"
run_case "User.ini on the command line" 0 0 "User.ini — Zandor" "$user_ini_folder/User.ini"
run_case "100 bot files in the library's folder, the library hidden" 100 0 "No file — Zandor"
run_case "100 bot files in the library's folder, the library shown" 100 1 "No file — Zandor"

# Quit 50 ms after the window shows with the library shown, while its 3,000 files (96,000
# bots, about half a second's read) are being read.
declare -a qm=()
for ((i = 0; i < rounds; i++)); do
  read -r _ _ quit < <(measure "$editor" "No file — Zandor" 3000 1 ctrl+q 0.05)
  qm+=("$quit")
done
echo "quit while a shown library of 3,000 files is being read: $(spread "${qm[@]}") ms"
echo "load after: $(uptime | sed 's/.*load average/load average/')"
