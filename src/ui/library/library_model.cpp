// SPDX-License-Identifier: MIT
#include "ui/library/library_model.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QThreadPool>
#include <algorithm>
#include <numeric>

#include "roster/fields.h"
#include "ui/dialogs/error_box.h"
#include "ui/library/distinct_paths.h"
#include "ui/roster/portraits.h"
#include "ui/system/path_text.h"
#include "ui/text/held_text.h"

namespace zandor {

namespace {

// Holds the library as a table and filters it for the window. ReadLibraryContents builds the
// library with its search and file texts; LibraryTable takes them whole and lists the bots, then
// the files with an error. LibraryModel lies over the table and keeps in rows_ the table rows the
// filter lets through. A reset of the table makes the model begin its own, refilter and end it.
// Two rules carry the index arithmetic: a table row below the number of bots is that bot's index
// in the library, and rows_ is ascending.
constexpr int kPortraitSide = 32;

// The bot's texts and the file as shown joined by a line break, which no text holds, so that a
// match never spans two of them: what a filter holding a line break itself is searched in.
QString SearchText(const BotData& bot, const QString& file) {
    std::string joined;
    // Each text ends in a line break and the file follows the last one: "Ann", "Bob" and
    // "User.ini" become "ann\nbob\nuser.ini", where "nb" finds nothing but "ann\nbob" does. Rows
    // without a text member are passed over, as their null member pointer cannot be followed.
    for (const Field& row : kFields) {
        if (row.text != nullptr) {
            joined += bot.*row.text;
            joined += '\n';
        }
    }
    // Folded just as SetFilter folds the filter; the comparison itself minds letter case.
    return (ShownText(joined) + file).toCaseFolded();
}

// The file's error must be set, since rethrowing a null exception_ptr is undefined; the callers
// pass only files listed in brokenFiles_. Rethrowing is the way to reach the message of a stored
// exception.
QString ErrorText(const LibraryFile& file) {
    try {
        std::rethrow_exception(file.error);
    } catch (const std::exception& error) {
        return PlayerMessage(error);
    }
}

}  // namespace

LibraryContents ReadLibraryContents(const std::vector<std::string>& places, const Roster& roster,
                                    std::stop_token stop) {
    auto library = std::make_shared<BotLibrary>(ReadLibrary(places, roster, stop));
    // The stop is looked at after each long step. The empty contents returned still hold an empty
    // library and search, not null pointers.
    if (stop.stop_requested()) {
        return {};
    }
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(library->files.size()));
    // The paths keep the order of the files, so that fileTexts[i] belongs to files[i]; the File
    // column and the filter look it up by that index.
    for (const LibraryFile& file : library->files) {
        paths << PathToQString(file.path);
    }
    QStringList fileTexts = DistinctPathEnds(paths);
    auto search = std::make_shared<const LibrarySearch>(*library, fileTexts, stop);
    if (stop.stop_requested()) {
        return {};
    }
    return {std::move(library), std::move(search), std::move(fileTexts)};
}

LibraryTable::LibraryTable(QObject* parent) : QAbstractTableModel(parent) {}

void LibraryTable::SetContents(LibraryContents contents) {
    // Rows, broken files and generation change together between begin and end of the reset, so
    // that no view meets new bots with old row counts.
    beginResetModel();
    // The old contents go on another thread: freeing 100,000 bots would hold up the window.
    QThreadPool::globalInstance()->start(
        [old = std::exchange(contents_, std::move(contents))]() mutable { old = {}; });
    // These are indexes into the former library's files, so they are made anew. The portraits stay
    // cached: their key is skin and face, which mean the same in any library.
    brokenFiles_.clear();
    const auto& files = contents_.library->files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].error) {
            brokenFiles_.push_back(i);
        }
    }
    // Raised before the reset ends, so that whoever answers the reset already reads the new
    // number. A drag begun earlier carries the old one and can be told apart.
    ++generation_;
    endResetModel();
}

// With 5 bots and 2 broken files, rows 0 to 4 give themselves and rows 5 and 6 give -1.
int LibraryTable::BotIndexOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(contents_.library->bots.size()) ? row : -1;
}

void LibraryTable::SetPortraits(const Portraits* portraits) {
    beginResetModel();
    portraits_ = portraits;
    // Cached pictures came from the former portraits, blank ones included; kept, they would hide
    // what the new portraits have.
    portraitCache_.clear();
    endResetModel();
}

int LibraryTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid()
               ? 0
               : static_cast<int>(contents_.library->bots.size() + brokenFiles_.size());
}

int LibraryTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LibraryTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const std::vector<LibraryBot>& bots = contents_.library->bots;
    if (row < bots.size()) {
        return BotCell(bots[row], index.column(), role);
    }
    // With 100 bots, row 102 is brokenFiles_[2].
    return BrokenFileCell(brokenFiles_[row - bots.size()], index.column(), role);
}

