// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zandor {

enum class Picture { LoadIni, WriteIni, LoadBots, WriteBots };

// A toolbar picture, its silver background (the colour of its bottom left pixel) transparent.
QPixmap ButtonPicture(Picture picture);

// Green digits on black; the window and the taskbar use it.
QIcon ApplicationIcon();

}  // namespace zandor
