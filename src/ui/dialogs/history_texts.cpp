// SPDX-License-Identifier: MIT
#include "ui/dialogs/history_texts.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include "ui/text/held_text.h"
#include "ui/text/slot_text.h"

namespace zandor {

// Turns restore points and the differences between rosters into text for the player. Changes and
// ChangedElsewhere build on the smaller helpers for times and setting names, and take slot and bot
// names from SlotText and ShownText. The time comes in as milliseconds since the Unix epoch.
QString HistoryTexts::Time(std::int64_t time) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(time).toLocalTime(),
                              QLocale::ShortFormat);
}

QString HistoryTexts::Source(PointSource source) {
    return source == PointSource::Saved ? tr("Zandor's save") : tr("changed elsewhere");
}

QString HistoryTexts::SettingName(RosterSetting which) {
    switch (which) {
        case RosterSetting::Difficulty:
            return tr("Difficulty");
        case RosterSetting::AdjustSkill:
            return tr("Adjust skill");
        case RosterSetting::RandomOrder:
            return tr("Random order");
    }
    // Reached only by a value outside the cases above, which gets an empty name.
    return {};
}

QString HistoryTexts::Changes(const RosterContents& before, const RosterContents& after) {
    const RosterChanges changes = ChangesBetween(before, after);
    if (changes.Empty()) {
        return tr("no change");
    }
    QStringList bots;
    for (const int slot : changes.bots) {
        const BotData& was = before.Bots[slot];
        const BotData& is = after.Bots[slot];
        // A bot whose name stayed the same is listed by its slot alone, since some other field
        // differs. The three texts go into one arg call, so a name that contains "%3" is not
        // itself filled in.
        bots << (was.Name == is.Name
                     ? SlotText(slot)
                     : tr("%1: %2 → %3")
                           .arg(SlotText(slot), ShownText(was.Name), ShownText(is.Name)));
    }
    QStringList settings;
    for (const RosterSetting which : changes.settings) {
        settings << SettingName(which);
    }
    // Only groups that have entries are joined, so a change of settings alone shows no stray "; ".
    QStringList parts;
    if (!bots.isEmpty()) {
        parts << bots.join(tr(", "));
    }
    if (!settings.isEmpty()) {
        parts << settings.join(tr(", "));
    }
    return parts.join(tr("; "));
}

QString HistoryTexts::ChangedElsewhere(const QString& fileName,
                                       const zandor::ChangedElsewhere& found,
                                       const RosterContents& now) {
    QStringList lines;
    lines << tr("The bots in %1 changed since Zandor saved them on %2 — the game writes its own "
                "roster when it quits.")
                 .arg(fileName, Time(found.point.time))
          << QString();
    for (const int slot : found.changes.bots) {
        // The name the roster holds now comes first, then the one in the saved point.
        lines << tr("%1: %2, saved as %3")
                     .arg(SlotText(slot), ShownText(now.Bots[slot].Name),
                          ShownText(found.point.contents.Bots[slot].Name));
    }
    for (const RosterSetting which : found.changes.settings) {
        lines << tr("%1 changed").arg(SettingName(which));
    }
    return lines.join('\n');
}

}  // namespace zandor
