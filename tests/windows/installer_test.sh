#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, in a Wine prefix of its own: a silent install (with the
# PATH option) puts the programs, the Start-menu entry, the .kbo file type, the uninstall
# entry and the program folder on the PATH in place; the installed companion runs, by its
# name alone; an uninstall while Zandor runs changes nothing and says so; a
# silent uninstall removes all of it and nothing else. The system's PATH is 2,000 characters
# long and holds entries that begin like the program's folder: each install, reinstall and
# uninstall leaves it as it was but for Zandor's one entry. An uninstall while another program
# holds one of the files, then an install before Windows restarts: the restart keeps every
# file. Runs on an X server (the editor is started once).
# Usage: installer_test.sh PACKAGES_FOLDER HOLD_FILE_EXE
#   (exit 77 when scripts/windows.sh made no installer)
set -Eeuo pipefail
# A command that fails outside a check names itself, so that no failure is silent.
trap 'echo "FAIL: line $LINENO: \`$BASH_COMMAND\` exited with $?" >&2' ERR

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
wait_for_uninstaller() {  # the uninstaller runs as a copy of itself in the temporary folder
  for _ in $(seq 100); do
    pgrep -f 'Au_\.exe|Un_?[A-Z]?\.exe|Uninstall\.exe' >/dev/null || return 0
    sleep 0.2
  done
}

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
system_path() { wine reg query "$environment_key" /v PATH | tr -d '\r' | sed -n 's/^ *PATH *REG_[A-Z_]* *//p'; }
path_before=$(system_path)
# The PATH as expected, once the registry shows it: an uninstaller's copy or Wine's registry
# writes may still be settling after the programs' processes have ended. On failure it names
# where the PATH it read first differs from the one expected.
path_is() {
  local now
  for _ in $(seq 50); do
    now=$(system_path)
    [[ $now == "$1" ]] && return 0
    sleep 0.2
  done
  local at=0
  while [[ ${now:at:1} == "${1:at:1}" ]]; do at=$((at + 1)); done
  fail "$2: the PATH differs from character $at: it is …${now:at:120}, not …${1:at:120}"
}

wine "$setup" /S /PATH
wait_for_wine
path_is "$path_before;C:\\Program Files\\Zandor" "installed with /PATH"
[[ -f $installed/zandor.exe && -f $installed/platforms/qwindows.dll ]] || fail "programs not installed"
[[ -f $menu_entry ]] || fail "no Start-menu entry"
version=$(wine "$installed/zandor-roster.exe" --version) || fail "installed zandor-roster did not run"
[[ $version == "zandor-roster "* ]] || fail "zandor-roster --version printed: $version"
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
wait_for_uninstaller
wait_for_wine
[[ $(ls -A "$installed") == notes.txt ]] || fail "left behind: $(ls -A "$installed" | tr '\n' ' ')"
rm "$installed/notes.txt"
rmdir "$installed"
[[ ! -e $menu_entry ]] || fail "Start-menu entry left"
if wine reg query 'HKLM\Software\Classes\.kbo' >/dev/null 2>&1; then fail ".kbo file type left"; fi
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "uninstall entry left"; fi
path_is "$path_before" "uninstalled"
after=$(snapshot)
[[ $before == "$after" ]] || fail "the prefix differs: $(diff <(echo "$before") <(echo "$after") | head)"
echo "uninstalled: nothing left, the player's own file kept, the PATH as it was"

