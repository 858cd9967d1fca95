#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks what a Linux desktop and Debian expect of the installed program.
# Usage: check_package.sh SOURCE_DIR
# Validates the desktop entry and the AppStream metadata; then, when scripts/package.sh has
# made SOURCE_DIR/build/zandor_*.deb, lintian must report no error on it, and the unpacked
# package must hold every file and run.
set -euo pipefail
source_dir=$1
id=invalid.zandor.Zandor
package=$(ls -t "$source_dir"/build/zandor_*.deb 2>/dev/null | head -n 1 || true)

desktop-file-validate "$source_dir/resources/$id.desktop"
xmllint --noout "$source_dir/resources/$id.mime.xml"
appstreamcli validate --no-net "$source_dir/resources/$id.metainfo.xml"

if [[ -z "$package" ]]; then
  echo "check_package.sh: no package given; scripts/package.sh makes one" >&2
  exit 77
fi

echo "checking $package"
# Warnings are shown; an error fails the check.
if ! report=$(lintian --fail-on error "$package" 2>&1); then
  echo "$report" >&2
  exit 1
fi
echo "$report" | grep -v 'running with root privileges' || true

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$package" "$scratch"
expected=(
  usr/bin/zandor
  usr/bin/zandor-roster
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml"
  usr/share/man/man1/zandor.1.gz
  usr/share/man/man1/zandor-roster.1.gz
  usr/share/doc/zandor/copyright
  usr/share/doc/zandor/changelog.gz
  usr/share/doc/zandor/README.md.gz
)
for size in 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
             "usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-kervan-botfile.png")
done
missing=0
for path in "${expected[@]}"; do
  if [[ ! -f "$scratch/$path" ]]; then
    echo "missing from the package: /$path" >&2
    missing=1
  fi
done
((missing == 0))
desktop-file-validate "$scratch/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml" >/dev/null
gzip -t "$scratch"/usr/share/man/man1/*.gz
# The file type: a .kbo file is recognised as a bot file, and the desktop entry opens it.
mime_root="$scratch/mime-check"
mkdir -p "$mime_root/mime/packages"
cp "$scratch/usr/share/mime/packages/$id.xml" "$mime_root/mime/packages/"
update-mime-database "$mime_root/mime" >/dev/null 2>&1
grep -q '^application/x-kervan-botfile:\*\.kbo$' "$mime_root/mime/globs"
grep -q '^MimeType=application/x-kervan-botfile;$' "$scratch/usr/share/applications/$id.desktop"
version=$("$scratch/usr/bin/zandor-roster" --version)
echo "unpacked package runs: $version"
[[ $version == "zandor-roster "* ]]
