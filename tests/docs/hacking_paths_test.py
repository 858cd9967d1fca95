#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Fails when docs/HACKING.md names a path that is not there: every `path` it quotes that
# looks like one of the project's (with a folder, or a file of a source folder), a "*" standing
# for any part of a name. Paths without a leading src/, tests/, ... are under src/.
# Usage: hacking_paths_test.py SOURCE_FOLDER
import glob
import os
import re
import sys

root = sys.argv[1]
text = open(os.path.join(root, "docs", "HACKING.md"), encoding="utf-8").read()
tops = ("src/", "tests/", "resources/", "scripts/", "docs/", "bench/", "fuzz/", "packaging/")
layers = ("roster/", "files/", "messages/", "ui/", "cli/", "app/", "setup/")
missing = []
for quoted in sorted(set(re.findall(r"`([^`\s]+)`", text))):
    if "<" in quoted or quoted.startswith("/") or "/" not in quoted:
        continue
    if quoted.startswith(tops):
        path = quoted
    elif quoted.startswith(layers):
        path = "src/" + quoted
    else:
        continue
    if not glob.glob(os.path.join(root, path)):
        missing.append(quoted)

# A name given with its place, `Name` (`path`) or `Name` in `path`, is found in that file.
def resolve(quoted):
    return quoted if quoted.startswith(tops) else "src/" + quoted

flat = re.sub(r"\s+", " ", text)
for name, quoted in re.findall(r"`([A-Za-z_][A-Za-z0-9_:]*)` (?:\(|in )`([^`\s]+)`", flat):
    if not quoted.startswith(tops + layers) or "*" in quoted:
        continue
    path = os.path.join(root, resolve(quoted))
    if os.path.isfile(path) and name.split("::")[-1] not in open(path, encoding="utf-8").read():
        missing.append(f"{name} in {quoted}")
if missing:
    print("docs/HACKING.md names paths, or names in paths, that are not there:")
    print("\n".join("  " + path for path in missing))
    sys.exit(1)
