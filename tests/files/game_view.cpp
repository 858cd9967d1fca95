// SPDX-License-Identifier: MIT
#include "game_view.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>

#include "test_files.h"

namespace zandor::testing_support {

namespace {

// The file's key names, in the order of the stock table's columns.
constexpr std::array<std::string_view, 14> kKeys = {
    "BotFaces",  "BotNames",        "BotTeams",       "BotClasses",  "BotSkins",
    "VoiceType", "BotSkills",       "BotAccuracy",    "CombatStyle", "Alertness",
    "Camping",   "StrafingAbility", "FavoriteWeapon", "BotJumpy"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    return text;
}

// atof into a float: leading white space, then the longest number; 0 for none.
std::string AsFloat(std::string_view text) {
    text = SkipSpaces(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
    return std::string(buffer, end) + "f";
}

// atoi: leading white space, a sign and digits; 0 for none.
long AsInt(std::string_view text) {
    text = SkipSpaces(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Typed(std::size_t row, std::string_view value) {
    if (kKeys[row] == "BotTeams") {
        return std::to_string(AsInt(value)) + "i";
    }
    if (kKeys[row] == "BotJumpy") {
        return std::to_string(static_cast<unsigned char>(AsInt(value))) + "b";
    }
    if (row >= 6 && row <= 11) {
        return AsFloat(value);
    }
    return "'" + std::string(value) + "'";
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

const GameView& StockView() {
    static const GameView stock = [] {
        GameView view;
        const std::string table = ReadBytes(FixturePath("stock-roster.tsv"));
        std::vector<std::string_view> lines = Split(table, "\n");
        for (std::size_t slot = 0; slot < view.size(); ++slot) {
            const std::vector<std::string_view> cells = Split(lines.at(slot + 1), "\t");
            for (std::size_t row = 0; row < kKeys.size(); ++row) {
                view[slot][row] = Typed(row, cells.at(row + 1));
            }
        }
        return view;
    }();
    return stock;
}

}  // namespace

namespace {

// The bot section's entries by lower-case key, the last of each.
std::map<std::string, std::string> BotSectionEntries(std::string_view userIni) {
    userIni = userIni.substr(0, userIni.find('\0'));  // the game reads nothing after a NUL
    std::map<std::string, std::string> section;       // by lower-case key; the last one counts
    bool inBots = false;
    for (const std::string_view line : Split(userIni, "\r\n")) {
        if (line.starts_with('[') && line.ends_with(']')) {
            inBots = Lower(line) == "[botpack.challengebotinfo]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inBots && equals != std::string_view::npos) {
            std::string_view value = line.substr(equals + 1);
            // The game drops a first and a last double quote; a lone one is both.
            if (!value.empty() && value.front() == '"' && value.back() == '"') {
                value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
            }
            section[Lower(line.substr(0, equals))] = std::string(value);
        }
    }
    return section;
}

bool AsBoolean(const std::map<std::string, std::string>& section, const std::string& key,
               bool gameValue) {
    const auto found = section.find(key);
    if (found == section.end()) {
        return gameValue;
    }
    const std::string value = Lower(found->second);
    return value == "true" || value == "1"    ? true
           : value == "false" || value == "0" ? false
                                              : gameValue;
}

}  // namespace

GameSettingsView GameReadsSettings(std::string_view userIni) {
    const std::map<std::string, std::string> section = BotSectionEntries(userIni);
    GameSettingsView view;
    if (const auto found = section.find("difficulty"); found != section.end()) {
        view.difficulty = static_cast<unsigned char>(AsInt(found->second));
    }
    view.adjustSkill = AsBoolean(section, "badjustskill", false);
    view.randomOrder = AsBoolean(section, "brandomorder", true);
    return view;
}

GameView GameReads(std::string_view userIni) {
    const std::map<std::string, std::string> section = BotSectionEntries(userIni);
    GameView view = StockView();
    for (std::size_t slot = 0; slot < view.size(); ++slot) {
        for (std::size_t row = 0; row < kKeys.size(); ++row) {
            const auto found =
                section.find(Lower(std::string(kKeys[row]) + "[" + std::to_string(slot) + "]"));
            if (found != section.end()) {
                view[slot][row] = Typed(row, found->second);
            }
        }
    }
    return view;
}

std::vector<std::string> GameDifferences(const GameView& before, const GameView& after) {
    std::vector<std::string> differences;
    for (std::size_t row = 0; row < kKeys.size(); ++row) {
        for (std::size_t slot = 0; slot < before.size(); ++slot) {
            if (before[slot][row] != after[slot][row]) {
                differences.push_back(std::string(kKeys[row]) + "[" + std::to_string(slot) + "]");
            }
        }
    }
    return differences;
}

}  // namespace zandor::testing_support
