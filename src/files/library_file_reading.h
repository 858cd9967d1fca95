// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/ini/profile_file.h"
#include "files/roster_file.h"
#include "roster/fields.h"
#include "roster/roster.h"

namespace zandor {

// A bot that a library file holds: a slot its bot section mentions, with the values it loads.
struct FileBot {
    int slot;
    BotData bot;
    friend bool operator==(const FileBot&, const FileBot&) = default;
};

// The bots of one library file, read as a load reads them (ReadRoster: the game's rules, a
// missing entry the slot's own value in DefaultBots), each slot the file's bot section mentions
// (MentionedSlots), in slot order. Throws ReadError and EntryError as that load does: a file
// that cannot be read, holds no bot section where `need` requires one, or holds an entry that
// does not convert.
//
// Reading a library means reading thousands of files of 448 entries: this reader takes the
// bot section's entries in one pass over the bytes, without a copy of any key, and reads each
// number text once (most of a library's numbers are the same few texts). What it is not sure
// to read as the general reader does (a UTF-16 file, a value longer than the game reads, a
// file without bot section, an entry that does not convert) it hands to that reader, so that
// the result and the errors are always the same. One reader per thread.
class LibraryFileReader {
public:
    explicit LibraryFileReader(const Roster& roster);

    // Appends the file's bots to `bots`; returns how many.
    std::size_t Read(const std::string& path, const FileContents& contents, SectionNeed need,
                     std::vector<FileBot>& bots);

private:
    struct Value {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool found = false;
    };
    using Entries = std::array<std::array<Value, BotCount>, kFields.size()>;

    bool ReadFast(std::string_view bytes, std::vector<FileBot>& bots);
    bool FindEntries(std::string_view text, Entries& entries, std::uint32_t& mentioned) const;
    bool StoreNumber(const Field& row, std::string_view text, BotData& bot);

    const Roster& roster_;
    std::string foldedSection_;
    // The number texts read so far and the values they give (bounded: a library of many
    // different texts just reads the others each time).
    std::unordered_map<std::string, Real6> numbers_;
};

// The same bots read by the general INI reader (ProfileFile, ReadRoster, MentionedSlots): what
// LibraryFileReader must always agree with.
std::vector<FileBot> ReadBotsOfFile(const ProfileFile& file, const Roster& roster,
                                    SectionNeed need);

}  // namespace zandor
