# SPDX-License-Identifier: MIT
# Sourced by scripts/build_qt_windows.sh and scripts/check_qt_source.sh: the Qt that the
# Windows build uses (Debian's own source package of the Qt that the Linux build uses) and how
# its source is found with this system's own package sources.
qt_version=6.4.2
debian_version=6.4.2+dfsg-10
# Absolute: the callers change folders before they read the index.
qt_source_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Writes the source lines derived from the system's package sources into DIR/source-list and
# reads the source index with those lines only; the binary package lists stay as they are.
# Leaves the options for later apt calls in qt_source_apt_options. Log: DIR/source.log.
read_qt_source_index() {
  local dir=$1
  mkdir -p "$dir/source-list"
  "$qt_source_scripts/debian_source_lines.sh" >"$dir/source-list/zandor-src.sources"
  qt_source_apt_options=(-o Dir::Etc::SourceList=/dev/null
                         -o Dir::Etc::SourceParts="$dir/source-list")
  run_logged "$dir/source.log" apt-get update -qq "${qt_source_apt_options[@]}" \
    -o APT::Get::List-Cleanup=0
}
