// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "files/roster_history.h"

namespace zandor {

// The words for restore points, in the player's language.
class HistoryTexts {
    Q_DECLARE_TR_FUNCTIONS(zandor::HistoryTexts)

public:
    // The point's time in the player's own time zone and date format.
    static QString Time(std::int64_t time);
    // Who left the roster: "Zandor's save" or "changed elsewhere".
    static QString Source(PointSource source);
    // "Bot #0: Loque → Xan, Bot #4; Difficulty": what differs from `before` in `after`.
    static QString Changes(const RosterContents& before, const RosterContents& after);
    // The notice that the file's roster changed since Zandor saved it, with the bots that
    // differ.
    static QString ChangedElsewhere(const QString& fileName, const ChangedElsewhere& found,
                                    const RosterContents& now);
    static QString SettingName(RosterSetting which);
};

}  // namespace zandor
