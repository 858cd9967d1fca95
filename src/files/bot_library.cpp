// SPDX-License-Identifier: MIT
#include "files/bot_library.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>
#include <thread>

#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "files/system/utf8_path.h"
#include "roster/deal.h"
#include "roster/fields.h"
#include "roster/numbers/int_text.h"
#include "roster/text/ascii_case.h"

namespace zandor {

namespace fs = std::filesystem;

namespace {

ReadProblem ProblemOf(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory ? ReadProblem::NotFound
           : error == std::errc::permission_denied       ? ReadProblem::AccessDenied
                                                         : ReadProblem::Failed;
}

void LeaveOut(std::vector<LibraryFile>& files, const fs::path& path, ReadProblem problem,
              const std::error_code& error = {}) {
    files.push_back(
        {Utf8Text(path), std::make_exception_ptr(ReadError(Utf8Text(path), problem, error))});
}

// Walks one folder of the library: its entries in the order of their names (the same on
// every system), links followed, into subfolders up to kMaxLibraryDepth below the place.
// `ancestors` are the real paths of the folders walked into, to find a link that leads back
// into one of them. What is left out is listed with its reason, like a file that does not
// load.
void WalkFolder(const fs::path& folder, int depth, std::vector<fs::path>& ancestors,
                std::vector<LibraryFile>& found, std::vector<LibraryFile>& leftOut,
                const std::stop_token& stop) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    if (error) {
        LeaveOut(leftOut, folder, ProblemOf(error), error);
        return;
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path& path : entries) {
        if (stop.stop_requested()) {
            return;
        }
        std::error_code linkError, kindError;
        const bool link = fs::is_symlink(path, linkError);
        const fs::file_status status = fs::status(path, kindError);
        if (link && (kindError || !fs::exists(status))) {
            LeaveOut(leftOut, path, ReadProblem::LinkDangles);
            continue;
        }
        if (fs::is_directory(status)) {
            if (IsLibraryFileName(Utf8Text(path.filename()))) {
                LeaveOut(leftOut, path, ReadProblem::Folder);  // named like a bot file
            }
            if (depth >= kMaxLibraryDepth) {
                LeaveOut(leftOut, path, ReadProblem::TooDeep);
                continue;
            }
            std::error_code realError;
            const fs::path real = fs::canonical(path, realError);
            if (realError) {
                LeaveOut(leftOut, path, ProblemOf(realError), realError);
                continue;
            }
            if (std::find(ancestors.begin(), ancestors.end(), real) != ancestors.end()) {
                LeaveOut(leftOut, path, ReadProblem::LinkLoops);
                continue;
            }
            ancestors.push_back(real);
            WalkFolder(path, depth + 1, ancestors, found, leftOut, stop);
            ancestors.pop_back();
        } else if (fs::is_regular_file(status) && IsLibraryFileName(Utf8Text(path.filename()))) {
            found.push_back({Utf8Text(path), nullptr});
        }
    }
}

// The library files of one folder, in the order of their paths; beyond kMaxLibraryFiles the
// first that many, and a row saying so.
void ListFolder(const std::string& folder, std::vector<LibraryFile>& files,
                const std::stop_token& stop) {
    std::error_code error;
    const fs::path real = fs::canonical(Utf8Path(folder), error);
    if (error) {
        files.push_back(
            {folder, std::make_exception_ptr(ReadError(folder, ProblemOf(error), error))});
        return;
    }
    std::vector<fs::path> ancestors = {real};
    std::vector<LibraryFile> found;
    WalkFolder(Utf8Path(folder), 0, ancestors, found, files, stop);
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    if (found.size() > kMaxLibraryFiles) {
        found.resize(kMaxLibraryFiles);
        files.push_back(
            {folder, std::make_exception_ptr(ReadError(folder, ReadProblem::TooManyFiles))});
    }
    files.insert(files.end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
}

// Each file once, also when two places reach it (one folder inside another, or a link): the
// first of its paths is kept. A row of what is left out is kept once too.
void DropFilesReachedTwice(std::vector<LibraryFile>& files, const std::stop_token& stop) {
    std::set<std::string> seen;
    std::vector<LibraryFile> kept;
    for (LibraryFile& file : files) {
        if (stop.stop_requested()) {
            break;
        }
        if (file.error) {
            if (!seen.insert("?" + file.path).second) {  // the same row from another place
                continue;
            }
        } else {
            std::error_code error;
            const fs::path real = fs::canonical(Utf8Path(file.path), error);
            if (!error && !seen.insert(Utf8Text(real)).second) {
                continue;
            }
        }
        kept.push_back(std::move(file));
    }
    files = std::move(kept);
}

// The library files the places name: a file as it is, a folder by what it holds.
std::vector<LibraryFile> ListPlaces(const std::vector<std::string>& places,
                                    const std::stop_token& stop) {
    std::vector<LibraryFile> files;
    for (const std::string& place : places) {
        std::error_code error;
        if (fs::is_directory(Utf8Path(place), error)) {
            ListFolder(place, files, stop);
        } else {
            files.push_back({place, nullptr});  // reading it tells what is wrong
        }
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& a, const auto& b) { return a.path < b.path; });
    DropFilesReachedTwice(files, stop);
    return files;
}

void ReadLibraryFile(LibraryFile& file, std::size_t index, const Roster& roster,
                     std::vector<LibraryBot>& bots) {
    // Before the read: a change while it reads makes the file count as changed.
    file.stamp = StampOf(file.path);
    try {
        const ProfileFile profile(file.path);
        if (SectionNeedOf(file.path) == SectionNeed::Required) {
            profile.RequireSection(roster.BotSection);
        }
        BotTable table = ReadRoster(profile, roster);
        for (const int slot : MentionedSlots(profile, roster)) {
            bots.push_back({std::move(table[slot]), slot, index});
        }
    } catch (const ZandorError&) {
        file.error = std::current_exception();
    }
}

// Whether the library would read the file's bots: it can be read, holds the bot section and
// every entry converts.
bool LoadsAsLibraryFile(const ProfileFile& file, const Roster& roster) {
    try {
        file.RequireSection(roster.BotSection);
        ReadRoster(file, roster);
        return true;
    } catch (const ZandorError&) {
        return false;
    }
}

std::string LibraryFileName(int number) {
    return number == 1 ? "My bots.kbo" : "My bots " + IntToText(number) + ".kbo";
}

}  // namespace

