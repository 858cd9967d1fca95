// SPDX-License-Identifier: MIT
#include "ui/window/pictures.h"

#include <QBitmap>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "load_bots.xpm"
#include "load_ini.xpm"
#include "write_bots.xpm"
#include "write_ini.xpm"
#include "zandor.xpm"

namespace zandor {

namespace {
// Turns the built-in XPM pictures into toolbar pictures and an icon, and finds colours that stay
// readable on a palette. ButtonPicture gets its data through Source, cuts out the background and
// recolours the black lines; WarningColour mixes red towards black or white and lets ContrastRatio
// decide when to stop. A result fits only the palette passed in, so a caller asks again when that
// changes.
const char* const* Source(Picture picture) {
    switch (picture) {
        case Picture::LoadIni:
            return load_ini_xpm;
        case Picture::WriteIni:
            return write_ini_xpm;
        case Picture::LoadBots:
            return load_bots_xpm;
        case Picture::WriteBots:
            return write_bots_xpm;
    }
    return load_ini_xpm;
}
}  // namespace

QPixmap ButtonPicture(Picture picture, const QPalette& palette) {
    // RGB32 stores each pixel as one QRgb, which the cast of scanLine below relies on.
    QImage image = QImage(Source(picture)).convertToFormat(QImage::Format_RGB32);
    // Colour and mask are taken before the lines are repainted: a text colour equal to the
    // background's would otherwise be cut out with it.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    const QBitmap mask =
        QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor));
    const QRgb lines = palette.color(QPalette::WindowText).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(row[x]) == 0 && qGreen(row[x]) == 0 && qBlue(row[x]) == 0) {
                row[x] = lines;
            }
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(mask);
    return pixmap;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Black on white gives 1.05 / 0.05 = 21 and equal colours give 1; the order of the arguments
    // does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WarningColour(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Window);
    const QColor toward = background.lightnessF() > 0.5 ? Qt::black : Qt::white;
    const QColor red = Qt::red;
    // On white, plain red reaches about 4.0 and step 1 about 4.4; step 2, with a tenth of black,
    // is returned at about 4.8.
    for (int step = 0; step <= 20; ++step) {
        const double share = step / 20.0;
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(red.redF() * (1 - share) + toward.redF() * share),
            static_cast<float>(red.greenF() * (1 - share) + toward.greenF() * share),
            static_cast<float>(red.blueF() * (1 - share) + toward.blueF() * share));
        if (ContrastRatio(mixed, background) >= 4.5) {
            return mixed;
        }
    }
    // Reached on a middle grey such as 127, where even pure white gives only about 4.0.
    return toward;
}

QIcon ApplicationIcon() {
    return QIcon(QPixmap(zandor_xpm));
}

}  // namespace zandor
