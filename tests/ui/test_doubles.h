#pragma once

#include <QStringList>
#include <deque>
#include <optional>
#include <string>

#include "files/path_dialog.h"
#include "ui/discard_question.h"
#include "ui/error_box.h"

namespace zandor {

// Answers like a file dialog whose user confirms the queued paths in turn; cancels once the
// queue is empty. Counts how often it ran.
class FakeDialog : public PathDialog {
public:
    explicit FakeDialog(int* runs = nullptr) : runs_(runs) {}
    void Answer(std::string path) { answers_.push_back(std::move(path)); }
    std::optional<std::string> Run() override {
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

private:
    int* runs_;
    std::deque<std::string> answers_;
};

// Keeps the messages an error box would have shown.
class RecordingErrorBox : public ErrorBox {
public:
    explicit RecordingErrorBox(QStringList* shown) : shown_(shown) {}
    void Show(const QString& message) override { shown_->append(message); }

private:
    QStringList* shown_;
};

// Answers the discard question as told (discard unless told otherwise) and counts the asks.
class FakeDiscardQuestion : public DiscardQuestion {
public:
    FakeDiscardQuestion(int* asked, const bool* discard) : asked_(asked), discard_(discard) {}
    bool Ask() override {
        ++*asked_;
        return *discard_;
    }

private:
    int* asked_;
    const bool* discard_;
};

}  // namespace zandor
