// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "files/ini/profile_file.h"
#include "roster/roster.h"

namespace zandor {

// When a file was last changed, and its size, to tell whether it changed since it was read;
// `known` false where neither could be found.
struct FileStamp {
    std::filesystem::file_time_type modified{};
    std::uintmax_t size = 0;
    bool known = false;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const std::string& path);

// A file of the library: its path (UTF-8) and, where it could not be read or does not load,
// why (a ReadError or an EntryError, for the words of the layer above).
struct LibraryFile {
    LibraryFile(std::string filePath = {}, std::exception_ptr problem = nullptr)
        : path(std::move(filePath)), error(std::move(problem)) {}

    std::string path;
    std::exception_ptr error;
    FileStamp stamp;  // taken as the file was read
};

// Whether the file changed on disk (or went) since the library read it.
bool ChangedSinceRead(const LibraryFile& file);

// A bot of the library: what one slot of a library file holds for the game.
struct LibraryBot {
    BotData bot;
    int slot;          // its slot in its file
    std::size_t file;  // index into BotLibrary::files
};

struct BotLibrary {
    std::vector<LibraryFile> files;  // in the order of their paths
    std::vector<LibraryBot> bots;    // by file, then by slot
};

// At most this many files are read from the folders of a library; at most this deep below
// each folder.
inline constexpr std::size_t kMaxLibraryFiles = 20000;
inline constexpr int kMaxLibraryDepth = 8;

// At most this many bots are read from a whole library, holding at most this many bytes of
// texts (names, faces, classes, skins, voices, weapons): a library beyond them (a million
// bots) still reads, into the memory a window can spare, and says what it left out.
inline constexpr std::size_t kMaxLibraryBots = 250000;
inline constexpr std::size_t kMaxLibraryTextBytes = 64 * 1024 * 1024;
struct LibraryBounds {
    std::size_t bots = kMaxLibraryBots;
    std::size_t textBytes = kMaxLibraryTextBytes;
};

// Whether a file's name makes it a library file: a bot file (.kbo) or a User.ini, letter case
// ignored.
bool IsLibraryFileName(const std::string& name);

// The library that the places hold: each place a library file itself or a folder, whose
// library files (in it and its subfolders) are read. A bot of a file is a slot the file's bot
// section holds at least one entry for, with the values that slot loads (a missing entry is
// the game's own value for that slot of that file); slots a file does not mention are not
// listed. A place or file that cannot be read is listed with its error and keeps no other
// file from loading. A stop requested through `stop` ends the read between two files: what it
// returns then is incomplete and only fit to be dropped. Files are read whole, in the order of
// their paths, within `bounds`: the first file whose bots would go beyond them is listed with
// ReadProblem::TooManyBots, and it and every file after it are left out.
BotLibrary ReadLibrary(const std::vector<std::string>& places, const Roster& roster,
                       std::stop_token stop = {}, LibraryBounds bounds = {});

// The slots (ascending) for which the file's bot section holds at least one entry.
std::vector<int> MentionedSlots(const ProfileFile& file, const Roster& roster);

// Bots of the library dealt into slots of a roster (the window's and the companion's deal).
struct LibraryDeal {
    struct Dealt {
        int slot;
        std::size_t bot;  // index into BotLibrary::bots
    };
    std::vector<Dealt> bots;   // in the order of the slots
    bool tooFewNames = false;  // each name was dealt once; the other slots keep their bots
};

// Draws, with the seed, a bot of `candidates` (indexes into the library's bots) for each slot,
// no name twice in the roster (SameNameForGame): not among those dealt, nor among the bots of
// `roster` in the slots not dealt into or left over when the names run out.
LibraryDeal DealFromLibrary(const BotLibrary& library, std::span<const std::size_t> candidates,
                            const BotTable& roster, std::span<const int> slots, std::uint64_t seed);

// Every bot of the library, as candidates.
std::vector<std::size_t> AllLibraryBots(const BotLibrary& library);

// Puts the bot into the first slot of "My bots.kbo" in the folder (then "My bots 2.kbo", ...)
// that the file does not mention, with all its entries, in one safe save; creates the folder
// where needed. A file that does not load (so that the library leaves it out) is passed over
// and left as it is. Returns the file's path, the slot and the files passed over. Throws
// WriteError.
struct AddedBot {
    std::string path;
    int slot = 0;
    std::vector<std::string> passedOver;
};
AddedBot AddBotToLibrary(const std::string& folder, const BotData& bot, const Roster& roster);

}  // namespace zandor
