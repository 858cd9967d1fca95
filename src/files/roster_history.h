// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/roster_file.h"

namespace zandor {

// Who left a roster in its file: Zandor's own save, or anyone else (the game, an editor, a
// hand) when Zandor found it there before a save or at a load.
enum class PointSource { Saved, Found };

// A roster as a file held it once, kept so that it can be brought back.
struct RestorePoint {
    int number = 0;         // its place in the file's history, counting from 1
    std::int64_t time = 0;  // when it was kept: milliseconds since 1970 (UTC)
    PointSource source = PointSource::Saved;
    std::string file;  // the roster file's full path (UTF-8) when the point was kept
    RosterContents contents;
};

// How much a history may hold: the newest points of each file, and all points together.
struct HistoryLimits {
    int pointsPerFile = 50;
    std::uint64_t totalBytes = 20u * 1024 * 1024;
};

// The newest point of a file as a save last saw it: its number and its roster.
struct KnownPoint {
    int number = 0;
    RosterContents contents;
};

// What differs for the game between two rosters: the slots whose bots differ, and the settings.
struct RosterChanges {
    std::vector<int> bots;
    std::vector<RosterSetting> settings;

    bool Empty() const { return bots.empty() && settings.empty(); }
};
RosterChanges ChangesBetween(const RosterContents& before, const RosterContents& after);

// The restore points of every roster file, in a folder of their own (one folder per roster
// file, named after the file and its full path). Each point is a bot file written with the
// safe save, so that a point is whole or not there; anything else in the folders is passed
// over. Reading never throws for what the folder holds.
class RosterHistory {
public:
    explicit RosterHistory(std::string folder, HistoryLimits limits = {});

    const std::string& Folder() const { return folder_; }

    // The folder that holds the points of the roster file at `path` (it need not exist): the
    // same for the same full path, so that a file moved away keeps its points under its old
    // name.
    std::string FolderFor(const std::string& path) const;

    // The file's points, oldest first (at most the newest pointsPerFile).
    std::vector<RestorePoint> Points(const std::string& path) const;

    // The newest point of the file, read without reading the others.
    std::optional<RestorePoint> Latest(const std::string& path) const;

    // Keeps the roster as a new point of the file, unless the newest point holds the same
    // roster; then drops the oldest points beyond the limits. Returns whether a point was
    // written. Throws WriteError where the point could not be written.
    // `newest`, where given, may hold the newest point as the caller last saw it: while the
    // folder holds that point and none after it, it is compared without reading the folder
    // again. It receives the newest point the call leaves.
    bool Keep(const std::string& path, const RosterContents& contents, PointSource source,
              std::int64_t time, std::optional<KnownPoint>* newest = nullptr);

private:
    std::string folder_;
    HistoryLimits limits_;
};

// A point file's bytes as the point numbered `number`; nothing for bytes that hold no whole
// point (no bot section, no time, source or file, an entry that does not convert). Never
// throws for what the bytes hold.
std::optional<RestorePoint> ReadRestorePoint(const std::string& path, std::string_view bytes,
                                             int number);

// The time now as points keep it.
std::int64_t HistoryTimeNow();

// When the file was last written, as points keep time; nothing where it cannot be told.
std::optional<std::int64_t> FileWriteTime(const std::string& path);

// A roster found in its file that differs, for the game, from the newest point kept for it,
// in a file written after that point: what the game does when it quits with its own roster.
struct ChangedElsewhere {
    RestorePoint point;  // the roster Zandor saved (or last found) there
    RosterChanges changes;
};
std::optional<ChangedElsewhere> FindChangeElsewhere(const RosterHistory& history,
                                                    const std::string& path,
                                                    const RosterContents& now);

}  // namespace zandor
