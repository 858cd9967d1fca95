// SPDX-License-Identifier: MIT
#include "ui/library/library_panel.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/dialogs/file_dialogs.h"
#include "ui/system/path_text.h"
#include "ui/system/user_settings.h"

namespace zandor {

namespace {

// Shows the bot library with its filter and summary, and keeps it in step with the disk. A read
// goes from Reload() to StartReading(), which starts a thread; the result comes back as a queued
// call to Received(), which fills the model, renews the file watches, writes the summary and emits
// libraryRead. A change on disk restarts a short timer that leads back to Reload() while the panel
// is visible. The state behind this is changed on the panel's own thread: reading_ is the thread
// not yet cleaned up, and a read is on while receivedGeneration_ lags behind readGeneration_.
constexpr const char* kFoldersKey = "libraryFolders";
// At most this many files are watched; beyond them a put or a deal still finds a change.
constexpr qsizetype kMaxWatchedFiles = 1000;
// Each change starts the wait over, so changes at 0, 100 and 200 ms lead to one read at about 500
// ms.
constexpr int kChangedDelayMs = 300;

}  // namespace

LibraryPanel::LibraryPanel(QWidget* parent)
    : QWidget(parent),
      model_(new LibraryModel(this)),
      watcher_(new QFileSystemWatcher(this)),
      changedLater_(new QTimer(this)) {
    setObjectName("Library1");
    changedLater_->setSingleShot(true);
    changedLater_->setInterval(kChangedDelayMs);
    connect(changedLater_, &QTimer::timeout, this, [this] {
        if (isVisible()) {  // a hidden library is read again when shown
            Reload();
        }
    });
    const auto changed = [this] { changedLater_->start(); };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    addedFolders_ = UserSettings().value(kFoldersKey).toStringList();
    // An empty entry names no folder: stored entries "" and "/a" leave just "/a", so neither
    // Folders() nor the Remove actions carry a blank path.
    addedFolders_.removeAll(QString());
    askFolder_ = [this] { return AskForFolder(this, tr("Add a folder to the library")); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    auto* title = new QLabel(tr("Library"), this);
    title->setObjectName("LibraryTitle");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    filter_ = new QLineEdit(this);
    filter_->setObjectName("LibraryFilter");
    filter_->setPlaceholderText(tr("Filter: name, face, class, skin, voice, weapon, file"));
    filter_->setAccessibleName(tr("Filter the library"));
    filter_->setToolTip(
        tr("Shows the bots whose name, face, class, skin, voice, weapon or file "
           "holds the text (Ctrl+F)"));
    // The clear button shows only while the box holds text, and its picture is looked for in
    // the desktop's icon themes (a search of their folders): it is made when the box is first
    // focused or given text, not with the panel.
    connect(filter_, &QLineEdit::textChanged, this, &LibraryPanel::EnableClearButton);
    // The model has to be connected before the summary: Qt calls slots in the order they were
    // connected, and ShowSummary() reads the filter and the count that SetFilter has just changed.
    connect(filter_, &QLineEdit::textChanged, model_, &LibraryModel::SetFilter);
    connect(filter_, &QLineEdit::textChanged, this, &LibraryPanel::ShowSummary);

    view_ = new QTreeView(this);
    view_->setObjectName("LibraryView");
    view_->setAccessibleName(tr("Library bots"));
    view_->setModel(model_);
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);  // rows laid out without asking each for its size
    view_->setIconSize(QSize(32, 32));
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setDragEnabled(true);
    view_->setDragDropMode(QAbstractItemView::DragOnly);
    view_->header()->setStretchLastSection(true);
    // Widths follow the font: with an average character of 7 pixels the name column gets 32 + 84 =
    // 116 pixels, the 32 being the portrait's.
    const int em = fontMetrics().averageCharWidth();
    view_->setColumnWidth(LibraryModel::NameColumn, 32 + 12 * em);
    view_->setColumnWidth(LibraryModel::ClassColumn, 16 * em);
    view_->setColumnWidth(LibraryModel::SkinColumn, 16 * em);
    view_->setToolTip(
        tr("Enter or a double-click puts the bot into the selected slot; or drag "
           "it onto a slot of the list"));
    // A negative number means the row has no bot behind it, so activating that row emits nothing.
    connect(view_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (const int bot = model_->BotIndexOfRow(index.row()); bot >= 0) {
            emit botChosen(bot);
        }
    });
    // The arrow keys walk from the filter box into the list, as in a search field.
    filter_->installEventFilter(this);

