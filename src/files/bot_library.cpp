// SPDX-License-Identifier: MIT
#include "files/bot_library.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

#include "files/library_file_reading.h"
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

// The files are read in batches of this many, each batch by one thread, and the batches'
// bots are added to the library in the order of the files.
constexpr std::size_t kBatchFiles = 16;
// A thread begins a batch at most this many batches ahead of the first not yet added, so that
// the bots read but not yet added stay few (also beyond the library's bounds).
constexpr std::size_t kBatchesAhead = 16;

// One batch of files read: their bots, and for each file how many bots and bytes of texts.
struct ReadBatch {
    std::vector<LibraryBot> bots;
    std::vector<std::size_t> botsPerFile;
    std::vector<std::size_t> textBytesPerFile;
    bool done = false;
};

std::size_t TextBytes(const BotData& bot) {
    std::size_t bytes = 0;
    for (const Field& row : kFields) {
        if (row.text != nullptr) {
            bytes += (bot.*row.text).size();
        }
    }
    return bytes;
}

void ReadLibraryFile(LibraryFile& file, std::size_t index, LibraryFileReader& reader,
                     std::vector<FileBot>& read, ReadBatch& batch) {
    // Before the read: a change while it reads makes the file count as changed.
    file.stamp = StampOf(file.path);
    read.clear();
    try {
        reader.Read(file.path, ReadWholeFile(file.path), SectionNeedOf(file.path), read);
    } catch (const ZandorError&) {
        file.error = std::current_exception();
    }
    std::size_t textBytes = 0;
    for (FileBot& bot : read) {
        textBytes += TextBytes(bot.bot);
        batch.bots.push_back({std::move(bot.bot), bot.slot, index});
    }
    batch.botsPerFile.push_back(read.size());
    batch.textBytesPerFile.push_back(textBytes);
}

// Reads the library's files (those listed without an error) on a few threads, and adds their
// bots in the order of the files, within the bounds. Returns the index of the first file left
// out for the bounds, or the number of files.
std::size_t ReadFiles(BotLibrary& library, const Roster& roster, const std::stop_token& stop,
                      const LibraryBounds& bounds) {
    std::vector<LibraryFile>& files = library.files;
    const std::size_t count = files.size();
    const std::size_t batchCount = (count + kBatchFiles - 1) / kBatchFiles;
    // Room for every bot the files can hold, within the bounds: touched only as bots come.
    library.bots.reserve(std::min(count * BotCount, bounds.bots));

    std::vector<ReadBatch> batches(batchCount);
    std::mutex mutex;
    std::condition_variable_any added;
    std::size_t nextBatch = 0;  // the next batch to be read
    std::size_t firstUnadded = 0;
    std::size_t cut = count;
    std::size_t textBytes = 0;
    // Adds the batches read, from the first not yet added, while they are in order.
    const auto addReadBatches = [&] {
        for (; firstUnadded < batchCount && batches[firstUnadded].done && cut == count;
             ++firstUnadded) {
            ReadBatch& batch = batches[firstUnadded];
            auto bot = batch.bots.begin();
            for (std::size_t i = 0; i < batch.botsPerFile.size(); ++i) {
                const std::size_t bots = batch.botsPerFile[i];
                if (library.bots.size() + bots > bounds.bots ||
                    textBytes + batch.textBytesPerFile[i] > bounds.textBytes) {
                    cut = firstUnadded * kBatchFiles + i;
                    break;
                }
                const auto end = bot + static_cast<std::ptrdiff_t>(bots);
                library.bots.insert(library.bots.end(), std::make_move_iterator(bot),
                                    std::make_move_iterator(end));
                bot = end;
                textBytes += batch.textBytesPerFile[i];
            }
            batch = ReadBatch{};  // its memory given back at once
            batch.done = true;
        }
    };
    const auto readBatches = [&] {
        LibraryFileReader reader(roster);
        std::vector<FileBot> read;
        for (;;) {
            std::size_t number = 0;
            {
                std::unique_lock lock(mutex);
                added.wait(lock, stop, [&] {
                    return cut < count || nextBatch >= batchCount ||
                           nextBatch < firstUnadded + kBatchesAhead;
                });
                if (stop.stop_requested() || cut < count || nextBatch >= batchCount) {
                    return;
                }
                number = nextBatch++;
            }
            ReadBatch batch;
            const std::size_t end = std::min(count, (number + 1) * kBatchFiles);
            for (std::size_t i = number * kBatchFiles; i < end; ++i) {
                if (stop.stop_requested()) {
                    return;
                }
                if (files[i].error) {
                    batch.botsPerFile.push_back(0);
                    batch.textBytesPerFile.push_back(0);
                } else {
                    ReadLibraryFile(files[i], i, reader, read, batch);
                }
            }
            batch.done = true;
            std::lock_guard lock(mutex);
            batches[number] = std::move(batch);
            addReadBatches();
            added.notify_all();
        }
    };
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    {
        std::vector<std::jthread> helpers;
        for (std::size_t part = 1; part < std::min(threads, batchCount); ++part) {
            helpers.emplace_back(readBatches);
        }
        readBatches();
    }  // the helpers are joined here
    return cut;
}

// Leaves out the files from `cut` on, which the library's bounds left unread, with one row
// that says so where the first of them stood. Rows of what the listing left out stay.
void LeaveOutFrom(std::vector<LibraryFile>& files, std::size_t cut,
                  const std::vector<bool>& listedWithError) {
    std::vector<LibraryFile> kept;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == cut) {
            LibraryFile& row = kept.emplace_back(
                files[i].path,
                std::make_exception_ptr(ReadError(files[i].path, ReadProblem::TooManyBots)));
            row.stamp = StampOf(row.path);  // a deal need not read the library again for it
        } else if (i < cut || listedWithError[i]) {
            kept.push_back(std::move(files[i]));
        }
    }
    files = std::move(kept);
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

// The files are read on a few threads at once: the library's benchmark shows the reading bound
// by the processor, not the disk.
BotLibrary ReadLibrary(const std::vector<std::string>& places, const Roster& roster,
                       std::stop_token stop, LibraryBounds bounds) {
    BotLibrary library;
    library.files = ListPlaces(places, stop);
    std::vector<bool> listedWithError;
    listedWithError.reserve(library.files.size());
    for (const LibraryFile& file : library.files) {
        listedWithError.push_back(file.error != nullptr);
    }
    const std::size_t cut = ReadFiles(library, roster, stop, bounds);
    if (cut < library.files.size() && !stop.stop_requested()) {
        LeaveOutFrom(library.files, cut, listedWithError);
    }
    return library;
}

// AddBotToLibrary relies on the ascending order, as it searches the result with binary_search.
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
