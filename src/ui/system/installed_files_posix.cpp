// SPDX-License-Identifier: MIT
#include "ui/system/installed_files.h"

namespace zandor {

// The Debian package installs it compressed, as Debian keeps its documentation.
QString InstalledReadme() {
    return QStringLiteral("/usr/share/doc/zandor/README.md.gz");
}

}  // namespace zandor
