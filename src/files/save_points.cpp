// SPDX-License-Identifier: MIT
#include "files/save_points.h"

#include <exception>
#include <filesystem>
#include <mutex>
#include <utility>

#include "files/profile_file.h"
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

const Roster& GameRoster() {
    static const Roster roster = [] {
        Roster made;
        InitialiseRoster(made);
        return made;
    }();
    return roster;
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
// has no point to keep.
void KeepPoint(RosterHistory& history, const ProfileFile& file, PointSource source) noexcept {
    RosterContents contents;
    try {
        contents = ReadRosterContents(file, GameRoster());
    } catch (const std::exception&) {
        return;
    }
    try {
        history.Keep(file.Path(), contents, source, HistoryTimeNow());
        Report(nullptr);
    } catch (const WriteError& error) {
        Report(&error);
    } catch (const std::filesystem::filesystem_error& error) {
        const WriteError problem(history.Folder(), WriteProblem::Failed, error.code());
        Report(&problem);
    } catch (const std::exception&) {
        const WriteError problem(history.Folder());
        Report(&problem);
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
    : history_(RestorePointHistory()), path_(path) {
    if (history_ && before) {
        try {
            KeepPoint(*history_, ProfileFile(path, *before), PointSource::Found);
        } catch (const std::exception&) {
            // no memory for the copy: the save goes on without its point
        }
    }
}

void SavePoints::Written(const ProfileFile& file) noexcept {
    if (history_) {
        KeepPoint(*history_, file, PointSource::Saved);
    }
}

}  // namespace zandor
