// SPDX-License-Identifier: MIT
// Any bytes as a file: reading the 448 bot entries never crashes and never yields a value
// longer than 1023 characters, and every entry that is there has a line within the file; the
// roster read in one pass over its section is the one read key by key from its index.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "files/ini/ini_document.h"
#include "files/ini/profile_file.h"
#include "files/roster_file.h"
#include "roster/errors.h"
#include "roster/fields.h"
#include "roster/roster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandor;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const IniDocument document(bytes);
    const auto roster = [&](bool indexedFirst) -> std::optional<RosterContents> {
        const ProfileFile file("User.ini", bytes);
        if (indexedFirst) {
            (void)file.Entry(kBotSectionName, "");  // indexes the section
        }
        try {
            return ReadRosterContents(file, GameRoster());
        } catch (const ZandorError&) {
            return std::nullopt;
        }
    };
    const std::optional<RosterContents> onePass = roster(false);
    const std::optional<RosterContents> byKey = roster(true);
    if (onePass != byKey) {
        std::abort();
    }
    for (const Field& row : kFields) {
        for (int slot = 0; slot < BotCount; ++slot) {
            const auto value = document.Value(kBotSectionName, EntryKey(row, slot));
            const auto characters = [](const std::string& text) {
                return std::count_if(text.begin(), text.end(), [](char c) {
                    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                });
            };
            if (value &&
                static_cast<std::size_t>(characters(*value)) > IniDocument::kMaxValueLength) {
                std::abort();
            }
            const auto line = document.LineOf(kBotSectionName, EntryKey(row, slot));
            if (value.has_value() != line.has_value() ||
                (line && (*line < 1 || *line > size + 1))) {
                std::abort();
            }
        }
    }
    return 0;
}
