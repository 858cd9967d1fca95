// SPDX-License-Identifier: MIT
#include "ui/dialogs/file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "ui/system/path_text.h"
#include "ui/system/system_dialogs.h"

namespace zandor {

namespace {

// Runs the dialog; then the keyboard comes back to the window and to the control that had it,
// so that its keys work without a click first (a system dialog under Wine left it nowhere).
int RunGivingTheKeyboardBack(QFileDialog& dialog, QWidget* parent) {
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const int result = dialog.exec();
    if (parent != nullptr) {
        parent->window()->activateWindow();
        QWidget* back = focused != nullptr ? focused.data() : parent->window();
        back->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

}  // namespace

QString AskForFolder(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !UseSystemFileDialogs());
    if (RunGivingTheKeyboardBack(dialog, parent) != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

FileDialog::FileDialog(QWidget* parent, Purpose kind, QString filter, QString defaultSuffix)
    : parent_(parent),
      kind_(kind),
      filter_(std::move(filter)),
      defaultSuffix_(std::move(defaultSuffix)) {}

std::optional<std::string> FileDialog::Run(const std::string& proposedPath) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(kind_ == Purpose::Open ? QFileDialog::AcceptOpen
                                                : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !UseSystemFileDialogs());
    dialog.setOption(QFileDialog::HideNameFilterDetails);  // "User.ini", not "User.ini (User.ini)"
    dialog.setNameFilter(filter_);
    dialog.setDefaultSuffix(defaultSuffix_);
    // The folder and the name each on their own: the system's dialogs take a name only.
    const QString offered = !proposedPath.empty() ? PathToQString(proposedPath) : lastPath_;
    if (!offered.isEmpty()) {
        dialog.setDirectory(QFileInfo(offered).absolutePath());
        dialog.selectFile(QFileInfo(offered).fileName());
    } else if (startFolder_) {
        dialog.setDirectory(startFolder_());
    }
    const int result = RunGivingTheKeyboardBack(dialog, parent_);
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    lastPath_ = dialog.selectedFiles().constFirst();
    return QStringToPath(lastPath_);
}

}  // namespace zandor
