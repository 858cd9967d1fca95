// SPDX-License-Identifier: MIT
#include "game_view.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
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

// The cast to unsigned char matters: std::tolower is undefined for a negative value, which a byte
// above 7F can be as a plain char.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Returns a view into the caller's text, so that text has to outlive the result. A text of blanks
// alone comes back empty.
std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    return text;
}

// atof into a float: leading white space, then the longest number; 0 for none.
std::string AsFloat(std::string_view text) {
    text = SkipSpaces(text);
    // std::from_chars takes neither leading white space nor a plus sign, while atof takes both, so
    // they are removed by hand.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // from_chars leaves the value alone when it finds no number, so this start value is the result
    // for such a text. "1,5" stops at the comma and gives 1.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    char buffer[32];
    // Narrowed to float first, then written as the shortest text that reads back as that float.
    // "0.90" and "0.9" therefore both become "0.9f" and compare equal.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
    return std::string(buffer, end) + "f";
}

// atoi: leading white space, a sign and digits; 0 for none.
long AsInt(std::string_view text) {
    text = SkipSpaces(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Stays 0 when no digits follow, as for "$2"; "12abc" gives 12.
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The mark added to each value keeps the kinds apart, so the integer 1 ("1i"), the byte 1 ("1b"),
// the float 1 ("1f") and the text '1' never compare equal.
std::string Typed(std::size_t row, std::string_view value) {
    if (kKeys[row] == "BotTeams") {
        return std::to_string(AsInt(value)) + "i";
    }
    if (kKeys[row] == "BotJumpy") {
        // Only the low eight bits are kept: 256 becomes "0b" and -1 becomes "255b".
        return std::to_string(static_cast<unsigned char>(AsInt(value))) + "b";
    }
    // Rows 6 to 11 of kKeys run from BotSkills to StrafingAbility. Reordering kKeys means changing
    // these bounds as well as the stock table's columns.
    if (row >= 6 && row <= 11) {
        return AsFloat(value);
    }
    return "'" + std::string(value) + "'";
}

// Each separator ends a part, so a CR LF pair yields an empty part between its two characters, and
// an empty text yields one empty part. The parts are views into the text and copy nothing.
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
    // Built on the first call and kept, so the table is read from disk once.
    static const GameView stock = [] {
        GameView view;
        // Has to live as long as the lines and cells, which point into it; Typed copies what the
        // view keeps.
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

void PutUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    // The number of bytes that follow the lead byte. U+20AC needs two: the lead is E0 | 2 = E2,
    // then come 82 and AC, six bits each from the highest down.
    const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[extra] | (c >> (6 * extra)));
    for (int i = extra - 1; i >= 0; --i) {
        out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
    }
}

// Whether every byte above 7F belongs to a well-formed UTF-8 sequence (no overlong form, no
// surrogate, nothing beyond U+10FFFF).
bool WellFormedUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The leading bits of the first byte give the length: 110, 1110 and 11110 announce one,
        // two and three more bytes. A continuation byte in this place, or F8 and above, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text is not well formed. The added 1 lets a single
        // byte pass at the last position.
        if (extra < 0 || i + extra >= bytes.size() + (extra == 0 ? 1 : 0)) {
            return false;
        }
        // Keeps the payload of the lead byte: the mask is 1F, 0F or 07 for one, two or three more
        // bytes.
        std::uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next >> 6) != 2) {
                return false;
            }
            c = c << 6 | (next & 0x3F);
        }
        // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += 1 + extra;
    }
    return true;
}

// The text of the file as the game decodes it, as UTF-8: UTF-16LE after its mark; UTF-8 where
// it is well formed (a UTF-8 mark stays, as text); else Windows-1252, byte by byte.
std::string GameText(std::string_view bytes) {
    std::string text;
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        // Stops before a lone last byte, which makes no unit.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            std::uint32_t unit = static_cast<unsigned char>(bytes[i]) |
                                 static_cast<unsigned char>(bytes[i + 1]) << 8;
            if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
                const std::uint32_t low = static_cast<unsigned char>(bytes[i + 2]) |
                                          static_cast<unsigned char>(bytes[i + 3]) << 8;
                if (low >= 0xDC00 && low < 0xE000) {
                    // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) =
                    // 0x1F600. The extra step of 2 skips the second unit; a surrogate without its
                    // partner is written out as it stands.
                    unit = 0x10000 + ((unit - 0xD800) << 10 | (low - 0xDC00));
                    i += 2;
                }
            }
            PutUtf8(text, unit);
        }
        return text;
    }
    // Tested on the whole file: one ill-formed sequence makes every byte be read as Windows-1252.
    // A UTF-8 mark that stays keeps a header on the first line from beginning with "[".
    if (WellFormedUtf8(bytes)) {
        return std::string(bytes);
    }
    // Windows-1252's row 80-9F; its five unassigned bytes stand for the C1 controls.
    constexpr std::uint32_t kRow80[32] = {
        0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
        0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        PutUtf8(text, b >= 0x80 && b < 0xA0 ? kRow80[b - 0x80] : b);
    }
    return text;
}

// The bot section's entries by lower-case key, the last of each.
std::map<std::string, std::string> BotSectionEntries(std::string_view bytes) {
    // Decoded before the cut at the NUL, since in UTF-16 each ASCII character carries a zero byte.
    // The views below point into this string.
    const std::string decoded = GameText(bytes);
    std::string_view userIni = decoded;
    userIni = userIni.substr(0, userIni.find('\0'));  // the game reads nothing after a NUL
    std::map<std::string, std::string> section;       // by lower-case key; the last one counts
    bool inBots = false;
    for (const std::string_view line : Split(userIni, "\r\n")) {
        // Every header sets the state anew, so repeated bot sections are merged. "[
        // Botpack.ChallengeBotInfo ]" is a header too, but its blanks make it another section.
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
            // Assigning replaces an earlier entry, so the last one counts. The key is not trimmed:
            // " BotNames[3]" keeps its blank and no lookup finds it.
            section[Lower(line.substr(0, equals))] = std::string(value);
        }
    }
    return section;
}

// The key has to be given in lower case, as the map holds it. Any text but the four known ones,
// "yes" for instance, gives gameValue.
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
        // An entry that is present but holds no number gives 0, while a missing one leaves the 1
        // of the struct. 257 wraps to 1.
        view.difficulty = static_cast<unsigned char>(AsInt(found->second));
    }
    view.adjustSkill = AsBoolean(section, "badjustskill", false);
    view.randomOrder = AsBoolean(section, "brandomorder", true);
    return view;
}

GameView GameReads(std::string_view userIni) {
    const std::map<std::string, std::string> section = BotSectionEntries(userIni);
    // A copy of the stock values, which the entries found then replace one by one.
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
    // Rows on the outside, so the result lists a key's slots together, from 0 to 31, before the
    // next key.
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
