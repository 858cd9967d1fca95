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
class SavePoints {
public:
    // `before`: the file's bytes as the save read them; nothing for a file not there.
    SavePoints(const std::string& path, std::optional<std::string_view> before);
    void Written(const ProfileFile& file) noexcept;

private:
    std::shared_ptr<RosterHistory> history_;
    std::optional<WriteError> problem_;  // of the point before the write
};

}  // namespace zandor
