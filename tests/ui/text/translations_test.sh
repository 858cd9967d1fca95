#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a text that the window or the editor's command line shows has no German
# translation: lupdate reads the sources into a copy of the translation file, where a new or
# changed text shows as unfinished.
# Usage: translations_test.sh SOURCE_FOLDER
set -euo pipefail
source=$1
lupdate=/usr/lib/qt6/bin/lupdate
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$source/resources/translations/zandor_de.ts" "$scratch/zandor_de.ts"
"$lupdate" -silent -I "$source/src" "$source/src/ui" "$source/src/app" "$source/src/messages" "$source/src/roster/control_values.cpp" "$source/src/roster/roster_settings.cpp" -ts "$scratch/zandor_de.ts" \
  -no-obsolete -locations none
missing=$(grep -B2 'type="unfinished"' "$scratch/zandor_de.ts" | grep -o '<source>.*</source>' || true)
if [[ -n $missing ]]; then
  echo "Texts without a German translation (resources/translations/zandor_de.ts):"
  echo "$missing"
  exit 1
fi
# A text that begins with a capital letter begins with one in German too (a message is a
# sentence; "%1 ..." and "'%1' ..." begin with what they quote).
lower=$(python3 - "$scratch/zandor_de.ts" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
for source, translation in re.findall(
        r"<source>(.*?)</source>\s*<translation[^>]*>(.*?)</translation>", text, re.S):
    if source[:1].isupper() and translation[:1].islower():
        print(f"{source} -> {translation}")
PY
)
if [[ -n $lower ]]; then
  echo "German texts that begin in lower case where the English begins with a capital:"
  echo "$lower"
  exit 1
fi
echo "every text has its German translation"
