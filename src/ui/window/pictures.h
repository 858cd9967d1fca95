// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace zandor {

enum class Picture { LoadIni, WriteIni, LoadBots, WriteBots };

// A toolbar picture, its silver background (the colour of its bottom left pixel) transparent
// and its black lines and captions in the palette's text colour, so that they stand out on a
// dark palette as on a light one.
QPixmap ButtonPicture(Picture picture, const QPalette& palette);

// The contrast of two colours as accessibility guidelines measure it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The warning's red, darkened on a light window colour and lightened on a dark one until it
// reaches a contrast of 4.5 against it.
QColor WarningColour(const QPalette& palette);

// Green digits on black; the window and the taskbar use it.
QIcon ApplicationIcon();

}  // namespace zandor
