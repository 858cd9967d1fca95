// SPDX-License-Identifier: MIT
#include "files/roster_history.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/history_names.h"
#include "files/system/file_errors.h"
#include "files/system/file_io.h"
#include "files/system/utf8_path.h"
#include "roster/numbers/int_text.h"

namespace zandor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPointSection = "Zandor.RestorePoint";
constexpr const char* kTimeKey = "Time";
constexpr const char* kSourceKey = "Source";
constexpr const char* kFileKey = "File";
// The last line of a point: a point cut short anywhere (a file torn by something else than
// the safe save, half a copy) lacks it and is never read as a roster.
constexpr const char* kCompleteKey = "Complete";
constexpr int kNumberDigits = 8;
constexpr std::string_view kPointExtension = ".kbo";
// A point holds 448 short entries; anything much larger is no point and is not read.
constexpr std::uintmax_t kMaxPointSize = 256 * 1024;

// The point's number from its file name ("00000042.kbo"), nothing for any other name: a
// temporary file of a save killed half-way is never taken for a point.
std::optional<int> PointNumber(const std::string& name) {
    if (name.size() != kNumberDigits + kPointExtension.size() || !name.ends_with(kPointExtension)) {
        return std::nullopt;
    }
    int number = 0;
    const char* end = name.data() + kNumberDigits;
    const auto [stop, error] = std::from_chars(name.data(), end, number);
    if (error != std::errc() || stop != end || number <= 0) {
        return std::nullopt;
    }
    return number;
}

std::string PointName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%0*d", kNumberDigits, number);
    return name + std::string(kPointExtension);
}

struct PointFile {
    const fs::path* folder;
    int number;

    fs::path Path() const { return *folder / PointName(number); }
};

// The entry's name where it may be a point's: its last 12 characters, when they are ASCII and
// the whole name. Read from the path's own text: a folder of 10,000 points is listed without
// a path split for each.
std::string ShortName(const fs::path& path) {
    constexpr std::size_t kLength = kNumberDigits + kPointExtension.size();
    const auto& native = path.native();
    if (native.size() <= kLength) {
        return {};
    }
    const auto before = native[native.size() - kLength - 1];
    if (before != '/' && before != fs::path::preferred_separator) {
        return {};
    }
    std::string name;
    for (std::size_t i = native.size() - kLength; i < native.size(); ++i) {
        const auto c = static_cast<std::uint32_t>(native[i]);
        if (c == 0 || c > 0x7F) {
            return {};
        }
        name += static_cast<char>(native[i]);
    }
    return name;
}

// The files of the folder named as points, by number, newest last; nothing for no folder.
// The folder outlives them.
std::vector<PointFile> PointFiles(const fs::path& folder) {
    std::vector<PointFile> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (const std::optional<int> number = PointNumber(ShortName(it->path()))) {
            files.push_back({&folder, *number});
        }
    }
    std::sort(files.begin(), files.end(),
              [](const PointFile& a, const PointFile& b) { return a.number < b.number; });
    return files;
}

// The point in the file, nothing where the file holds no whole point.
std::optional<RestorePoint> ReadPoint(const PointFile& file) {
    std::error_code error;
    const fs::path path = file.Path();
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kMaxPointSize) {
        return std::nullopt;
    }
    const FileContents contents = ReadWholeFile(Utf8Text(path));
    if (contents.problem != ReadProblem::None) {
        return std::nullopt;
    }
    return ReadRestorePoint(Utf8Text(path), contents.bytes.View(), file.number);
}

// A small file beside the points names the newest. It is only a hint, checked before it is
// trusted (its point is there and no later one), so it is written without the safe save.
constexpr const char* kNewestHint = "newest";

void HintNewest(const fs::path& folder, int number) {
    std::ofstream(folder / kNewestHint, std::ios::binary | std::ios::trunc) << number;
}

std::optional<int> NewestHinted(const fs::path& folder) {
    std::ifstream in(folder / kNewestHint, std::ios::binary);
    char text[16] = {};
    in.read(text, sizeof text - 1);
    int number = 0;
    const auto [stop, error] = std::from_chars(text, text + in.gcount(), number);
    if (error != std::errc() || stop != text + in.gcount() || number <= 0) {
        return std::nullopt;
    }
    std::error_code exists;
    return fs::exists(folder / PointName(number), exists) ? std::optional(number) : std::nullopt;
}

