#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a cross-built Windows program under Wine, for CTest and the scripts.
# Usage: run_in_wine.sh PROGRAM.exe [ARGS...]
# The Wine prefix lives beside the program's folder (ZANDOR_WINEPREFIX overrides it). Output
# goes through files: a wineserver that outlives the program would hold a pipe open, and
# whoever reads the pipe would wait for it.
set -euo pipefail

program=$1
shift
bin=$(cd "$(dirname "$program")" && pwd)
export WINEPREFIX=${ZANDOR_WINEPREFIX:-$(dirname "$bin")/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=/usr/lib/wine/wine64
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot --init >"$WINEPREFIX.boot.log" 2>&1 </dev/null || {
    cat "$WINEPREFIX.boot.log" >&2
    exit 1
  }
  /usr/lib/wine/wineserver -w 2>/dev/null || wineserver -w 2>/dev/null || true
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
"$wine" "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
cat "$scratch/out"
# Wine's own notes about the missing 32-bit half are no news.
grep -v -e 'wine32 is missing' -e 'multiarch needs to be enabled' -e 'dpkg --add-architecture' \
  -e 'apt-get install wine32' -e '^it looks like' -e 'FS volume label and serial are not' \
  "$scratch/err" >&2 || true
exit "$status"