// The texts keep the translation context of the model the window shows.
QVariant LibraryTable::BotCell(const LibraryBot& bot, int column, int role) const {
    if (role == Qt::DisplayRole) {
        switch (column) {
            case NameColumn:
                return ShownText(bot.bot.Name);
            case ClassColumn:
                return ShownText(bot.bot.BotClass);
            case SkinColumn:
                return ShownText(bot.bot.Skin);
            case FileColumn:
                return contents_.fileTexts.value(static_cast<qsizetype>(bot.file));
        }
    } else if (role == Qt::DecorationRole && column == NameColumn) {
        return PortraitOf(bot);
    } else if (role == Qt::ToolTipRole) {
        // The class and skin in full where the column cuts them.
        if (column == ClassColumn || column == SkinColumn) {
            return BotCell(bot, column, Qt::DisplayRole);
        }
        return QCoreApplication::translate("zandor::LibraryModel", "%1, slot %2 of %3")
            .arg(ShownText(bot.bot.Name))
            .arg(bot.slot)
            .arg(PathToQString(contents_.library->files[bot.file].path));
    }
    return {};
}

QVariant LibraryTable::BrokenFileCell(std::size_t file, int column, int role) const {
    // The error stands in the row itself too, so that the keyboard and a screen reader reach
    // it, not only the pointer's tooltip.
    if (role == Qt::DisplayRole) {
        switch (column) {
            case NameColumn:
                return QCoreApplication::translate("zandor::LibraryModel", "(does not load)");
            case ClassColumn:
                // The error takes the Class column, as a broken file has no class to show.
                return ErrorText(contents_.library->files[file]);
            case FileColumn:
                return contents_.fileTexts.value(static_cast<qsizetype>(file));
        }
    } else if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        return ErrorText(contents_.library->files[file]);
    }
    return {};
}

QPixmap LibraryTable::PortraitOf(const LibraryBot& bot) const {
    // The line break keeps the pairs apart: without it, skin "ab" with face "c" and skin "a" with
    // face "bc" would share a key.
    const QString key = ShownText(bot.bot.Skin) + u'\n' + ShownText(bot.bot.Face);
    if (const auto found = portraitCache_.constFind(key); found != portraitCache_.constEnd()) {
        return *found;
    }
    QPixmap pixmap(kPortraitSide, kPortraitSide);
    pixmap.fill(Qt::transparent);  // every row's name starts at the same place
    if (portraits_ != nullptr) {
        const QImage image = portraits_->Portrait(bot.bot.Skin, bot.bot.Face);
        if (!image.isNull()) {
            pixmap = PortraitPixmap(image, kPortraitSide, 1.0);
        }
    }
    // The blank picture is stored too, so that a missing portrait is looked for once and not at
    // each repaint.
    portraitCache_.insert(key, pixmap);
    return pixmap;
}

QVariant LibraryTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case NameColumn:
            return QCoreApplication::translate("zandor::LibraryModel", "Name");
        case ClassColumn:
            return QCoreApplication::translate("zandor::LibraryModel", "Class");
        case SkinColumn:
            return QCoreApplication::translate("zandor::LibraryModel", "Skin");
        case FileColumn:
            return QCoreApplication::translate("zandor::LibraryModel", "File");
    }
    return {};
}

Qt::ItemFlags LibraryTable::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;  // the table's root
    }
    return RowFlags(index.row());
}

