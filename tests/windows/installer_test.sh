#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, in a Wine prefix of its own: a silent install (with the
# PATH option) puts the programs, the Start-menu entry, the .kbo file type, the uninstall
# entry and the program folder on the PATH in place; the installed companion runs, by its
# name alone; an uninstall while Zandor runs changes nothing and says so; a
# silent uninstall removes all of it and nothing else. Runs on an X server (the editor is
# started once).
# Usage: installer_test.sh PACKAGES_FOLDER   (exit 77 when scripts/windows.sh made no installer)
set -euo pipefail

setup=$(ls "$1"/zandor-*-setup.exe 2>/dev/null | head -n 1 || true)
if [[ -z $setup ]]; then
  echo "no installer: scripts/windows.sh makes it"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
export ZANDOR_WINEPREFIX=$(cd "$1" && pwd)/wineprefix-installer
export WINEPREFIX=$ZANDOR_WINEPREFIX WINEDEBUG=-all
rm -rf "$WINEPREFIX"
wine() { "$here/run_in_wine.sh" "$@"; }
wait_for_wine() { /usr/lib/wine/wineserver -w; }
fail() { echo "FAIL: $*" >&2; exit 1; }

drive=$WINEPREFIX/drive_c
installed=$drive/Program\ Files/Zandor
menu_entry=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Zandor.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zandor'

wine cmd /c ver >/dev/null  # creates the prefix
wait_for_wine
# Everything in the prefix before, to compare with what the uninstaller leaves.
snapshot() { (cd "$drive" && find . -path ./windows -prune -o -path ./users -prune -o -print | sort); }
before=$(snapshot)

environment_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
system_path() { wine reg query "$environment_key" /v PATH | tr -d '\r'; }
path_before=$(system_path)

wine "$setup" /S /PATH
wait_for_wine
[[ -f $installed/zandor.exe && -f $installed/platforms/qwindows.dll ]] || fail "programs not installed"
[[ -f $menu_entry ]] || fail "no Start-menu entry"
version=$(wine "$installed/zandor-roster.exe" --version) || fail "installed zandor-roster did not run"
[[ $version == "zandor-roster "* ]] || fail "zandor-roster --version printed: $version"
system_path | grep -qiF ';C:\Program Files\Zandor' || fail "not on the PATH: $(system_path)"
on_path=$(wine cmd /c "zandor-roster --version") || fail "zandor-roster not found on the PATH"
[[ $(tr -d '\r' <<<"$on_path") == "$version" ]] || fail "on the PATH, zandor-roster printed: $on_path"
wine reg query 'HKLM\Software\Classes\.kbo' | grep -q Zandor.BotFile || fail "no .kbo file type"
wine reg query 'HKLM\Software\Classes\Zandor.BotFile\shell\open\command' | grep -qi 'zandor.exe' ||
  fail "no open command for .kbo"
wine reg query "$uninstall_key" | grep -q QuietUninstallString || fail "not in the list of programs"
echo "installed: $version"

# While Zandor runs, the uninstaller stops and removes nothing, the list of programs' entry
# included (a player is asked to close Zandor; a silent run just stops).
/usr/lib/wine/wine64 "$installed/zandor.exe" >/dev/null 2>&1 </dev/null &
editor=$!
for _ in $(seq 150); do
  xdotool search --onlyvisible --name '^No file — Zandor$' >/dev/null 2>&1 && break
  sleep 0.2
done
xdotool search --onlyvisible --name '^No file — Zandor$' >/dev/null 2>&1 || fail "the installed editor did not start"
wine "$installed/Uninstall.exe" /S || true
wait_for_uninstaller() {  # the uninstaller runs as a copy of itself in the temporary folder
  for _ in $(seq 100); do
    pgrep -f 'Au_\.exe|Un_\.exe|Uninstall\.exe' >/dev/null || return 0
    sleep 0.2
  done
}
wait_for_uninstaller
[[ -f $installed/zandor.exe && -f $installed/Qt6Core.dll ]] || fail "files removed while Zandor runs"
wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "uninstall entry removed while Zandor runs"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^No file — Zandor$' | head -n 1)" \
  key ctrl+q
for _ in $(seq 100); do
  kill -0 "$editor" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$editor" 2>/dev/null && fail "the editor did not quit"
wait_for_wine
echo "uninstall while running: refused, nothing removed"

# A file of the player's own in the program's folder stays, and with it the folder.
echo "mine" >"$installed/notes.txt"
wine "$installed/Uninstall.exe" /S
wait_for_wine
sleep 1
wait_for_wine
[[ $(ls -A "$installed") == notes.txt ]] || fail "left behind: $(ls -A "$installed" | tr '\n' ' ')"
rm "$installed/notes.txt"
rmdir "$installed"
[[ ! -e $menu_entry ]] || fail "Start-menu entry left"
if wine reg query 'HKLM\Software\Classes\.kbo' >/dev/null 2>&1; then fail ".kbo file type left"; fi
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "uninstall entry left"; fi
[[ $(system_path) == "$path_before" ]] || fail "the PATH differs: $(system_path)"
after=$(snapshot)
[[ $before == "$after" ]] || fail "the prefix differs: $(diff <(echo "$before") <(echo "$after") | head)"
echo "uninstalled: nothing left, the player's own file kept"
