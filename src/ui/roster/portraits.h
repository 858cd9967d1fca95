// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "files/game/texture_package.h"

namespace zandor {

// The bots' portraits from the texture packages of the game installed where the roster file
// lies (its System folder). Each package is read once, when a portrait first needs it.
class Portraits {
public:
    // No game folder: every portrait is missing.
    Portraits() = default;
    explicit Portraits(std::string systemFolder) : systemFolder_(std::move(systemFolder)) {}

    // The portrait of a bot with that skin and face (8-bit texts as the roster holds them);
    // a null image when the game shows none or its package is missing or unreadable.
    QImage Portrait(const std::string& skin, const std::string& face) const;

private:
    const TexturePackage* Package(const std::string& name) const;

    std::string systemFolder_;
    // By folded package name; null where there is no readable package of that name.
    mutable std::map<std::string, std::unique_ptr<TexturePackage>> packages_;
};

// The image scaled without smoothing to fit a square of `side` logical pixels, drawn at the
// screen's resolution (`devicePixelRatio` device pixels to one logical pixel).
QPixmap PortraitPixmap(const QImage& image, int side, qreal devicePixelRatio);

}  // namespace zandor
