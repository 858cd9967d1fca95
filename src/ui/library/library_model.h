// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <memory>
#include <stop_token>
#include <vector>

#include "files/bot_library.h"
#include "ui/library/library_search.h"

namespace zandor {

class Portraits;

// What a read of the library gives the window: the library and the texts the filter searches
// (name, face, class, skin, voice, weapon and file, case-folded), made on the reading thread.
struct LibraryContents {
    std::shared_ptr<const BotLibrary> library = std::make_shared<BotLibrary>();
    std::shared_ptr<const LibrarySearch> search = std::make_shared<LibrarySearch>();
    QStringList fileTexts;  // each file as the File column shows it: enough to tell it apart
};

// Reads the library and makes its search texts: what the reading thread runs. A stop requested
// through `stop` ends it soon, with contents only fit to be dropped.
LibraryContents ReadLibraryContents(const std::vector<std::string>& places, const Roster& roster,
                                    std::stop_token stop = {});

// The library as a table: its bots (name with portrait, class, skin, file), then the files that
// do not load as rows of their own that cannot be chosen, their error in the tooltip.
// Portraits are read only for the rows a view asks for, once per skin and face.
class LibraryTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, ClassColumn, SkinColumn, FileColumn, ColumnCount };

    explicit LibraryTable(QObject* parent = nullptr);

    void SetContents(LibraryContents contents);
    const LibraryContents& Contents() const { return contents_; }
    int Generation() const { return generation_; }

    // The bot a row shows (its index in the library), -1 for a file that does not load.
    int BotIndexOfRow(int row) const;
    // The flags of every cell of the row.
    Qt::ItemFlags RowFlags(int row) const;

    void SetPortraits(const Portraits* portraits);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    QVariant BotCell(const LibraryBot& bot, int column, int role) const;
    QVariant BrokenFileCell(std::size_t file, int column, int role) const;
    QPixmap PortraitOf(const LibraryBot& bot) const;

    LibraryContents contents_;
    std::vector<std::size_t> brokenFiles_;  // the files that do not load, after the bots
    int generation_ = 0;
    const Portraits* portraits_ = nullptr;
    mutable QHash<QString, QPixmap> portraitCache_;
};

// The library's table as the window shows it: the rows the filter lets through, in the table's
// order; while the filter is empty, the files that do not load follow the bots. A new filter
// or new contents reset it: a view of 100,000 rows lays them out again faster than it takes
// each range of rows that comes or goes.
class LibraryModel : public QAbstractProxyModel {
    Q_OBJECT

public:
    using enum LibraryTable::Column;

    // The drag of a library bot: the bot's index in the library and the library's generation.
    static constexpr const char* kMimeType = "application/x-zandor-library-bot";

    explicit LibraryModel(QObject* parent = nullptr);

    void SetContents(LibraryContents contents);
    const BotLibrary& Library() const { return *table_->Contents().library; }
    int Generation() const { return table_->Generation(); }

    // Shows only the bots whose name, face, class, skin, voice, weapon or file holds the
    // text, letter case ignored.
    void SetFilter(const QString& text);
    const QString& Filter() const { return filter_; }

    // The indexes into the library of the bots the filter lets through, and how many they are.
    std::vector<std::size_t> FilteredBots() const;
    std::size_t FilteredBotCount() const;

    // The bot a row shows (its index in the library), -1 for a file that does not load.
    int BotIndexOfRow(int row) const;

    void SetPortraits(const Portraits* portraits) { table_->SetPortraits(portraits); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The table's, asked of every row at each layout: without mapping each row to the table.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The rows of the table the filter lets through.
    void Refilter();

    LibraryTable* table_;
    QString filter_;
    QString foldedFilter_;
    std::vector<int> rows_;  // the table's rows shown, ascending
};

}  // namespace zandor
