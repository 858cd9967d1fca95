// SPDX-License-Identifier: MIT
#include "cli/history_commands.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "cli/set_command.h"
#include "files/roster_history.h"
#include "files/save_points.h"
#include "files/system/utf8_path.h"
#include "roster/numbers/int_text.h"
#include "roster/slot_list.h"

namespace zandor {

namespace {

// The point's time in the system's own time zone, as "2027-01-01 00:57:03".
std::string TimeText(std::int64_t time) {
    // The time is in milliseconds; the division drops the rest, so 1999 gives second 1.
    const std::time_t seconds = static_cast<std::time_t>(time / 1000);
    std::tm local{};
#ifdef _WIN32
    // Takes the result first and the time second, the reverse of localtime_r.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // A four-digit year needs 19 characters and the closing zero. When a text does not fit,
    // strftime returns 0 and the buffer's contents are undefined, so the result is then an empty
    // string.
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) > 0 ? text : "";
}

std::string SourceText(PointSource source) {
    return source == PointSource::Saved ? "saved" : "changed elsewhere";
}

std::string SettingKey(RosterSetting which) {
    switch (which) {
        case RosterSetting::Difficulty:
            return kDifficultyKey;
        case RosterSetting::AdjustSkill:
            return kAdjustSkillKey;
        case RosterSetting::RandomOrder:
            return kRandomOrderKey;
    }
    // Reached only by a value outside the three cases; the key is then empty.
    return {};
}

std::string Name(const BotData& bot) {
    return bot.Name;
}

// "Bot #0 Loque -> Xan, Bot #4; Difficulty": a slot with its names where the name changed.
std::string ChangesText(const RosterChanges& changes, const RosterContents& before,
                        const RosterContents& after) {
    std::string text;
    for (const int slot : changes.bots) {
        text += (text.empty() ? "" : ", ") + SlotLabel(slot);
        // A slot whose name is the same on both sides gets its label alone.
        if (before.Bots[slot].Name != after.Bots[slot].Name) {
            text += " " + Name(before.Bots[slot]) + " -> " + Name(after.Bots[slot]);
        }
    }
    for (std::size_t i = 0; i < changes.settings.size(); ++i) {
        // The first setting follows the bots after "; ", or starts the text when no bot is listed;
        // later ones follow after ", ".
        text += (i == 0 ? (text.empty() ? "" : "; ") : ", ") + SettingKey(changes.settings[i]);
    }
    return text.empty() ? "no change" : text;
}

// Turns a missing history into an error for the commands that cannot work without one.
// ChangedElsewhereReport asks RestorePointHistory itself, because there a missing history just
// means no report.
RosterHistory History() {
    if (const std::shared_ptr<RosterHistory> history = RestorePointHistory()) {
        return *history;
    }
    throw RequestProblem("no folder for restore points: the environment names no home folder");
}

}  // namespace

std::string ListHistory(const std::string& path) {
    const std::vector<RestorePoint> points = History().Points(path);
    if (points.empty()) {
        throw RequestProblem("no restore point of " + FullPath(path) + " is kept");
    }
    std::string out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RestorePoint& point = points[i];
        // Each point is compared with the one before it in the list, so its line tells what
        // changed on the way to it; the first has none to compare with.
        out += IntToText(point.number) + "\t" + TimeText(point.time) + "\t" +
               SourceText(point.source) + "\t" +
               (i == 0 ? "the oldest kept"
                       : ChangesText(ChangesBetween(points[i - 1].contents, point.contents),
                                     points[i - 1].contents, point.contents)) +
               "\n";
    }
    return out;
}

