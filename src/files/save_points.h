// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/system/file_errors.h"

namespace zandor {

class ProfileFile;
class RosterHistory;

// The history every save of this process keeps its restore points in. None at start, so that
// tests, benchmarks and fuzzers keep none unless they name one; the editor and the companion
// name the user's own (UserHistoryFolder) when they start.
void KeepRestorePointsIn(std::shared_ptr<RosterHistory> history);
std::shared_ptr<RosterHistory> RestorePointHistory();

// Why a save could not keep its restore points, reported once: nothing again until a point
// was kept, so that a read-only history is said once, not at every save. The save itself
// was done.
std::optional<WriteError> TakeRestorePointProblem();

// Around the one write of a save (ProfileFile::Commit): the roster the file held, kept as a
// point before the write, and the roster written, kept after it. Neither ever throws or stops
// the save; what fails is reported by TakeRestorePointProblem once the save is done (a save
// that fails says why itself).
//
// The roster the file held is read from the save's own copy of the file before that copy
// first changes, and the newest point stays in memory from the first point to the second:
// a save reads the file once and the newest point at most once.
class SavePoints {
public:
    // `unchanged`: the file as the save read it, before any change to its copy; `history`:
    // where the points go. Nothing is read without a history or where nothing was at the path.
    SavePoints(const ProfileFile& unchanged, std::shared_ptr<RosterHistory> history);
    SavePoints(const SavePoints&) = delete;
    SavePoints& operator=(const SavePoints&) = delete;
    ~SavePoints();

    // Just before the write: the point of the roster the file held.
    void BeforeWrite(const std::string& path) noexcept;
    // After it: the point of the roster `file` now holds; `changed` false when its copy never
    // changed, so that it holds the roster read before.
    void Written(const ProfileFile& file, bool changed) noexcept;

    const std::shared_ptr<RosterHistory>& History() const { return history_; }

private:
    struct Found;
    std::shared_ptr<RosterHistory> history_;
    std::unique_ptr<Found> found_;
    std::optional<WriteError> problem_;  // of the point before the write
};

}  // namespace zandor
