// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zandor {

// A path as the window holds it and as the files layer takes it (the system's own: UTF-8 on
// Windows; any bytes on Linux). On Linux a byte that is no part of UTF-8 (an old Latin-1
// folder name) is held as a character of its own, U+DC80 plus the byte, and comes back as
// that byte, so that such a file opens and saves where it is.
QString PathToQString(std::string_view path);
std::string QStringToPath(const QString& path);

// The file named on the command line as Qt parsed it (`parsed`), with the bytes the system
// gave where Qt could not read them as text.
QString CommandLinePath(const QString& parsed, int argc, char** argv);

}  // namespace zandor
