// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/roster_file.h"

namespace zandor {

// What a save would change, for the game, in a file that exists: the bots and settings it
// would play otherwise, in the player's words ("Bot #3: Tamerlane → Sam",
// "Difficulty: Adept → Average").
struct SaveEffect {
    bool known = false;  // false: what the file holds cannot be loaded
    QStringList bots;
    QStringList settings;
};

// The effect of writing `bots` and the `settings` chosen into a file that holds `onDisk`
// (nothing: it cannot be loaded).
SaveEffect SaveEffectOf(const std::optional<RosterContents>& onDisk, const BotTable& bots,
                        const SettingsToWrite& settings);

// The effect as lines for a question: what the game would play otherwise, a long list of bots
// cut short.
QString SaveEffectText(const SaveEffect& effect);

}  // namespace zandor
