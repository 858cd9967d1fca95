// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <stop_token>

#include "ui/library/library_model.h"

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QThread;
class QTimer;
class QToolButton;
class QTreeView;

namespace zandor {

// The bot library beside the bot list: a filter box, the library's bots (portrait, name,
// class, skin, file) and what the reading found. The library is read on a thread of its own,
// so the window never waits for it; a newer read replaces an older one. A bot is chosen with
// Enter or a double-click (`botChosen`), or dragged onto a slot of the list.
class LibraryPanel : public QWidget {
    Q_OBJECT

public:
    explicit LibraryPanel(QWidget* parent = nullptr);
    ~LibraryPanel() override;

    // The folders the library is read from: the default one first, then those the player added.
    QStringList Folders() const;
    QStringList AddedFolders() const { return addedFolders_; }
    void AddFolder(const QString& folder);
    void RemoveFolder(const QString& folder);

    // Where "Add folder…" asks for a folder; an empty answer adds none. Tests answer for the
    // player.
    void SetFolderQuestion(std::function<QString()> ask) { askFolder_ = std::move(ask); }

    // A line shown above the summary until the next read ends ("… added to My bots.kbo").
    void SetNote(const QString& note) { note_ = note; }

    // Reads the library again, off the window's thread.
    void Reload();
    // Whether a file of the library (the one given, else any) changed on disk since it was
    // read; when one did, the library is read again. Before a put or a deal: neither ever
    // uses a bot its file no longer holds.
    bool ReadAgainIfChanged(std::optional<std::size_t> file = std::nullopt);
    // Whether a read is on; `libraryRead` reports each one that ends.
    bool IsReading() const { return receivedGeneration_ != readGeneration_; }
    // Whether the library was ever asked to be read (the window asks when it is first needed).
    bool ReadAsked() const { return readGeneration_ > 0; }

    LibraryModel& Model() { return *model_; }
    const LibraryModel& Model() const { return *model_; }
    QLineEdit* FilterBox() const { return filter_; }
    QTreeView* View() const { return view_; }
    // Its controls in the order the keyboard walks them.
    QList<QWidget*> FocusChain() const;

protected:
    // Down in the filter box moves into the bots, as in a search field.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void botChosen(int libraryBot);
    void libraryRead();

private:
    void EnableClearButton();
    void StartReading();
    void Received(int generation, LibraryContents contents);
    void ShowSummary();
    void FillFolderMenu();
    void StoreFolders() const;
    void WatchFiles();

    LibraryModel* model_;
    QLineEdit* filter_;
    QTreeView* view_;
    QLabel* summary_;
    QToolButton* foldersButton_;
    QStringList addedFolders_;
    QString note_;
    std::function<QString()> askFolder_;
    QThread* reading_ = nullptr;
    // Stopped when the panel goes (the window closes): a read on stops between two files and
    // its result is dropped, so that quitting never waits for a large library.
    std::stop_source stopReading_;
    int readGeneration_ = 0;
    int receivedGeneration_ = 0;
    bool readAgain_ = false;
    // The library's files and folders: a change to one, while the library is shown, reads it
    // again soon after (one read for a burst of changes).
    QFileSystemWatcher* watcher_;
    QTimer* changedLater_;
};

}  // namespace zandor
