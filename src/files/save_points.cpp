// SPDX-License-Identifier: MIT
#include "files/save_points.h"

#include <exception>
#include <filesystem>
#include <mutex>
#include <utility>

#include "files/ini/profile_file.h"
#include "files/roster_history.h"
#include "roster/errors.h"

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

// The roster the file reads as; nothing for what does not read as a roster (a file of bad
// entries), which has no point to keep.
std::optional<RosterContents> RosterOf(const ProfileFile& file) {
    try {
        return ReadRosterContents(file, GameRoster());
    } catch (const ZandorError&) {
        return std::nullopt;
    }
}

// Keeps the roster as a point; `newest` is the newest point as this save last saw it, and
// what it is after. Returns why the point could not be written.
std::optional<WriteError> KeepPoint(RosterHistory& history, const std::string& path,
                                    const RosterContents& contents, PointSource source,
                                    std::optional<KnownPoint>& newest) noexcept {
    try {
        history.Keep(path, contents, source, HistoryTimeNow(), &newest);
        return std::nullopt;
    } catch (const WriteError& error) {
        newest.reset();
        return error;
    } catch (const std::filesystem::filesystem_error& error) {
        newest.reset();
        return WriteError(history.Folder(), WriteProblem::Failed, error.code());
    } catch (const std::exception&) {
        newest.reset();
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

struct SavePoints::Found {
    std::optional<RosterContents> roster;  // nothing where the file reads as no roster
    std::optional<KnownPoint> newest;
};

SavePoints::SavePoints(const ProfileFile& unchanged, std::shared_ptr<RosterHistory> history)
    : history_(std::move(history)) {
    if (history_ && unchanged.Exists()) {
        try {
            auto found = std::make_unique<Found>();
            found->roster = RosterOf(unchanged);
            found_ = std::move(found);
        } catch (const std::exception&) {
            problem_ = WriteError(history_->Folder());  // no memory for the roster
        }
    }
}

SavePoints::~SavePoints() = default;

void SavePoints::BeforeWrite(const std::string& path) noexcept {
    if (history_ && found_ && found_->roster) {
        problem_ = KeepPoint(*history_, path, *found_->roster, PointSource::Found, found_->newest);
    }
}

void SavePoints::Written(const ProfileFile& file, bool changed) noexcept {
    if (!history_) {
        return;
    }
    std::optional<KnownPoint> unknown;
    std::optional<KnownPoint>& newest = found_ ? found_->newest : unknown;
    std::optional<WriteError> problem;
    if (!changed && found_) {
        // The copy is as it was read: it holds the roster found.
        if (found_->roster) {
            problem =
                KeepPoint(*history_, file.Path(), *found_->roster, PointSource::Saved, newest);
        }
    } else {
        try {
            if (const std::optional<RosterContents> roster = RosterOf(file)) {
                problem = KeepPoint(*history_, file.Path(), *roster, PointSource::Saved, newest);
            }
        } catch (const std::exception&) {
            // No memory to read the roster written: no point of it, as of one that reads as none.
        }
    }
    if (!problem) {
        problem = std::move(problem_);
    }
    Report(problem ? &*problem : nullptr);
}

}  // namespace zandor
