// SPDX-License-Identifier: MIT
#include "ui/library_model.h"

#include <QFileInfo>
#include <QMimeData>

#include "roster/fields.h"
#include "ui/distinct_paths.h"
#include "ui/error_box.h"
#include "ui/held_text.h"
#include "ui/path_text.h"
#include "ui/portraits.h"

namespace zandor {

namespace {

// Turns one read of the bot library into table rows. ReadLibraryContents prepares the library and
// its texts, SetContents swaps them in, and SetFilter then rebuilds rows_, the one list that the
// row count, cells, flags and drags all go by. An entry of rows_ that is zero or more is a bot's
// index; a negative one stands for a file that does not load. Entries index the current contents,
// so new contents need the filter applied again. Changes to rows or portraits are made between
// beginResetModel and endResetModel, which makes attached views ask again.
constexpr int kPortraitSide = 32;

// The six texts and the file as shown joined by a line break, which no text holds, so that a
// match never spans two of them; converted once.
QString SearchText(const BotData& bot, const QString& file) {
    std::string joined;
    for (const Field& row : kFields) {
        if (row.text != nullptr) {
            joined += bot.*row.text;
            joined += '\n';
        }
    }
    // Each text ends with its own line break, so the file is kept apart from the last text too.
    // The folding must match the one in SetFilter, or letter case would decide a match.
    return (ShownText(joined) + file).toCaseFolded();
}

// The file's error must be set, since rethrowing a null exception pointer is undefined. SetFilter
// makes rows only for files that have one.
QString ErrorText(const LibraryFile& file) {
    try {
        std::rethrow_exception(file.error);
    } catch (const std::exception& error) {
        return PlayerMessage(error);
    }
}

}  // namespace

LibraryContents ReadLibraryContents(const std::vector<std::string>& places, const Roster& roster) {
    auto library = std::make_shared<BotLibrary>(ReadLibrary(places, roster));
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(library->files.size()));
    for (const LibraryFile& file : library->files) {
        paths << PathToQString(file.path);
    }
    // Made from all paths in one call, since what tells a file apart depends on the others. The
    // result is read by the file's index, so paths must keep the order of library->files.
    QStringList fileTexts = DistinctPathEnds(paths);
    QStringList searchTexts;
    searchTexts.reserve(static_cast<qsizetype>(library->bots.size()));
    for (const LibraryBot& bot : library->bots) {
        searchTexts << SearchText(bot.bot, fileTexts[static_cast<qsizetype>(bot.file)]);
    }
    return {std::move(library), std::move(searchTexts), std::move(fileTexts)};
}

LibraryModel::LibraryModel(QObject* parent) : QAbstractTableModel(parent) {}

void LibraryModel::SetContents(LibraryContents contents) {
    beginResetModel();
    contents_ = std::move(contents);
    // mimeData writes this number beside the bot's index, so a drag begun before this call carries
    // a lower number than Generation() now gives.
    ++generation_;
    endResetModel();
    SetFilter(filter_);
}

void LibraryModel::SetFilter(const QString& text) {
    beginResetModel();
    filter_ = text;
    // Blanks around the text are ignored and a filter of blanks alone counts as empty, while
    // filter_ keeps the text as it was given.
    const QString folded = text.trimmed().toCaseFolded();
    rows_.clear();
    const int bots = static_cast<int>(contents_.searchTexts.size());
    for (int i = 0; i < bots; ++i) {
        if (folded.isEmpty() || contents_.searchTexts[i].contains(folded)) {
            rows_.push_back(i);
        }
    }
    if (folded.isEmpty()) {
        const auto& files = contents_.library->files;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i].error) {
                // The offset of one keeps file 0 apart from bot 0: file 0 is stored as -1 and file
                // 2 as -3, and data() gets 2 back from -1 - (-3).
                rows_.push_back(-1 - static_cast<int>(i));
            }
        }
    }
    endResetModel();
}

std::vector<std::size_t> LibraryModel::FilteredBots() const {
    std::vector<std::size_t> bots;
    for (const int row : rows_) {
        if (row >= 0) {
            bots.push_back(static_cast<std::size_t>(row));
        }
    }
    return bots;
}

// Rows out of range give -1 as well, so flags and mimeData can pass the row of an invalid index,
// which is -1.
int LibraryModel::BotIndexOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row] >= 0 ? rows_[row] : -1;
}

void LibraryModel::SetPortraits(const Portraits* portraits) {
    beginResetModel();
    portraits_ = portraits;
    // The cache holds pictures from the former source, blank ones included, and its keys do not
    // name the source.
    portraitCache_.clear();
    endResetModel();
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const int row = rows_[index.row()];
    if (row >= 0) {
        return BotData(contents_.library->bots[row], index.column(), role);
    }
    return BrokenFileData(contents_.library->files[-1 - row], index.column(), role);
}

QVariant LibraryModel::BotData(const LibraryBot& bot, int column, int role) const {
    const QString path = PathToQString(contents_.library->files[bot.file].path);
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
            return BotData(bot, column, Qt::DisplayRole);
        }
        return tr("%1, slot %2 of %3").arg(ShownText(bot.bot.Name)).arg(bot.slot).arg(path);
    }
    return {};
}

QVariant LibraryModel::BrokenFileData(const LibraryFile& file, int column, int role) const {
    // The error stands in the row itself too, so that the keyboard and a screen reader reach
    // it, not only the pointer's tooltip.
    if (role == Qt::DisplayRole) {
        switch (column) {
            case NameColumn:
                return tr("(does not load)");
            case ClassColumn:
                return ErrorText(file);
            case FileColumn:
                // The index comes from the element's address, so the caller must pass a reference
                // into library->files; a copy would give a meaningless index.
                return contents_.fileTexts.value(
                    static_cast<qsizetype>(&file - contents_.library->files.data()));
        }
    } else if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        return ErrorText(file);
    }
    return {};
}

QPixmap LibraryModel::PortraitOf(const LibraryBot& bot) const {
    // The line break keeps pairs apart: skin "ab" with face "c" and skin "a" with face "bc" get
    // different keys.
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
    // A blank picture is stored too, so a missing portrait is looked up once and not at every
    // repaint.
    portraitCache_.insert(key, pixmap);
    return pixmap;
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case NameColumn:
            return tr("Name");
        case ClassColumn:
            return tr("Class");
        case SkinColumn:
            return tr("Skin");
        case FileColumn:
            return tr("File");
    }
    return {};
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
    if (BotIndexOfRow(index.row()) < 0) {
        return Qt::ItemIsEnabled;  // a file that does not load: read, never chosen
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList LibraryModel::mimeTypes() const {
    return {kMimeType};
}

// Only the first index counts, so a drag carries one bot. Bot 12 in generation 3 is written as "12
// 3". The caller takes ownership of the result; null means there is nothing to drag.
QMimeData* LibraryModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || BotIndexOfRow(indexes.front().row()) < 0) {
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setData(kMimeType, QByteArray::number(BotIndexOfRow(indexes.front().row())) + ' ' +
                                 QByteArray::number(generation_));
    return data;
}

}  // namespace zandor
