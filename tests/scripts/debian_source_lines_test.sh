#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The source lines for Qt's source, derived from small apt configurations in each form apt
# knows: deb822 only (the form of current Debian 12 images), one-line only, both, none, and
# disabled or commented entries.
# Usage: debian_source_lines_test.sh SCRIPT
set -uo pipefail
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# check NAME EXPECTED_STATUS EXPECTED_OUTPUT: runs the script on $scratch/NAME.
check() {
  local name=$1 status=$2 expected=$3
  local output got
  output=$("$script" "$scratch/$name" bookworm 2>"$scratch/$name.err")
  got=$?
  if [[ $got != "$status" || $output != "$expected" ]]; then
    echo "FAIL $name: exit $got"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$output") | sed 's/^/  /'
    cat "$scratch/$name.err"
    failed=1
  elif [[ $status != 0 && ! -s $scratch/$name.err ]]; then
    echo "FAIL $name: exit $got without a message"
    failed=1
  else
    echo "PASS $name"
  fi
}

deb822='Types: deb
# a comment inside the stanza
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://other.example/node
Suites: nodistro
Components: main'
deb822_expected='Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
one_line='# deb http://commented.example/debian bookworm main
deb [arch=amd64 signed-by=/etc/keys/mirror.gpg] http://mirror.example/debian bookworm main non-free-firmware
deb-src http://mirror.example/debian bookworm main
deb http://mirror.example/debian-security bookworm-security main # trailing note
deb http://old.example/debian bullseye main'
one_line_expected='Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm
Components: main non-free-firmware
Signed-By: /etc/keys/mirror.gpg

Types: deb-src
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main'

mkdir -p "$scratch/deb822-only/sources.list.d"
printf '%s\n' "$deb822" >"$scratch/deb822-only/sources.list.d/debian.sources"
printf 'deb http://ignored.example/debian bookworm main\n' \
  >"$scratch/deb822-only/sources.list.d/google.list.disabled"
check deb822-only 0 "$deb822_expected"

mkdir -p "$scratch/one-line-only"
printf '%s\n' "$one_line" >"$scratch/one-line-only/sources.list"
check one-line-only 0 "$one_line_expected"

mkdir -p "$scratch/one-line-in-parts/sources.list.d"
printf '%s\n' "$one_line" >"$scratch/one-line-in-parts/sources.list.d/mirror.list"
check one-line-in-parts 0 "$one_line_expected"

mkdir -p "$scratch/both/sources.list.d"
printf '%s\n' "$deb822" >"$scratch/both/sources.list.d/debian.sources"
printf '%s\n' "$one_line" >"$scratch/both/sources.list"
check both 0 "$deb822_expected

$one_line_expected"

mkdir -p "$scratch/none/sources.list.d"
check none 1 ""

mkdir -p "$scratch/no-folder-at-all"
check no-folder-at-all 1 ""

mkdir -p "$scratch/only-disabled/sources.list.d"
printf 'Types: deb\nURIs: http://a.example/debian\nSuites: bookworm\nComponents: main\nEnabled: no\n' \
  >"$scratch/only-disabled/sources.list.d/a.sources"
printf '#deb http://b.example/debian bookworm main\n' >"$scratch/only-disabled/sources.list"
check only-disabled 1 ""

exit $failed
