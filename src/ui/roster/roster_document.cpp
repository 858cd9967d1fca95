// SPDX-License-Identifier: MIT
#include "ui/roster/roster_document.h"

#include <QFileInfo>

#include "files/bot_text.h"
#include "files/game/game_registry.h"
#include "files/roster_file.h"
#include "files/system/utf8_path.h"
#include "roster/errors.h"
#include "ui/roster/roster_change.h"
#include "ui/system/path_text.h"
#include "ui/text/held_text.h"
#include "ui/text/slot_text.h"

namespace zandor {

namespace {

QString AbsolutePath(const std::string& path) {
    return QFileInfo(PathToQString(path)).absoluteFilePath();
}

// Whether two paths name the same file, through links and "..".
bool SameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) {
        return canonicalA == canonicalB;
    }
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// What the file holds now, as a load would give it; nothing when it cannot be loaded.
std::optional<RosterContents> ContentsOnDisk(const ProfileFile& file, const Roster& roster) {
    try {
        return ReadRosterContents(file, roster);
    } catch (const ZandorError&) {
        return std::nullopt;
    }
}

}  // namespace

RosterDocument::FileKind RosterDocument::KindOfFile(const QString& path) {
    return path.endsWith(".kbo", Qt::CaseInsensitive) ? FileKind::BotFile : FileKind::UserIni;
}

RosterDocument::RosterDocument(Roster& roster, Questions* questions, QObject* parent)
    : QObject(parent), roster_(roster), questions_(questions), history_(new QUndoStack(this)) {
    history_->setObjectName("UndoStack");
    InitialiseRoster(roster_);
    roster_.BotRoster = roster_.DefaultBots;  // what the game plays before any file is named
    connect(history_, &QUndoStack::cleanChanged, this, &RosterDocument::fileStateChanged);
}

void RosterDocument::Load(const std::string& path, FileKind kind) {
    std::vector<ReadingNote> notes;
    FileTextForm form;
    const RosterContents contents = LoadRoster(
        path, roster_, kind == FileKind::BotFile ? SectionNeed::Required : SectionNeed::Optional,
        &notes, &form);
    textForm_ = form;
    roster_.BotRoster = contents.Bots;
    // A bot preselection brings bots only: the roster keeps the settings of its User.ini (as
    // last loaded or saved: changes not saved were given up before the load).
    if (kind == FileKind::UserIni) {
        settingsSaved_ = contents.Settings;
    }
    roster_.Settings = settingsSaved_;
    readingNotes_ = std::move(notes);
    FileOf(kind) = {AbsolutePath(path), contents};
    filePath_ = AbsolutePath(path);
    history_->clear();  // a new history, clean
    // The text boxes now offer what the game installed beside this file.
    choicesBeside_ = path;
    choices_.reset();
    // And the portraits of that game, read when first shown.
    portraits_ = std::make_unique<Portraits>(FolderOf(path));
    emit loaded();
    emit settingsChanged();
    emit fileStateChanged();
}

const ChoiceList& RosterDocument::Choices() const {
    if (!choices_) {
        choices_ = choicesBeside_.empty() ? StockChoices() : ChoicesForRosterFile(choicesBeside_);
    }
    return *choices_;
}