// Merges the chosen point into the file's present contents and saves the result only if it differs
// from them.
std::string RestoreFromHistory(const std::vector<std::string_view>& args) {
    std::optional<std::string> file;
    std::optional<int> number;
    std::optional<std::vector<int>> slots;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A second --slots, or one with nothing after it, fails this test and the two below, and
        // so ends in the usage error.
        if (args[i] == "--slots" && i + 1 < args.size() && !slots) {
            slots = ReadSlotList(args[++i]);
            if (!slots) {
                throw UsageProblem("--slots takes a list such as 0-7,12 (slots 0 to 31)");
            }
        } else if (!file && !args[i].starts_with("--")) {
            file = std::string(args[i]);
        } else if (file && !number && !args[i].starts_with("--")) {
            int read = 0;
            const char* end = args[i].data() + args[i].size();
            const auto [stop, error] = std::from_chars(args[i].data(), end, read);
            // The whole text must be a positive int: "0", "-3" and "12x" are refused.
            if (error != std::errc() || stop != end || read <= 0) {
                throw UsageProblem("POINT '" + std::string(args[i]) +
                                   "' is not a number that history lists");
            }
            number = read;
        } else {
            throw UsageProblem("restore takes FILE [POINT] [--slots LIST]");
        }
    }
    if (!file) {
        throw UsageProblem("restore takes FILE [POINT] [--slots LIST]");
    }

    Roster roster = GameRoster();
    const RosterContents now = LoadRoster(*file, roster);
    const std::vector<int> chosen = slots.value_or(AllSlots());
    // Starts from the present contents, so whatever is not chosen stays. With --slots 0-7, slots 0
    // to 7 come from the point, while slots 8 to 31 and the settings stay; without --slots the
    // settings come from the point too.
    const auto restored = [&](const RestorePoint& point) {
        RosterContents contents = now;
        for (const int slot : chosen) {
            contents.Bots[slot] = point.contents.Bots[slot];
        }
        if (!slots) {
            contents.Settings = point.contents.Settings;
        }
        return contents;
    };

    const std::vector<RestorePoint> points = History().Points(*file);
    const RestorePoint* point = nullptr;
    // Searches from the back and stops at the first match. Without a POINT that is the last one
    // marked Saved: of 1 saved, 2 saved and 3 changed elsewhere it picks 2. A given POINT is
    // matched by its number, whatever its source.
    for (auto it = points.rbegin(); it != points.rend() && point == nullptr; ++it) {
        if (number ? it->number == *number : it->source == PointSource::Saved) {
            point = &*it;
        }
    }
    if (point == nullptr) {
        throw RequestProblem(number ? "no restore point " + IntToText(*number) + " of " +
                                          FullPath(*file) + " is kept (see history FILE)"
                                    : "Zandor has kept no roster it saved into " + FullPath(*file) +
                                          " (see history FILE)");
    }
    const RosterContents contents = restored(*point);
    // Compared after the merge: with --slots, a file whose chosen slots match already counts as
    // holding the point, even if its other slots differ. Nothing is written then.
    if (contents == now) {
        return FullPath(*file) + " already holds point " + IntToText(point->number) + "\n";
    }
    // Holds the settings' values and the list of those to write; with --slots that list is empty.
    const SettingsToWrite settings{
        contents.Settings,
        slots ? std::vector<RosterSetting>{}
              : std::vector<RosterSetting>(std::begin(kRosterSettings), std::end(kRosterSettings))};
    SaveRosterTable(*file, contents.Bots, roster, {}, nullptr, &settings);
    // The changes listed are those this restore made to the file, not those that history shows for
    // the point.
    return "Restored point " + IntToText(point->number) + " (" + TimeText(point->time) + ") into " +
           FullPath(*file) + ": " + ChangesText(ChangesBetween(now, contents), now, contents) +
           "\n";
}

// Gives an empty string both when there is no history and when no change is found.
std::string ChangedElsewhereReport(const std::string& path, const RosterContents& now) {
    const std::shared_ptr<RosterHistory> history = RestorePointHistory();
    if (!history) {
        return {};
    }
    const std::optional<ChangedElsewhere> found = FindChangeElsewhere(*history, path, now);
    if (!found) {
        return {};
    }
    std::string report = "The bots in " + Utf8Text(Utf8Path(path).filename()) +
                         " changed since Zandor saved them on " + TimeText(found->point.time) +
                         " (point " + IntToText(found->point.number) +
                         ") — the game writes its own roster when it quits\n";
    // The present name comes first, then the saved one; both are printed even when they are equal.
    for (const int slot : found->changes.bots) {
        report += "  " + SlotLabel(slot) + ": " + Name(now.Bots[slot]) + ", saved as " +
                  Name(found->point.contents.Bots[slot]) + "\n";
    }
    for (const RosterSetting which : found->changes.settings) {
        report += "  " + SettingKey(which) + " changed\n";
    }
    // Given just FILE, RestoreFromHistory takes the last point marked Saved, with its settings and
    // all slots.
    report += "  'zandor-roster restore FILE' brings the saved roster back\n";
    return report;
}

}  // namespace zandor