# A long PATH. (Wine gives a PATH of over 1,024 characters to no program, so the companion
# is found by its name at the short PATH above only.)
# Longer than the installer's own strings hold (1,024 characters), with entries that share
# the program folder's beginning, or end like it.
long_path="$(system_path);C:\Program Files\Zandor2;C:\PROGRAM FILES\ZANDOR\Tools;C:\Games\Tools"
long_path+=";%SystemRoot%\System32\WindowsPowerShell\v1.0;D:\C:\Program Files\Zandor;C:\Games2"
while ((${#long_path} < 1990)); do long_path+=";C:\Tools\Tool ${#long_path}"; done
wine reg add "$environment_key" /v PATH /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null
path_before=$(system_path)
[[ $path_before == "$long_path" && ${#path_before} -ge 1990 ]] || fail "could not set the PATH: $path_before"
path_with_zandor="$path_before;C:\Program Files\Zandor"

# Without the PATH option the PATH stays; with it, the folder is added once; a reinstall
# remembers the choice and adds nothing.
wine "$setup" /S
wait_for_wine
path_is "$path_before" "installed without /PATH"
wine "$setup" /S /PATH
wait_for_wine
path_is "$path_with_zandor" "installed with /PATH"
wine "$setup" /S
wait_for_wine
path_is "$path_with_zandor" "reinstalled"
wine "$setup" /S /PATH
wait_for_wine
path_is "$path_with_zandor" "reinstalled with /PATH"
wine "$installed/Uninstall.exe" /S
wait_for_uninstaller
wait_for_wine
path_is "$path_before" "uninstalled"
echo "PATH: Zandor's folder added once and taken out, the rest as it was (${#path_before} characters)"

# Installed into a folder some entries begin with: the uninstall takes out its entry only.
wine "$setup" /S /PATH '/D=C:\Games'
wait_for_wine
path_is "$path_before;C:\Games" "installed into C:\Games"
wine 'C:\Games\Uninstall.exe' /S
wait_for_uninstaller
wait_for_wine
path_is "$path_before" "uninstalled from C:\Games"
echo "PATH: C:\Games taken out, C:\Games\Tools and C:\Games2 kept"

# An uninstall while another program holds a file leaves it to be deleted when Windows
# restarts; an install before that restart keeps it, and every other file. Wine "restarts"
# whenever its server starts anew, so a second held file keeps one session running from the
# uninstall through the install; when it ends, the next program starts a new session.
hold=$2
restart_list() {
  wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
    /v PendingFileRenameOperations 2>/dev/null | tr -d '\r' || true
}
wine "$setup" /S
wait_for_wine
echo "mine" >"$drive/session.txt"
scratch=$(mktemp -d)
trap 'touch "$drive/released" "$drive/session-ends"; rm -rf "$scratch"' EXIT
hold_until() {  # hold_until FILE RELEASE_FILE NAME: in the background, until RELEASE_FILE exists
  /usr/lib/wine/wine64 "$hold" "$1" "$2" >"$scratch/$3.out" 2>&1 </dev/null &
  for _ in $(seq 100); do grep -q held "$scratch/$3.out" && return 0; sleep 0.2; done
  fail "could not hold $1: $(cat "$scratch/$3.out")"
}
hold_until 'C:\session.txt' 'C:\session-ends' session
session=$!
hold_until 'C:\Program Files\Zandor\README.txt' 'C:\released' readme
holder=$!
"$here/run_in_wine.sh" "$installed/Uninstall.exe" /S
wait_for_uninstaller
[[ -f $installed/README.txt ]] || fail "the held file was removed"
# The uninstaller's last registry write may reach the registry file a moment after it ends.
for _ in $(seq 50); do
  restart_list | grep -qi 'Zandor.README\.txt' && break
  sleep 0.2
done
restart_list | grep -qi 'Zandor.README\.txt' || fail "no delete at the restart: $(restart_list)"
touch "$drive/released"
wait "$holder"
wine "$setup" /S
if restart_list | grep -qi 'Program Files.Zandor'; then fail "deletes of Zandor's files left: $(restart_list)"; fi
touch "$drive/session-ends"
wait "$session"
wait_for_wine
rm "$drive/session.txt" "$drive/session-ends" "$drive/released"
wine wineboot -r >/dev/null 2>&1
wait_for_wine
missing=$(tr -d '\r' <"$1/installed.txt" | while IFS= read -r name; do
  [[ -e $installed/${name//\\//} ]] || echo "$name"
done)
[[ -z $missing ]] || fail "gone after the restart: $missing"
echo "reinstall before a restart: every file kept"
wine "$installed/Uninstall.exe" /S
wait_for_uninstaller
wait_for_wine
[[ ! -e $installed ]] || fail "left behind: $(ls -A "$installed" | tr '\n' ' ')"
path_is "$path_before" "uninstalled at the end"

# The folder already on the PATH, as the player put it there (another letter case, a
# backslash at its end): setup adds nothing, and the uninstaller leaves the player's entry.
own_path="$path_before;c:\\program files\\zandor\\"
wine reg add "$environment_key" /v PATH /t REG_EXPAND_SZ /d "$own_path" /f >/dev/null
wine "$setup" /S /PATH
wait_for_wine
path_is "$own_path" "installed with the folder on the PATH already"
wine "$installed/Uninstall.exe" /S
wait_for_uninstaller
wait_for_wine
path_is "$own_path" "uninstalled with the player's own entry"
echo "PATH: the player's own entry of the folder neither doubled nor taken out"

# A PATH that would pass Windows' limit of 32,767 characters with the folder is left exactly as
# it is, and not taken for Zandor's: setup says so (silently: it goes on) and installs the rest.
full_path=$path_before
while ((${#full_path} < 32750)); do full_path+=";C:/Tools/Tool ${#full_path}"; done
{
  printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Session Manager\\Environment]\r\n'
  printf '"PATH"="%s"\r\n' "${full_path//\\/\\\\}"
} >"$drive/full_path.reg"
wine regedit /S 'C:\full_path.reg'
wait_for_wine
rm "$drive/full_path.reg"
path_is "$full_path" "could not set a full PATH"
wine "$setup" /S /PATH
wait_for_wine
[[ -f $installed/zandor.exe ]] || fail "not installed beside a full PATH"
path_is "$full_path" "installed with a full PATH"
if wine reg query "$uninstall_key" /v OnPath >/dev/null 2>&1; then fail "a full PATH taken for Zandor's"; fi
wine "$installed/Uninstall.exe" /S
wait_for_uninstaller
wait_for_wine
path_is "$full_path" "uninstalled beside a full PATH"
echo "a full PATH (${#full_path} characters): left as it was"