RosterDocument::SaveOutcome RosterDocument::Save(const std::string& path, FileKind kind) {
    KnownFile& known = FileOf(kind);
    const QString absolute = AbsolutePath(path);
    // While the game runs it asks first of all: the game writes its own roster over the file
    // when it quits.
    if (kind == FileKind::UserIni) {
        const std::vector<RunningGame> games = runningGames_();
        if (!games.empty() && !questions_->MaySaveWhileGameRuns(absolute, games)) {
            return SaveOutcome::Declined;
        }
    }
    // Into a User.ini go the settings the player changed; a preselection gets bots only.
    SettingsToWrite settings{roster_.Settings, {}};
    for (const RosterSetting which : kRosterSettings) {
        if (kind == FileKind::UserIni && !SameSetting(which, roster_.Settings, settingsSaved_)) {
            settings.which.push_back(which);
        }
    }
    // Before anything is written: the roster's own file changed elsewhere, or another file's
    // bots replaced, only when the player says so.
    OverwriteAnswer answer = OverwriteAnswer::Save;
    const auto mayWrite = [&](const ProfileFile& file) {
        const bool ownFile = !known.path.isEmpty() && SameFile(absolute, known.path);
        if (ownFile || file.Exists()) {
            const std::optional<RosterContents> onDisk = ContentsOnDisk(file, roster_);
            if (ownFile && onDisk == known.onDisk) {
                return true;
            }
            const SaveEffect effect = SaveEffectOf(onDisk, roster_.BotRoster, settings);
            answer = ownFile ? questions_->AskToSaveOverOtherChanges(absolute, effect)
                             : questions_->AskToReplaceFile(absolute, effect);
        }
        return answer == OverwriteAnswer::Save;
    };
    std::optional<RosterContents> saved;
    FileTextForm form;
    if (!SaveRosterTable(path, roster_.BotRoster, roster_, mayWrite, &saved, &settings, &form)) {
        return answer == OverwriteAnswer::LoadFile ? SaveOutcome::LoadFileInstead
                                                   : SaveOutcome::Declined;
    }
    if (kind == FileKind::UserIni) {
        textForm_ = form;
    }
    known = {absolute, std::move(saved)};
    if (kind == FileKind::UserIni) {
        // The settings not written are the file's own, which may differ from those shown (the
        // file was replaced, or changed elsewhere): from now on the window shows what the
        // game plays.
        const bool settingsDiffer = known.onDisk && known.onDisk->Settings != roster_.Settings;
        if (known.onDisk) {
            roster_.Settings = known.onDisk->Settings;
        }
        settingsSaved_ = roster_.Settings;
        filePath_ = absolute;
        history_->setClean();
        if (settingsDiffer) {
            emit settingsChanged();
        }
        emit fileStateChanged();
    }
    return SaveOutcome::Saved;
}

void RosterDocument::Accept(int slot, const BotData& bot) {
    RosterContents contents = Contents();
    contents.Bots[slot] = bot;
    Change(tr("Accept changes for %1").arg(SlotText(slot)), contents, slot, slot);
}

void RosterDocument::Put(int slot, const BotData& bot) {
    PutMany({{slot, bot}}, tr("Put %1 into %2").arg(ShownText(bot.Name), SlotText(slot)), slot);
}

void RosterDocument::PutMany(const std::vector<std::pair<int, BotData>>& bots, const QString& step,
                             int selectedSlot) {
    RosterContents contents = Contents();
    for (const auto& [slot, bot] : bots) {
        contents.Bots[slot] = bot;
    }
    Change(step, contents, selectedSlot, selectedSlot);
}

void RosterDocument::SetSettings(const RosterSettings& settings) {
    RosterContents contents = Contents();
    contents.Settings = settings;
    Change(tr("Change the roster's settings"), contents, -1, -1);
}

void RosterDocument::Replace(const RosterContents& contents, const QString& step) {
    Change(step, contents, -1, -1);
}

void RosterDocument::Paste(int slot, const QString& text) {
    if (!EncodingHoldsText(textForm_.newText, text)) {
        throw BotTextError::ForeignCharacters();
    }
    RosterContents contents = Contents();
    contents.Bots[slot] = BotFromText(HeldText(text), contents.Bots[slot]);
    Change(tr("Paste bot into %1").arg(SlotText(slot)), contents, slot, slot);
}

void RosterDocument::Move(int from, int to) {
    if (from < 0 || from >= BotCount || to < 0 || to >= BotCount || to == from) {
        return;
    }
    RosterContents contents = Contents();
    MoveBot(contents.Bots, from, to);
    Change(tr("Move %1 to slot %2").arg(SlotText(from)).arg(to), contents, from, to);
}

QString RosterDocument::CopyText(int slot) const {
    return ShownText(BotToText(roster_.BotRoster[slot]));
}

void RosterDocument::Change(const QString& step, const RosterContents& contents, int slotBefore,
                            int slotAfter) {
    if (contents == Contents()) {
        emit changed(slotAfter);  // nothing to undo, but the slot shows its stored state
        return;
    }
    history_->push(new RosterChange(*this, step, Contents(), slotBefore, contents, slotAfter));
}

void RosterDocument::Restore(const RosterContents& contents, int selectedSlot) {
    const bool settingsDiffer = contents.Settings != roster_.Settings;
    roster_.BotRoster = contents.Bots;
    roster_.Settings = contents.Settings;
    if (settingsDiffer) {
        emit settingsChanged();
    }
    emit changed(selectedSlot);
}

}  // namespace zandor
