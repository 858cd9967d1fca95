// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <memory>
#include <vector>

#include "files/bot_library.h"

namespace zandor {

class Portraits;

// What a read of the library gives the window: the library and, for each bot, the texts the
// filter searches (name, face, class, skin, voice and weapon, case-folded), made on the
// reading thread.
struct LibraryContents {
    std::shared_ptr<const BotLibrary> library = std::make_shared<BotLibrary>();
    QStringList searchTexts;
    QStringList fileTexts;  // each file as the File column shows it: enough to tell it apart
};

// Reads the library and makes its search texts: what the reading thread runs.
LibraryContents ReadLibraryContents(const std::vector<std::string>& places, const Roster& roster);

// The bots of the library as a table (name with portrait, class, skin, file), the rows the
// filter lets through; while the filter is empty, the files that do not load follow as rows
// of their own that cannot be chosen, their error in the tooltip. Portraits are read only
// for the rows a view asks for, once per skin and face.
class LibraryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, ClassColumn, SkinColumn, FileColumn, ColumnCount };

    // The drag of a library bot: the bot's index in the library and the library's generation.
    static constexpr const char* kMimeType = "application/x-zandor-library-bot";

    explicit LibraryModel(QObject* parent = nullptr);

    void SetContents(LibraryContents contents);
    const BotLibrary& Library() const { return *contents_.library; }
    int Generation() const { return generation_; }

    // Shows only the bots whose name, face, class, skin, voice or weapon holds the text,
    // letter case ignored.
    void SetFilter(const QString& text);
    const QString& Filter() const { return filter_; }

    // The indexes into the library of the bots the filter lets through.
    std::vector<std::size_t> FilteredBots() const;

    // The bot a row shows (its index in the library), -1 for a file that does not load.
    int BotIndexOfRow(int row) const;

    void SetPortraits(const Portraits* portraits);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    // A row: a bot's index in the library, or a broken file's index as -1 - index.
    QVariant BotData(const LibraryBot& bot, int column, int role) const;
    QVariant BrokenFileData(const LibraryFile& file, int column, int role) const;
    QPixmap PortraitOf(const LibraryBot& bot) const;

    LibraryContents contents_;
    std::vector<int> rows_;
    QString filter_;
    int generation_ = 0;
    const Portraits* portraits_ = nullptr;
    mutable QHash<QString, QPixmap> portraitCache_;
};

}  // namespace zandor