// Whether the point is still the folder's newest: it is there and no later one is. Points are
// numbered upward and the newest is never dropped, so a later point would be the next number.
bool StillNewest(const fs::path& folder, int number) {
    std::error_code error;
    return fs::is_regular_file(folder / PointName(number), error) && !error &&
           !fs::exists(folder / PointName(number + 1), error) && !error;
}

// The newest point that reads, trying a few below a newest that does not.
std::optional<RestorePoint> NewestPoint(const std::vector<PointFile>& files) {
    constexpr int kTries = 8;
    int tried = 0;
    for (auto it = files.rbegin(); it != files.rend() && tried < kTries; ++it, ++tried) {
        if (std::optional<RestorePoint> point = ReadPoint(*it)) {
            return point;
        }
    }
    return std::nullopt;
}

WriteError AsWriteError(const fs::path& path, std::error_code error) {
    return WriteError(
        Utf8Text(path),
        error == std::errc::no_space_on_device      ? WriteProblem::DiskFull
        : error == std::errc::read_only_file_system ? WriteProblem::ReadOnly
        : error == std::errc::permission_denied || error == std::errc::operation_not_permitted
            ? WriteProblem::NoPermission
            : WriteProblem::Failed,
        error);
}

void WritePoint(const fs::path& path, const RestorePoint& point) {
    ProfileFile file(Utf8Text(path));
    // The roster first and the point's own section after it, "Complete" last of all.
    WriteRoster(file, point.contents.Bots, GameRoster());
    for (const RosterSetting which : kRosterSettings) {
        WriteRosterSetting(file, which, point.contents.Settings, GameRoster().BotSection);
    }
    file.WriteEntry(kPointSection, kTimeKey, std::to_string(point.time));
    file.WriteEntry(kPointSection, kSourceKey,
                    point.source == PointSource::Saved ? "Saved" : "Found");
    file.WriteEntry(kPointSection, kFileKey, EscapedPath(point.file));
    file.WriteEntry(kPointSection, kCompleteKey, "True");
    file.Commit(ProfileFile::Points::None);  // a point of a point would never end
}

// Drops the oldest points of every folder until all of them fit the size; a folder's newest
// point stays, so that every file keeps the roster last saved into it.
void BoundTotalSize(const fs::path& root, std::uint64_t totalBytes) {
    struct Found {
        fs::file_time_type time;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Found> droppable;
    std::uint64_t total = 0;
    std::error_code error;
    for (fs::directory_iterator folder(root, error), end; !error && folder != end;
         folder.increment(error)) {
        const fs::path& folderPath = folder->path();
        std::vector<PointFile> files = PointFiles(folderPath);
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::error_code fileError;
            const fs::path path = files[i].Path();
            const std::uintmax_t size = fs::file_size(path, fileError);
            const fs::file_time_type time = fs::last_write_time(path, fileError);
            if (fileError) {
                continue;
            }
            total += size;
            if (i + 1 < files.size()) {
                droppable.push_back({time, size, path});
            }
        }
    }
    std::sort(droppable.begin(), droppable.end(),
              [](const Found& a, const Found& b) { return a.time < b.time; });
    for (const Found& oldest : droppable) {
        if (total <= totalBytes) {
            break;
        }
        std::error_code removeError;
        if (fs::remove(oldest.path, removeError)) {
            total -= oldest.size;
        }
    }
}

}  // namespace

std::optional<RestorePoint> ReadRestorePoint(const std::string& path, std::string_view bytes,
                                             int number) {
    try {
        const ProfileFile point(path, bytes);
        point.RequireSection(GameRoster().BotSection);
        const std::optional<std::string> time = point.Entry(kPointSection, kTimeKey);
        const std::optional<std::string> source = point.Entry(kPointSection, kSourceKey);
        const std::optional<std::string> origin = point.Entry(kPointSection, kFileKey);
        if (!time || !source || !origin || (*source != "Saved" && *source != "Found") ||
            point.Entry(kPointSection, kCompleteKey) != "True") {
            return std::nullopt;
        }
        RestorePoint read;
        read.number = number;
        const auto [stop, timeError] =
            std::from_chars(time->data(), time->data() + time->size(), read.time);
        if (timeError != std::errc() || stop != time->data() + time->size()) {
            return std::nullopt;
        }
        read.source = *source == "Saved" ? PointSource::Saved : PointSource::Found;
        read.file = UnescapedPath(*origin);
        read.contents = ReadRosterContents(point, GameRoster());
        return read;
    } catch (const ZandorError&) {
        return std::nullopt;
    }
}

