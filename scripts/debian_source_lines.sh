#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints, as one deb822 file, the source-package lines (deb-src) that match this system's own
# binary package sources of one Debian release: same URIs, suites, components and keyring, so
# that a local mirror or proxy serves the sources as it serves the packages.
# Reads both forms apt knows: deb822 (sources.list.d/*.sources) and one-line (sources.list,
# sources.list.d/*.list); skips disabled stanzas (Enabled: no), commented lines and files apt
# ignores (other extensions). Exits 1, saying so, when no source of the release is configured.
# Usage: scripts/debian_source_lines.sh [APT_ETC_DIR [CODENAME]]
set -euo pipefail
apt_etc=${1:-/etc/apt}
codename=${2:-$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")}

shopt -s nullglob
deb822_files=("$apt_etc"/sources.list.d/*.sources)
one_line_files=()
[[ -f $apt_etc/sources.list ]] && one_line_files+=("$apt_etc/sources.list")
one_line_files+=("$apt_etc"/sources.list.d/*.list)

# A suite of the release: the codename itself or one of its parts (bookworm-updates,
# bookworm-security, bookworm/updates).
suite_pattern="^$codename([-/].*)?\$"

lines=$(
  if ((${#deb822_files[@]})); then
    awk -v pattern="$suite_pattern" '
      function flush() {
        if (types == "" && uris == "") return
        wanted = 0
        n = split(suites, list, /[ \t]+/)
        for (i = 1; i <= n; i++) if (list[i] ~ pattern) wanted = 1
        if (enabled != "no" && (" " types " ") ~ /[ \t]deb[ \t]/ && wanted && uris != "") {
          printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", uris, suites, components
          if (signedBy != "") printf "Signed-By: %s\n", signedBy
          printf "\n"
        }
        types = uris = suites = components = signedBy = ""; enabled = "yes"; key = ""
      }
      FNR == 1 { flush() }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { next }   # a continuation line (a multi-line key such as an inline keyring)
      {
        colon = index($0, ":")
        if (colon == 0) next
        key = tolower(substr($0, 1, colon - 1))
        value = substr($0, colon + 1)
        gsub(/^[ \t]+|[ \t]+$/, "", value)
        if (key == "types") types = value
        else if (key == "uris") uris = value
        else if (key == "suites") suites = value
        else if (key == "components") components = value
        else if (key == "signed-by") signedBy = value
        else if (key == "enabled") enabled = tolower(value)
      }
      END { flush() }' "${deb822_files[@]}"
  fi
  if ((${#one_line_files[@]})); then
    awk -v pattern="$suite_pattern" '
      {
        sub(/#.*/, "")
        if ($1 != "deb") next
        options = ""; field = 2
        if ($2 ~ /^\[/) {
          while (field <= NF) {
            options = options " " $field
            if ($field ~ /\]$/) { field++; break }
            field++
          }
        }
        uri = $field; suite = $(field + 1); components = ""
        for (i = field + 2; i <= NF; i++) components = components (components == "" ? "" : " ") $i
        if (uri == "" || suite !~ pattern) next
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", uri, suite, components
        gsub(/[][]/, "", options)
        n = split(options, list, /[ \t]+/)
        for (i = 1; i <= n; i++)
          if (list[i] ~ /^signed-by=/) printf "Signed-By: %s\n", substr(list[i], 11)
        printf "\n"
      }' "${one_line_files[@]}"
  fi
)

if [[ -z $lines ]]; then
  echo "No package source of Debian $codename is configured in $apt_etc/sources.list or" \
    "$apt_etc/sources.list.d/ (deb822 *.sources or one-line *.list files)" >&2
  exit 1
fi
printf '%s\n' "$lines"
