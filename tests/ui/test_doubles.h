// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <deque>
#include <optional>
#include <string>

#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/questions.h"

namespace zandor {

// Answers like a file dialog whose user confirms the queued paths in turn; cancels once the
// queue is empty. Counts how often it ran and keeps the path it was last offered.
class FakeDialog : public PathDialog {
public:
    explicit FakeDialog(int* runs = nullptr) : runs_(runs) {}
    void Answer(std::string path) { answers_.push_back(std::move(path)); }
    std::optional<std::string> Run(const std::string& proposedPath) override {
        proposed = proposedPath;
        if (runs_ != nullptr) {
            ++*runs_;
        }
        if (answers_.empty()) {
            return std::nullopt;
        }
        std::string path = answers_.front();
        answers_.pop_front();
        return path;
    }

    std::string proposed;

private:
    int* runs_;
    std::deque<std::string> answers_;
};

// Keeps the messages an error box would have shown, and the notices.
class RecordingErrorBox : public ErrorBox {
public:
    explicit RecordingErrorBox(QStringList* shown, QStringList* notices = nullptr)
        : shown_(shown), notices_(notices) {}
    void Show(const QString& message) override { shown_->append(message); }
    void ShowNotice(const QString& message) override {
        if (notices_ != nullptr) {
            notices_->append(message);
        }
    }

private:
    QStringList* shown_;
    QStringList* notices_;
};

// Answers each question as told and counts how often it was asked.
struct FakeQuestions : public Questions {
    UnsavedChangesAnswer AskAboutUnsavedChanges() override {
        ++unsavedAsked;
        return unsavedAnswer;
    }
    PendingEditsAnswer AskAboutPendingEdits(int slot) override {
        ++pendingAsked;
        pendingSlot = slot;
        return pendingAnswer;
    }
    OverwriteAnswer AskToReplaceFile(const QString& path, const SaveEffect& effect) override {
        ++replaceAsked;
        replacePath = path;
        replaceBotsChanging = effect.known ? static_cast<int>(effect.bots.size()) : -1;
        lastEffect = effect;
        return loadFileInstead ? OverwriteAnswer::LoadFile
               : replace       ? OverwriteAnswer::Save
                               : OverwriteAnswer::Cancel;
    }
    OverwriteAnswer AskToSaveOverOtherChanges(const QString&, const SaveEffect& effect) override {
        ++otherChangesAsked;
        lastEffect = effect;
        return loadFileInstead        ? OverwriteAnswer::LoadFile
               : saveOverOtherChanges ? OverwriteAnswer::Save
                                      : OverwriteAnswer::Cancel;
    }
    bool MaySaveWhileGameRuns(const QString& path, const std::vector<RunningGame>&) override {
        ++gameRunningAsked;
        gameRunningPath = path;
        return saveWhileGameRuns;
    }
    std::optional<DealChoice> AskHowToDeal(const DealOffer& offer) override {
        ++dealAsked;
        dealOffer = offer;
        return dealChoice;
    }

    int unsavedAsked = 0;
    UnsavedChangesAnswer unsavedAnswer = UnsavedChangesAnswer::Discard;
    int pendingAsked = 0;
    int pendingSlot = -1;
    PendingEditsAnswer pendingAnswer = PendingEditsAnswer::Cancel;
    int replaceAsked = 0;
    QString replacePath;
    int replaceBotsChanging = -2;
    bool replace = true;
    int otherChangesAsked = 0;
    int dealAsked = 0;
    DealOffer dealOffer;
    std::optional<DealChoice> dealChoice;  // nothing: the player cancels
    bool saveOverOtherChanges = true;
    int gameRunningAsked = 0;
    QString gameRunningPath;
    bool saveWhileGameRuns = true;
    bool loadFileInstead = false;  // either question answered with "Load the file's roster"
    SaveEffect lastEffect;         // what the last of them said the save would change
};

}  // namespace zandor