FileStamp StampOf(const std::string& path) {
    std::error_code timeError, sizeError;
    const fs::file_time_type modified = fs::last_write_time(Utf8Path(path), timeError);
    const std::uintmax_t size = fs::file_size(Utf8Path(path), sizeError);
    if (timeError || sizeError) {
        return {};
    }
    return {modified, size, true};
}

bool ChangedSinceRead(const LibraryFile& file) {
    return StampOf(file.path) != file.stamp;
}

bool IsLibraryFileName(const std::string& name) {
    return SectionNeedOf(name) == SectionNeed::Required || SameIgnoringCase(name, "User.ini");
}

// The files are read on a few threads at once, each its own share in order: the library's
// benchmark shows the reading bound by the processor, not the disk.
BotLibrary ReadLibrary(const std::vector<std::string>& places, const Roster& roster,
                       std::stop_token stop) {
    BotLibrary library;
    library.files = ListPlaces(places, stop);
    const std::size_t count = library.files.size();
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    const std::size_t share = (count + threads - 1) / std::max<std::size_t>(threads, 1);
    std::vector<std::vector<LibraryBot>> bots(threads);
    const auto readShare = [&](std::size_t part) {
        for (std::size_t i = part * share; i < std::min(count, (part + 1) * share); ++i) {
            if (stop.stop_requested()) {
                return;
            }
            if (!library.files[i].error) {
                ReadLibraryFile(library.files[i], i, roster, bots[part]);
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t part = 1; part < threads && part * share < count; ++part) {
            helpers.emplace_back(readShare, part);
        }
        readShare(0);
    }  // the helpers are joined here
    for (std::vector<LibraryBot>& part : bots) {
        library.bots.insert(library.bots.end(), std::make_move_iterator(part.begin()),
                            std::make_move_iterator(part.end()));
    }
    return library;
}

std::vector<int> MentionedSlots(const ProfileFile& file, const Roster& roster) {
    std::vector<int> slots;
    for (int slot = 0; slot < BotCount; ++slot) {
        const bool mentioned =
            std::any_of(std::begin(kFields), std::end(kFields), [&](const Field& row) {
                return file.Document().EntryCount(roster.BotSection, EntryKey(row, slot)) > 0;
            });
        if (mentioned) {
            slots.push_back(slot);
        }
    }
    return slots;
}

LibraryDeal DealFromLibrary(const BotLibrary& library, std::span<const std::size_t> candidates,
                            const BotTable& roster, std::span<const int> slots,
                            std::uint64_t seed) {
    std::vector<std::string> names;
    for (const std::size_t candidate : candidates) {
        names.push_back(library.bots[candidate].bot.Name);
    }
    std::vector<std::string> kept;
    for (int slot = 0; slot < BotCount; ++slot) {
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) {
            kept.push_back(roster[slot].Name);
        }
    }
    std::vector<std::string> current;
    for (const int slot : slots) {
        current.push_back(roster[slot].Name);
    }
    const Deal deal = DealBots(names, slots, current, kept, seed);
    LibraryDeal dealt;
    dealt.tooFewNames = deal.tooFewNames;
    for (const Deal::Dealt& bot : deal.bots) {
        dealt.bots.push_back({bot.slot, candidates[bot.candidate]});
    }
    return dealt;
}

std::vector<std::size_t> AllLibraryBots(const BotLibrary& library) {
    std::vector<std::size_t> bots(library.bots.size());
    std::iota(bots.begin(), bots.end(), std::size_t{0});
    return bots;
}

AddedBot AddBotToLibrary(const std::string& folder, const BotData& bot, const Roster& roster) {
    std::error_code error;
    fs::create_directories(Utf8Path(folder), error);
    if (error) {
        throw WriteError(folder, WriteProblem::Failed, error);
    }
    AddedBot added;
    for (int number = 1;; ++number) {
        const std::string path = Utf8Text(Utf8Path(folder) / Utf8Path(LibraryFileName(number)));
        ProfileFile file(path);
        if (file.Exists() && !LoadsAsLibraryFile(file, roster)) {
            added.passedOver.push_back(path);  // a bot in it would never be in the library
            continue;
        }
        const std::vector<int> mentioned = MentionedSlots(file, roster);
        if (mentioned.size() == BotCount) {
            continue;
        }
        int slot = 0;
        while (std::binary_search(mentioned.begin(), mentioned.end(), slot)) {
            ++slot;
        }
        // Every entry, so that the slot is the bot's whatever the game's own bot there.
        for (const Field& row : kFields) {
            file.WriteEntry(roster.BotSection, EntryKey(row, slot), FileText(row, bot));
        }
        file.Commit();
        added.path = path;
        added.slot = slot;
        return added;
    }
}

}  // namespace zandor
