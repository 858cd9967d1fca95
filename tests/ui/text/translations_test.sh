#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a text that the window or the editor's command line shows has no translation in
# one of the languages (resources/translations/zandor_*.ts): lupdate reads the sources into a
# copy of each translation file, where a new or changed text shows as unfinished. Also fails
# on an entry whose text the sources no longer have, an empty translation, a translation that
# begins in lower case where the English begins with a capital, and placeholders (%1, %n)
# that differ from the English.
# Usage: translations_test.sh SOURCE_FOLDER
set -euo pipefail
source=$1
lupdate=/usr/lib/qt6/bin/lupdate
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
shopt -s nullglob
files=("$source"/resources/translations/zandor_*.ts)
if ((${#files[@]} == 0)); then
  echo "no translation files in $source/resources/translations"
  exit 1
fi
for file in "${files[@]}"; do
  name=$(basename "$file")
  if grep -q 'type="vanished"\|type="obsolete"' "$file"; then
    echo "$name holds texts the sources no longer have (run lupdate with -no-obsolete):"
    grep -B2 'type="vanished"\|type="obsolete"' "$file" | grep -o '<source>.*</source>' || true
    failed=1
  fi
  cp "$file" "$scratch/$name"
  "$lupdate" -silent -I "$source/src" "$source/src/ui" "$source/src/app" "$source/src/messages" \
    "$source/src/roster/control_values.cpp" "$source/src/roster/roster_settings.cpp" \
    -ts "$scratch/$name" -no-obsolete -locations none
  problems=$(python3 - "$scratch/$name" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
for message in re.findall(r"<message[^>]*>(.*?)</message>", text, re.S):
    source = re.search(r"<source>(.*?)</source>", message, re.S).group(1)
    found = re.search(r"<translation([^>]*)>(.*?)</translation>", message, re.S)
    attributes, translation = found.groups() if found else ("", "")
    forms = re.findall(r"<numerusform>(.*?)</numerusform>", translation, re.S) or [translation]
    if 'type="unfinished"' in attributes:
        print(f"without a translation: {source}")
        continue
    for form in forms:
        if not form.strip():
            print(f"empty translation: {source}")
            continue
        # A text that begins with a capital begins with one in translation too (a message is
        # a sentence; "%1 ..." and "'%1' ..." begin with what they quote).
        if source[:1].isupper() and form[:1].islower():
            print(f"begins in lower case: {source} -> {form}")
        wanted = sorted(set(re.findall(r"%(?:\d+|n)", source)))
        held = sorted(set(re.findall(r"%(?:\d+|n)", form)))
        if wanted != held:
            print(f"placeholders {held} instead of {wanted}: {source} -> {form}")
PY
)
  if [[ -n $problems ]]; then
    echo "$name:"
    echo "$problems"
    failed=1
  fi
done
if ((failed)); then
  exit 1
fi
echo "every text has its translation in ${#files[@]} languages"
