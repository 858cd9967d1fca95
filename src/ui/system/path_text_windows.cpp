// SPDX-License-Identifier: MIT
#include "ui/system/path_text.h"

namespace zandor {

// Windows names files in UTF-16, which a QString holds as it is.
QString PathToQString(std::string_view path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string QStringToPath(const QString& path) {
    return path.toStdString();
}

QString CommandLinePath(const QString& parsed, int, char**) {
    return parsed;  // Qt reads the command line in UTF-16
}

}  // namespace zandor
