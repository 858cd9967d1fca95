// SPDX-License-Identifier: MIT
#include "ui/pictures.h"

#include <QBitmap>
#include <QImage>

#include "load_bots.xpm"
#include "load_ini.xpm"
#include "write_bots.xpm"
#include "write_ini.xpm"
#include "zandor.xpm"

namespace zandor {

namespace {
// XPM arrays compiled into the program become Qt pictures here, so no image file is read at run
// time. ButtonPicture takes its array from Source and cuts out the background; ApplicationIcon
// uses its array as it is.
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

QPixmap ButtonPicture(Picture picture) {
    const QImage image(Source(picture));
    QPixmap pixmap = QPixmap::fromImage(image);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    // Pixels of exactly this colour turn transparent wherever they are, inside the drawing too, so
    // a picture must not use its background colour for anything else.
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
    return pixmap;
}

QIcon ApplicationIcon() {
    return QIcon(QPixmap(zandor_xpm));
}

}  // namespace zandor
