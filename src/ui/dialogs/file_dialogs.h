// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace zandor {

// A dialog that asks for a file: the chosen full path when confirmed, nothing when cancelled.
// It offers `proposedPath` when one is given. Tests answer in place of the modal dialogs.
class PathDialog {
public:
    virtual ~PathDialog() = default;
    virtual std::optional<std::string> Run(const std::string& proposedPath) = 0;
};

// One of the four file dialogs. It offers the proposed path when it is given one; else the last
// path confirmed in it during this run, and before that it starts in the folder that
// `startFolder` names. Open dialogs accept names of files that do not exist; save dialogs
// leave the question whether to replace an existing file to the window.
class FileDialog : public PathDialog {
public:
    enum class Purpose { Open, Save };

    FileDialog(QWidget* parent, Purpose kind, QString filter, QString defaultSuffix);
    std::optional<std::string> Run(const std::string& proposedPath) override;

    void SetStartFolder(std::function<QString()> startFolder) {
        startFolder_ = std::move(startFolder);
    }

private:
    QWidget* parent_;
    Purpose kind_;
    QString filter_;
    QString defaultSuffix_;
    QString lastPath_;
    std::function<QString()> startFolder_;
};

// Asks for a folder (the system's dialog, or Qt's own where file dialogs are Qt's): the chosen
// folder, or an empty text when cancelled. The keyboard comes back as after a file dialog.
QString AskForFolder(QWidget* parent, const QString& title);

inline constexpr const char* kUserIniFilter = "User.ini (User.ini)";
inline constexpr const char* kBotFileFilter = "Kervan Botfile (*.kbo)";

}  // namespace zandor