    summary_ = new QLabel(this);
    summary_->setObjectName("LibrarySummary");
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    foldersButton_ = new QToolButton(this);
    foldersButton_->setObjectName("LibraryFolders");
    foldersButton_->setText(tr("Folders"));
    foldersButton_->setPopupMode(QToolButton::InstantPopup);
    foldersButton_->setMenu(new QMenu(foldersButton_));
    connect(foldersButton_->menu(), &QMenu::aboutToShow, this, &LibraryPanel::FillFolderMenu);

    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch(1);
    top->addWidget(foldersButton_);
    column->addLayout(top);
    column->addWidget(filter_);
    column->addWidget(view_, 1);
    column->addWidget(summary_);
    // Both generations are still 0, so IsReading() is false and the label gets a text before any
    // read is asked for.
    ShowSummary();
}

// The finished handler is disconnected before the wait, so it can neither delete the thread nor
// start another read while the panel goes; that leaves the deletion to this place. All reads share
// one stop source, and a stop cannot be taken back, so it is requested nowhere but here.
LibraryPanel::~LibraryPanel() {
    if (reading_ != nullptr) {
        stopReading_.request_stop();
        reading_->disconnect(this);
        reading_->wait();  // each reading thread stops after the file it is at
        delete reading_;
    }
}

QList<QWidget*> LibraryPanel::FocusChain() const {
    return {foldersButton_, filter_, view_};
}

// The default folder is put in front on each call and is not part of addedFolders_, so it is
// neither stored in the settings nor offered for removal.
QStringList LibraryPanel::Folders() const {
    return QStringList{DefaultLibraryFolder()} + addedFolders_;
}

// Folders are compared and kept as absolute paths, so a relative spelling of a folder already
// listed adds nothing. The test for an empty name matters: QDir takes an empty path as the current
// directory, and a cancelled question would otherwise add that.
void LibraryPanel::AddFolder(const QString& folder) {
    const QString absolute = QDir(folder).absolutePath();
    if (folder.isEmpty() || Folders().contains(absolute)) {
        return;
    }
    addedFolders_ << absolute;
    StoreFolders();
    Reload();
}

// The text must equal a stored entry exactly, as the menu passes it. With no match, neither the
// settings nor the library is touched.
void LibraryPanel::RemoveFolder(const QString& folder) {
    if (addedFolders_.removeAll(folder) > 0) {
        StoreFolders();
        Reload();
    }
}

void LibraryPanel::StoreFolders() const {
    QSettings settings = UserSettings();
    settings.setValue(kFoldersKey, addedFolders_);
}

// Runs each time the menu is about to open, so the Remove actions match addedFolders_ as it is
// then.
void LibraryPanel::FillFolderMenu() {
    QMenu* menu = foldersButton_->menu();
    menu->clear();
    menu->addAction(tr("Add folder…"), this, [this] { AddFolder(askFolder_()); });
    menu->addAction(tr("Open the library's own folder"), this, [] {
        QDir().mkpath(DefaultLibraryFolder());
        QDesktopServices::openUrl(QUrl::fromLocalFile(DefaultLibraryFolder()));
    });
    menu->addAction(tr("Read again"), this, &LibraryPanel::Reload);
    if (!addedFolders_.isEmpty()) {
        menu->addSeparator();
        for (const QString& folder : addedFolders_) {
            // The lambda holds its own copy of the folder: RemoveFolder() changes the list that
            // the loop variable refers to, and the action runs long after the loop.
            menu->addAction(tr("Remove %1").arg(QDir::toNativeSeparators(folder)), this,
                            [this, folder] { RemoveFolder(folder); });
        }
    }
}

void LibraryPanel::Reload() {
    // Tests the thread and not IsReading(): after Received() the read counts as ended, but
    // reading_ stays set until the finished handler has run. A call in between is kept in
    // readAgain_ and not lost.
    if (reading_ != nullptr) {
        readAgain_ = true;  // the folders changed while reading: read once more after it
        return;
    }
    StartReading();
}

// Must be called only while reading_ is null, since it overwrites the pointer. Raising
// readGeneration_ is what makes IsReading() true, from here until Received() takes the result.
void LibraryPanel::StartReading() {
    QDir().mkpath(DefaultLibraryFolder());
    std::vector<std::string> places;
    for (const QString& folder : Folders()) {
        places.push_back(QStringToPath(folder));
    }
    const int generation = ++readGeneration_;
    // The reading thread gets its own copy of what it needs (the game's roster never changes).
    reading_ = QThread::create([this, places, generation, stop = stopReading_.get_token()] {
        LibraryContents contents = ReadLibraryContents(places, GameRoster(), stop);
        if (stop.stop_requested()) {
            return;  // the panel is going: nothing to show the result in
        }
        // The model and the widgets belong to the panel's thread, so the contents are moved into a
        // queued call that runs there. It is posted before the thread finishes, so Received() runs
        // ahead of the finished handler below.
        QMetaObject::invokeMethod(
            this,
            [this, generation, contents = std::move(contents)]() mutable {
                Received(generation, std::move(contents));
            },
            Qt::QueuedConnection);
    });
    connect(reading_, &QThread::finished, this, [this] {
        reading_->deleteLater();
        reading_ = nullptr;
        // The flag is cleared as it is read, so any number of Reload() calls during one read lead
        // to a single further read.
        if (std::exchange(readAgain_, false)) {
            StartReading();
        }
    });
    // Set directly, because ShowSummary() returns at once while a read is on.
    summary_->setText(tr("Reading the library…"));
    reading_->start(QThread::LowPriority);
}