RosterChanges ChangesBetween(const RosterContents& before, const RosterContents& after) {
    RosterChanges changes;
    for (int slot = 0; slot < BotCount; ++slot) {
        if (!(before.Bots[slot] == after.Bots[slot])) {
            changes.bots.push_back(slot);
        }
    }
    for (const RosterSetting which : kRosterSettings) {
        if (!SameSetting(which, before.Settings, after.Settings)) {
            changes.settings.push_back(which);
        }
    }
    return changes;
}

RosterHistory::RosterHistory(std::string folder, HistoryLimits limits)
    : folder_(std::move(folder)), limits_(limits) {}

std::string RosterHistory::FolderFor(const std::string& path) const {
    return Utf8Text(Utf8Path(folder_) / Utf8Path(HistoryFolderName(FullPath(path))));
}

std::vector<RestorePoint> RosterHistory::Points(const std::string& path) const {
    const fs::path folder = Utf8Path(FolderFor(path));
    std::vector<PointFile> files = PointFiles(folder);
    const std::size_t keep = static_cast<std::size_t>(std::max(limits_.pointsPerFile, 1));
    if (files.size() > keep) {
        files.erase(files.begin(), files.end() - static_cast<std::ptrdiff_t>(keep));
    }
    std::vector<RestorePoint> points;
    for (const PointFile& file : files) {
        if (std::optional<RestorePoint> point = ReadPoint(file)) {
            points.push_back(*std::move(point));
        }
    }
    return points;
}

std::optional<RestorePoint> RosterHistory::Latest(const std::string& path) const {
    const fs::path folder = Utf8Path(FolderFor(path));
    // The newest point as the hint names it, where it is there and no later one is: a load
    // reads one point without listing a folder that may hold thousands of files.
    if (const std::optional<int> hinted = NewestHinted(folder)) {
        std::error_code error;
        if (!fs::exists(folder / PointName(*hinted + 1), error) && !error) {
            if (std::optional<RestorePoint> point = ReadPoint({&folder, *hinted})) {
                return point;
            }
        }
    }
    return NewestPoint(PointFiles(folder));
}

bool RosterHistory::Keep(const std::string& path, const RosterContents& contents,
                         PointSource source, std::int64_t time, std::optional<KnownPoint>* newest) {
    const fs::path folder = Utf8Path(FolderFor(path));
    std::optional<KnownPoint> unknown;
    std::optional<KnownPoint>& known = newest != nullptr ? *newest : unknown;
    std::vector<PointFile> files;
    bool listed = false;
    if (!known || !StillNewest(folder, known->number)) {
        files = PointFiles(folder);
        listed = true;
        known.reset();
        if (std::optional<RestorePoint> point = NewestPoint(files)) {
            known = KnownPoint{point->number, std::move(point->contents)};
        }
    }
    if (known && known->contents == contents) {
        return false;
    }
    known.reset();
    if (!listed) {
        files = PointFiles(folder);
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw AsWriteError(folder, error);
    }
    const int number = files.empty() ? 1 : files.back().number + 1;
    WritePoint(folder / PointName(number), {number, time, source, FullPath(path), contents});
    HintNewest(folder, number);
    known = KnownPoint{number, contents};

    // The oldest out: of this file beyond its count, then of all files beyond the size.
    const std::size_t keep = static_cast<std::size_t>(std::max(limits_.pointsPerFile, 1));
    if (files.size() + 1 > keep) {
        for (std::size_t i = 0; i < files.size() + 1 - keep; ++i) {
            std::error_code removeError;
            fs::remove(files[i].Path(), removeError);
        }
    }
    BoundTotalSize(Utf8Path(folder_), limits_.totalBytes);
    return true;
}

std::int64_t HistoryTimeNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> FileWriteTime(const std::string& path) {
    using namespace std::chrono;
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(Utf8Path(path), error);
    if (error) {
        return std::nullopt;
    }
    return duration_cast<milliseconds>(
               fs::file_time_type::clock::to_sys(written).time_since_epoch())
        .count();
}

std::optional<ChangedElsewhere> FindChangeElsewhere(const RosterHistory& history,
                                                    const std::string& path,
                                                    const RosterContents& now) {
    std::optional<RestorePoint> point = history.Latest(path);
    if (!point || point->contents == now) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> written = FileWriteTime(path);
    if (written && *written <= point->time) {
        return std::nullopt;  // not written since: the point is no roster of this file's
    }
    RosterChanges changes = ChangesBetween(point->contents, now);
    return ChangedElsewhere{*std::move(point), std::move(changes)};
}

}  // namespace zandor
