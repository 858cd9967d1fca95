// SPDX-License-Identifier: MIT
#include "files/save_points.h"

#include <exception>
#include <filesystem>
#include <mutex>
#include <utility>

#include "files/ini/profile_file.h"
#include "files/roster_history.h"

namespace zandor {

namespace {

struct Keeping {
    std::mutex mutex;
    std::shared_ptr<RosterHistory> history;
    std::optional<WriteError> problem;  // not reported yet
    bool failing = false;               // the last point could not be kept
};

Keeping& State() {
    static Keeping state;
    return state;
}

void Report(const WriteError* problem) {
    Keeping& state = State();
    const std::lock_guard lock(state.mutex);
    if (problem == nullptr) {
        state.failing = false;
    } else if (!state.failing) {
        state.failing = true;
        state.problem = *problem;
    }
}

// Keeps the roster the file reads as; what does not read as a roster (a file of bad entries)
// has no point to keep. Returns why the point could not be written.
std::optional<WriteError> KeepPoint(RosterHistory& history, const ProfileFile& file,
                                    PointSource source) noexcept {
    RosterContents contents;
    try {
        contents = ReadRosterContents(file, GameRoster());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    try {
        history.Keep(file.Path(), contents, source, HistoryTimeNow());
        return std::nullopt;
    } catch (const WriteError& error) {
        return error;
    } catch (const std::filesystem::filesystem_error& error) {
        return WriteError(history.Folder(), WriteProblem::Failed, error.code());
    } catch (const std::exception&) {
        return WriteError(history.Folder());
    }
}

}  // namespace

void KeepRestorePointsIn(std::shared_ptr<RosterHistory> history) {
    Keeping& state = State();
    const std::lock_guard lock(state.mutex);
    state.history = std::move(history);
    state.problem.reset();
    state.failing = false;
}

std::shared_ptr<RosterHistory> RestorePointHistory() {
    Keeping& state = State();
    const std::lock_guard lock(state.mutex);
    return state.history;
}

std::optional<WriteError> TakeRestorePointProblem() {
    Keeping& state = State();
    const std::lock_guard lock(state.mutex);
    return std::exchange(state.problem, std::nullopt);
}

SavePoints::SavePoints(const std::string& path, std::optional<std::string_view> before)
    : history_(RestorePointHistory()) {
    if (history_ && before) {
        try {
            problem_ = KeepPoint(*history_, ProfileFile(path, *before), PointSource::Found);
        } catch (const std::exception&) {
            problem_ = WriteError(history_->Folder());  // no memory for the copy
        }
    }
}

void SavePoints::Written(const ProfileFile& file) noexcept {
    if (!history_) {
        return;
    }
    std::optional<WriteError> problem = KeepPoint(*history_, file, PointSource::Saved);
    if (!problem) {
        problem = std::move(problem_);
    }
    Report(problem ? &*problem : nullptr);
}

}  // namespace zandor