Qt::ItemFlags LibraryTable::RowFlags(int row) const {
    // A table: a view need not ask any row for rows below it.
    if (BotIndexOfRow(row) < 0) {
        // A file that does not load: read, never chosen.
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
           Qt::ItemNeverHasChildren;
}

QStringList LibraryTable::mimeTypes() const {
    return {LibraryModel::kMimeType};
}

QMimeData* LibraryTable::mimeData(const QModelIndexList& indexes) const {
    // A selected row may come as one index per column, so only the first is read. Through
    // LibraryModel the indexes arrive already mapped to table rows.
    if (indexes.isEmpty() || BotIndexOfRow(indexes.front().row()) < 0) {
        return nullptr;
    }
    auto* data = new QMimeData;
    // Bot 12 of generation 3 is written as "12 3".
    data->setData(LibraryModel::kMimeType,
                  QByteArray::number(BotIndexOfRow(indexes.front().row())) + ' ' +
                      QByteArray::number(generation_));
    return data;
}

LibraryModel::LibraryModel(QObject* parent)
    : QAbstractProxyModel(parent), table_(new LibraryTable(this)) {
    setSourceModel(table_);
    // The table only ever changes whole.
    connect(table_, &QAbstractItemModel::modelAboutToBeReset, this, &LibraryModel::beginResetModel);
    // rows_ still names rows of the old table when this runs; it must be rebuilt before
    // endResetModel lets the views ask again.
    connect(table_, &QAbstractItemModel::modelReset, this, [this] {
        Refilter();
        endResetModel();
    });
    Refilter();
}

void LibraryModel::SetContents(LibraryContents contents) {
    table_->SetContents(std::move(contents));
}

void LibraryModel::SetFilter(const QString& text) {
    // Kept as typed, even when the folded text stays the same: going from "Bot" to "bot " resets
    // nothing, yet Filter() returns the new text.
    filter_ = text;
    const QString folded = text.trimmed().toCaseFolded();
    if (folded != foldedFilter_) {
        beginResetModel();
        foldedFilter_ = folded;
        Refilter();
        endResetModel();
    }
}

// Changes rows_ without telling the views, so once they are attached it must run inside a model
// reset. Each way of filling rows_ goes upwards, which the binary searches below need.
void LibraryModel::Refilter() {
    rows_.clear();
    const int tableRows = table_->rowCount();
    if (foldedFilter_.isEmpty()) {
        rows_.resize(static_cast<std::size_t>(tableRows));
        std::iota(rows_.begin(), rows_.end(), 0);
        return;
    }
    const LibraryContents& contents = table_->Contents();
    const BotLibrary& library = *contents.library;
    if (foldedFilter_.contains(u'\n') || !foldedFilter_.isValidUtf16()) {
        // A text that no held text matches alone: searched in the bots' texts joined.
        for (std::size_t bot = 0; bot < library.bots.size(); ++bot) {
            const LibraryBot& held = library.bots[bot];
            if (SearchText(held.bot, contents.fileTexts.value(static_cast<qsizetype>(held.file)))
                    .contains(foldedFilter_)) {
                rows_.push_back(static_cast<int>(bot));
            }
        }
        return;
    }
    const std::vector<char> matches = contents.search->Matches(library, foldedFilter_);
    // The matches are indexed by bot, and a bot's index is its table row. Broken files have no
    // entry, so a filter hides them.
    for (std::size_t bot = 0; bot < matches.size(); ++bot) {
        if (matches[bot] != 0) {
            rows_.push_back(static_cast<int>(bot));
        }
    }
}

std::vector<std::size_t> LibraryModel::FilteredBots() const {
    std::vector<std::size_t> bots;
    bots.reserve(FilteredBotCount());
    for (const int row : rows_) {
        if (const int bot = table_->BotIndexOfRow(row); bot >= 0) {
            bots.push_back(static_cast<std::size_t>(bot));
        }
    }
    return bots;
}

std::size_t LibraryModel::FilteredBotCount() const {
    // The bots come first in the table, the files that do not load after them.
    const int bots = static_cast<int>(table_->Contents().library->bots.size());
    // Finds the first shown row past the bots: with 5 bots and 2 broken files, an empty filter
    // gives 5 of the 7 rows; a filter leaving rows 1 and 4 gives 2.
    return static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), bots) -
                                    rows_.begin());
}

int LibraryModel::BotIndexOfRow(int row) const {
    if (row < 0 || row >= rowCount()) {
        return -1;
    }
    // Two steps, shown row to table row to bot: where rows_ is {1, 4}, shown row 1 is bot 4.
    return table_->BotIndexOfRow(rows_[static_cast<std::size_t>(row)]);
}

QModelIndex LibraryModel::index(int row, int column, const QModelIndex& parent) const {
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex LibraryModel::parent(const QModelIndex& /*child*/) const {
    return {};  // a table: every row is the root's
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_->columnCount();
}

bool LibraryModel::hasChildren(const QModelIndex& parent) const {
    // Answered from rows_, since the table may have rows while the filter shows none.
    return !parent.isValid() && !rows_.empty();
}

QModelIndex LibraryModel::mapToSource(const QModelIndex& proxyIndex) const {
    // An index of another model is refused, as its row could lie outside rows_.
    if (!proxyIndex.isValid() || proxyIndex.model() != this) {
        return {};
    }
    return table_->index(rows_[static_cast<std::size_t>(proxyIndex.row())], proxyIndex.column());
}

QModelIndex LibraryModel::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid() || sourceIndex.model() != table_) {
        return {};
    }
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), sourceIndex.row());
    // lower_bound gives the next greater row when the one sought is filtered out: in {1, 4}, row 3
    // lands on 4 and must be refused, while row 4 maps to shown row 1.
    if (found == rows_.end() || *found != sourceIndex.row()) {
        return {};
    }
    return createIndex(static_cast<int>(found - rows_.begin()), sourceIndex.column());
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) {
        return Qt::NoItemFlags;
    }
    return table_->RowFlags(rows_[static_cast<std::size_t>(index.row())]);
}

// The table's headers, also while the filter shows no row.
QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return table_->headerData(section, orientation, role);
}

}  // namespace zandor