void LibraryPanel::Received(int generation, LibraryContents contents) {
    if (generation != readGeneration_) {
        return;
    }
    // Has to come before ShowSummary() and libraryRead: both the summary and a listener such as
    // LibraryView::Deal() ask IsReading() and would turn back if it were still true.
    receivedGeneration_ = generation;
    model_->SetContents(std::move(contents));
    WatchFiles();
    ShowSummary();
    emit libraryRead();
}

// Brings the watcher in line with the model's files, so it runs after SetContents. The folders of
// the library are watched even when they hold no bot file yet, which is how a first file gets
// noticed.
void LibraryPanel::WatchFiles() {
    // The first files and their folders (where a file is added, or replaced by an editor).
    QStringList paths = Folders();
    QStringList files;
    for (const LibraryFile& file : model_->Library().files) {
        if (files.size() == kMaxWatchedFiles) {
            break;
        }
        files << PathToQString(file.path);
        paths << QFileInfo(files.back()).absolutePath();
    }
    paths.removeDuplicates();
    paths += files;
    paths.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    // Only what changed: a thousand paths watched again would hold up the window for a frame
    // at every read. A file replaced on disk is no longer watched (the watcher drops it), so
    // it is watched anew here.
    const QStringList watched = watcher_->files() + watcher_->directories();
    // Both sets are made before either list is trimmed. With A, B and C watched and B, C and D
    // wanted, `gone` shrinks to A and `paths` to D, and B and C are left alone.
    const QSet<QString> wanted(paths.begin(), paths.end());
    const QSet<QString> current(watched.begin(), watched.end());
    QStringList gone = watched;
    gone.removeIf([&](const QString& path) { return wanted.contains(path); });
    paths.removeIf([&](const QString& path) { return current.contains(path); });
    // Empty lists are skipped because QFileSystemWatcher prints a warning when given one.
    if (!gone.isEmpty()) {
        watcher_->removePaths(gone);
    }
    if (!paths.isEmpty()) {
        watcher_->addPaths(paths);
    }
}

// With no file given, all are checked until one has changed; a number past the end counts as
// unchanged. Reload() only starts the read, so after a true result the model still holds the old
// bots and the caller must stop there.
bool LibraryPanel::ReadAgainIfChanged(std::optional<std::size_t> file) {
    const std::vector<LibraryFile>& files = model_->Library().files;
    bool changed = false;
    if (file) {
        changed = *file < files.size() && ChangedSinceRead(files[*file]);
    } else {
        changed = std::any_of(files.begin(), files.end(), ChangedSinceRead);
    }
    if (changed) {
        Reload();
    }
    return changed;
}

void LibraryPanel::EnableClearButton() {
    if (!filter_->isClearButtonEnabled()) {
        filter_->setClearButtonEnabled(true);
    }
}

bool LibraryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::FocusIn) {
        EnableClearButton();
    }
    if (watched == filter_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && model_->rowCount() > 0) {
        view_->setFocus();
        if (!view_->currentIndex().isValid()) {
            view_->setCurrentIndex(model_->index(0, 0));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Does nothing during a read, so the "Reading" line stays and a note waits for the call made when
// the result arrives.
void LibraryPanel::ShowSummary() {
    if (IsReading()) {
        return;
    }
    const BotLibrary& library = model_->Library();
    int broken = 0;
    for (const LibraryFile& file : library.files) {
        broken += file.error ? 1 : 0;
    }
    const int bots = static_cast<int>(library.bots.size());
    // With 12 bots of which 3 pass the filter this gives "Bots shown: 3 of 12"; a filter of blanks
    // alone counts as none and gives "Bots: 12".
    QString text = model_->Filter().trimmed().isEmpty()
                       ? tr("Bots: %1").arg(bots)
                       : tr("Bots shown: %1 of %2").arg(model_->FilteredBotCount()).arg(bots);
    text += tr(" · Files: %1").arg(library.files.size());
    if (broken > 0) {
        text += tr(" · Not loading: %1 (listed below the bots)").arg(broken);
    }
    if (library.files.empty()) {
        text = tr("No bot files yet. Put .kbo files into %1, or add a folder.")
                   .arg(QDir::toNativeSeparators(DefaultLibraryFolder()));
    }
    // Comes after the text for an empty library, which replaces everything written before it and
    // would drop the note. Taking the note empties it, so it appears in one summary only.
    if (!note_.isEmpty()) {
        text = std::exchange(note_, QString()) + u'\n' + text;
    }
    summary_->setText(text);
}

}  // namespace zandor
