#include "cli/choice_commands.h"

#include <stdexcept>

#include "files/game_registry.h"
#include "files/key_table.h"
#include "files/roster_file.h"
#include "roster/charset.h"
#include "roster/int_text.h"

namespace zandor {

namespace {

ChoiceList InstalledChoices(const std::string& folder) {
    std::optional<ChoiceList> installed = ReadInstalledChoices(folder);
    if (!installed) {
        throw std::runtime_error(folder + " holds no registry file (*.int) of the game");
    }
    return *std::move(installed);
}

std::string Problem(int slot, std::string_view field, const std::string& value,
                    const std::string& reason) {
    return "Bot #" + IntToText(slot) + ": " + std::string(field) + " \"" + Cp1252ToUtf8(value) +
           "\" " + reason + "\n";
}

}  // namespace

std::string ListChoices(const std::string& folder) {
    return InstalledChoices(folder).ToTsv();
}

std::string CheckRoster(const std::string& path, const std::string& folder) {
    const ChoiceList installed = InstalledChoices(folder);
    const ProfileFile file(path);
    if (file.State() != FileState::Regular) {
        throw std::runtime_error(path + " cannot be read");
    }
    Roster roster;
    InitialiseRoster(roster);
    const BotTable bots = ReadRoster(file, roster);

    std::string report;
    for (int slot = 0; slot < BotCount; ++slot) {
        const botdata& bot = bots[slot];
        const bool skinKnown = installed.HasValue(ChoiceKind::Skin, bot.Skin);
        if (!bot.Face.empty()) {
            if (skinKnown && !installed.HasFace(bot.Face, bot.Skin)) {
                report += Problem(slot, "Face", bot.Face,
                                  "is not a face of skin " + Cp1252ToUtf8(bot.Skin));
            } else if (!skinKnown && !installed.HasValue(ChoiceKind::Face, bot.Face)) {
                report += Problem(slot, "Face", bot.Face, "is not installed");
            }
        }
        const std::pair<std::string_view, std::pair<const std::string*, ChoiceKind>> fields[] = {
            {"Class", {&bot.BotClass, ChoiceKind::Class}},
            {"Skin", {&bot.Skin, ChoiceKind::Skin}},
            {"Voice", {&bot.Voice, ChoiceKind::Voice}},
            {"FavWeapon", {&bot.FavWeapon, ChoiceKind::Weapon}}};
        for (const auto& [field, valueAndKind] : fields) {
            const auto& [value, kind] = valueAndKind;
            if (!value->empty() && !installed.HasValue(kind, *value)) {
                report += Problem(slot, field, *value, "is not installed");
            }
        }
    }
    return report;
}

}  // namespace zandor
