// SPDX-License-Identifier: MIT
#include "ui/roster/portraits.h"

#include "files/game/game_textures.h"
#include "files/system/file_io.h"
#include "roster/text/ascii_case.h"

namespace zandor {

// Finds a bot's portrait in the game's texture packages and makes it drawable. Portrait maps skin
// and face to a package and a texture, Package takes the package from the cache or reads it from
// disk, and PortraitPixmap scales the resulting image for the screen.
const TexturePackage* Portraits::Package(const std::string& name) const {
    const std::string folded = Folded(name);
    auto found = packages_.find(folded);
    if (found == packages_.end()) {
        std::unique_ptr<TexturePackage> package;
        if (const std::optional<std::string> path = TexturePackagePath(systemFolder_, name)) {
            FileContents contents = ReadWholeFile(*path);
            if (contents.problem == ReadProblem::None) {
                package = std::make_unique<TexturePackage>(std::move(contents.bytes));
            }
        }
        // A package not found or not readable is stored as null too, so it is not tried again.
        found = packages_.emplace(folded, std::move(package)).first;
    }
    return found->second.get();
}

QImage Portraits::Portrait(const std::string& skin, const std::string& face) const {
    if (systemFolder_.empty()) {
        return {};
    }
    const std::optional<PortraitTexture> where = PortraitOf(skin, face);
    const TexturePackage* package = where ? Package(where->package) : nullptr;
    const std::optional<TextureImage> picture =
        package ? package->Texture(where->texture) : std::nullopt;
    if (!picture) {
        return {};
    }
    QImage image(picture->width, picture->height, QImage::Format_RGBA8888);
    for (int y = 0; y < picture->height; ++y) {
        // Row by row, since QImage sets where each scan line starts; a pixel takes 4 bytes.
        std::copy_n(picture->rgba.data() + static_cast<std::size_t>(y) * picture->width * 4,
                    static_cast<std::size_t>(picture->width) * 4, image.scanLine(y));
    }
    return image;
}

QPixmap PortraitPixmap(const QImage& image, int side, qreal devicePixelRatio) {
    // Adding 0.5 rounds to nearest: side 50 at ratio 1.25 gives 62.5, so 63 pixels.
    const int pixels = static_cast<int>(side * devicePixelRatio + 0.5);
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::FastTransformation));
    // Without this Qt would draw the pixmap larger than `side` on a scaled screen.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace zandor
