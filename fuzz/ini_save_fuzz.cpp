// SPDX-License-Identifier: MIT
// Any bytes as a file, in whichever encoding they read as: saving a roster into it and reading
// it back gives the same roster, and every line that is not a bot entry comes through
// unchanged and in order (what follows a NUL, which the game does not read, unit for unit);
// a roster written over entries all read at once gives the bytes written key by key.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/ini/ini_document.h"
#include "files/ini/profile_file.h"
#include "files/ini/text_encoding.h"
#include "files/roster_file.h"
#include "roster/errors.h"
#include "roster/fields.h"
#include "roster/numbers/number_text.h"
#include "roster/roster.h"

namespace {

using namespace zandor;

BotTable SampleRoster() {
    BotTable table{};
    for (int slot = 0; slot < BotCount; ++slot) {
        BotData& bot = table[slot];
        bot.Face = "SoldierSkins.Face" + std::to_string(slot);
        bot.Name = slot % 3 == 0 ? "" : "Name=" + std::to_string(slot) + "\xC3\xA9";  // é
        bot.Team = slot * 37 - 100;
        bot.Skill = FloatToReal6(slot / 7.0L - 2);
        bot.Camping = FloatToReal6(0.01L * slot);
        bot.Jumpy = static_cast<std::uint8_t>(slot % 3);
    }
    return table;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

bool IsBotLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    if (line == std::string("[") + kBotSectionName + "]") {
        return true;  // a save may append the section
    }
    for (const Field& row : kFields) {
        const std::string_view prefix = row.prefix;
        if (line.size() >= prefix.size()) {
            bool same = true;
            for (std::size_t i = 0; i < prefix.size() && same; ++i) {
                same = (line[i] | 0x20) == (prefix[i] | 0x20);
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string_view> OtherLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        if (!IsBotLine(bytes.substr(pos, end - pos))) {
            lines.push_back(bytes.substr(pos, end - pos));
        }
        pos = end + (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
                             bytes[end + 1] == '\n'
                         ? 2
                         : 1);
    }
    return lines;
}

// The text the lines are read from: a UTF-16LE file's units as UTF-8 (a last byte that makes
// no unit is no text: it must come through on its own), any other file's bytes.
std::string Text(const std::string& bytes) {
    if (DetectTextEncoding(bytes) != TextEncoding::Utf16Le) {
        return bytes;
    }
    return Utf16LeToUtf8(std::string_view(bytes).substr(2, (bytes.size() - 2) / 2 * 2));
}

char LastOddByte(const std::string& bytes) {
    const bool odd = DetectTextEncoding(bytes) == TextEncoding::Utf16Le && bytes.size() % 2 == 1;
    return odd ? bytes.back() : '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const BotTable roster = SampleRoster();
    const std::string original(reinterpret_cast<const char*>(data), size);
    IniDocument document(original);
    if (document.IsUtf16Be()) {
        return 0;
    }
    for (const Field& row : kFields) {
        for (int slot = 0; slot < BotCount; ++slot) {
            document.SetValue(kBotSectionName, EntryKey(row, slot), FileText(row, roster[slot]));
        }
    }
    const std::string saved = document.Bytes();
    const auto written = [&](bool atOnce) -> std::optional<std::string> {
        ProfileFile file("User.ini", original);
        try {
            if (atOnce) {
                WriteRoster(file, roster, GameRoster());
            } else {
                for (const Field& row : kFields) {
                    for (int slot = 0; slot < BotCount; ++slot) {
                        WriteRosterEntry(file, row, slot, roster[slot], GameRoster());
                    }
                }
            }
        } catch (const ZandorError&) {
            return std::nullopt;
        }
        return file.Document().Bytes();
    };
    if (written(true) != written(false)) {
        std::abort();
    }
    const IniDocument reread(saved);
    for (const Field& row : kFields) {
        for (int slot = 0; slot < BotCount; ++slot) {
            if (reread.Value(kBotSectionName, EntryKey(row, slot)) != FileText(row, roster[slot])) {
                std::abort();
            }
        }
    }
    // The game reads up to the first NUL: before it, every other line comes through; from it
    // on, every byte (new lines go before it, where the game reads them).
    const std::string originalText = Text(original);
    const std::string savedText = Text(saved);
    const std::string_view before(originalText.data(),
                                  std::min(originalText.find('\0'), originalText.size()));
    const std::string_view savedBefore(savedText.data(),
                                       std::min(savedText.find('\0'), savedText.size()));
    if (OtherLines(before) != OtherLines(savedBefore) ||
        LastOddByte(original) != LastOddByte(saved) ||
        std::string_view(originalText).substr(before.size()) !=
            std::string_view(savedText).substr(savedBefore.size())) {
        std::abort();
    }
    return 0;
}
