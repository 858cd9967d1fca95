// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/game/game_process.h"
#include "files/game/game_reading.h"
#include "files/ini/profile_file.h"
#include "files/roster_file.h"
#include "roster/choices.h"
#include "roster/roster.h"
#include "ui/dialogs/questions.h"
#include "ui/roster/portraits.h"
#include "ui/system/path_text.h"

namespace zandor {

// The roster being edited and everything about it that is not on the screen: its history of
// changes (undo and redo), the files it belongs to and what they held, and the game's choices
// installed beside it. Loads, saves and every change go through here; the window shows what
// the signals report.
class RosterDocument : public QObject {
    Q_OBJECT

public:
    // What a roster file holds: a whole User.ini, or a bot preselection (.kbo) only.
    enum class FileKind { UserIni, BotFile };
    static FileKind KindOfFile(const QString& path);

    // The roster outlives the document, which gives it its section name and default bots and
    // starts it as the game's own roster, what a file without bots loads. The questions are
    // asked before a save would replace something.
    RosterDocument(Roster& roster, Questions* questions, QObject* parent);

    void SetQuestions(Questions* questions) { questions_ = questions; }

    // How the document sees whether the game runs (the system's processes unless set).
    void SetRunningGames(std::function<std::vector<RunningGame>()> runningGames) {
        runningGames_ = std::move(runningGames);
    }

    const BotData& Bot(int slot) const { return roster_.BotRoster[slot]; }
    const BotTable& Bots() const { return roster_.BotRoster; }
    const RosterSettings& Settings() const { return roster_.Settings; }
    QUndoStack* History() const { return history_; }
    bool IsSaved() const { return history_->isClean(); }
    // What the game installed beside the file last loaded (read when first asked for, so that
    // a load reads no registry the window does not show), else the stock choices.
    const ChoiceList& Choices() const;
    const Portraits& BotPortraits() const { return *portraits_; }

    // The file the roster was last loaded from or saved to as a User.ini (absolute; empty
    // before any), and where a save of the kind goes unless the player names another file.
    const QString& FilePath() const { return filePath_; }
    std::string SavePathOf(FileKind kind) const { return QStringToPath(FileOf(kind).path); }

    // Replaces the roster by the file's as a new, saved history. A bot file must hold a bot
    // section. On any error (ReadError, EntryError) everything stays as it was.
    void Load(const std::string& path, FileKind kind);

    // How the text of the file the roster was last loaded from or saved to is written (before
    // any: UTF-8, which holds every character).
    const FileTextForm& TextForm() const { return textForm_; }

    // Where the file last loaded reads, for the game, otherwise than it looks.
    const std::vector<ReadingNote>& ReadingNotes() const { return readingNotes_; }

    // Writes the roster into the file, after asking where that would replace the bots of
    // another file or changes another program made since the roster was loaded or saved
    // there, and, for a User.ini, while the game runs. Only a User.ini save makes the roster
    // count as saved; a preselection is an export. After a User.ini save the roster's settings
    // are the file's (those the player changed, the file's own others). Throws WriteError,
    // leaving the file as it was.
    enum class SaveOutcome {
        Saved,
        Declined,         // nothing written
        LoadFileInstead,  // nothing written: the player would rather load the file's roster
    };
    SaveOutcome Save(const std::string& path, FileKind kind);

    // Changes that can be undone; each selects the slot it changed.
    void Accept(int slot, const BotData& bot);
    void Paste(int slot, const QString& text);  // throws BotTextError
    void Move(int from, int to);
    // A bot from elsewhere (the library) into the slot.
    void Put(int slot, const BotData& bot);
    // Bots from elsewhere into their slots, as one step; `selectedSlot` is selected after it.
    void PutMany(const std::vector<std::pair<int, BotData>>& bots, const QString& step,
                 int selectedSlot);
    void SetSettings(const RosterSettings& settings);
    // Bots and settings from elsewhere (an earlier roster) as one step.
    void Replace(const RosterContents& contents, const QString& step);

    // The bot as text for the clipboard.
    QString CopyText(int slot) const;

    // Puts a state of the history into the roster: what undo and redo do.
    void Restore(const RosterContents& contents, int selectedSlot);

signals:
    // A roster was loaded: every bot may differ, and the history starts anew.
    void loaded();
    // The roster changed by an edit, an undo or a redo; the slot to select (-1: none named).
    void changed(int selectedSlot);
    // The file the roster belongs to, or whether it is saved, changed.
    void fileStateChanged();
    // The roster's settings changed by an edit, an undo, a redo or a load.
    void settingsChanged();

private:
    // A file the roster belongs to: where a save of its kind goes, and what it held when the
    // roster was last loaded from it or saved to it.
    struct KnownFile {
        QString path;  // absolute; empty before the first load or save of the kind
        std::optional<RosterContents> onDisk;
    };

    KnownFile& FileOf(FileKind kind) { return kind == FileKind::UserIni ? userIni_ : botFile_; }
    const KnownFile& FileOf(FileKind kind) const {
        return kind == FileKind::UserIni ? userIni_ : botFile_;
    }
    RosterContents Contents() const { return {roster_.BotRoster, roster_.Settings}; }
    void Change(const QString& step, const RosterContents& contents, int slotBefore, int slotAfter);

    Roster& roster_;
    Questions* questions_;
    std::function<std::vector<RunningGame>()> runningGames_ = RunningGames;
    QUndoStack* history_;
    std::string choicesBeside_;  // the file whose game's choices are offered
    mutable std::optional<ChoiceList> choices_;
    std::unique_ptr<Portraits> portraits_ = std::make_unique<Portraits>();
    QString filePath_;
    std::vector<ReadingNote> readingNotes_;
    FileTextForm textForm_;
    // The roster's settings as the User.ini last loaded or saved holds them: a save writes only
    // the settings the player changed since, so that a file keeps its own otherwise.
    RosterSettings settingsSaved_;
    KnownFile userIni_;
    KnownFile botFile_;
};

}  // namespace zandor
