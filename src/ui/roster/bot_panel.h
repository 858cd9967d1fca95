// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QList>

#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "files/ini/text_encoding.h"
#include "roster/bot_data.h"
#include "roster/choices.h"
#include "roster/fields.h"
#include "roster/roster_settings.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zandor {

class ChoiceCompleter;
class Portraits;

// The editor panel: shows one bot, a control for each of the bot's fields (kFields): text
// boxes, drop-down lists, a check box and sliders. Edits stay in the controls until StoreBot
// copies them into a bot; any change the player makes is a pending edit (shown by the bold
// caption of "Accept changes"). Only the fields whose control was changed since the bot was
// shown are stored: a value that no control can show exactly (a skill of 1.5, team 5) stays
// as it is until the player changes its control.
class BotPanel : public QFrame {
    Q_OBJECT

public:
    // The font size the panel's layout is drawn for; a larger font scales the layout with it.
    static constexpr double kDesignPointSize = 8;

    explicit BotPanel(QWidget* parent = nullptr);

    // Sets every control from the bot. A slider's value label shows the stored value where the
    // slider cannot; a team or combat style that is no entry of its list shows as its number.
    // Clears the pending edits.
    void ShowBot(const BotData& bot, int slot);

    // The slot last shown, -1 before any.
    int ShownSlot() const { return shownSlot_; }

    // Overwrites the fields whose control the player changed since the bot was shown.
    void StoreBot(BotData& bot) const;

    bool HasPendingEdits() const { return pendingEdits_; }
    void ClearPendingEdits() { SetPendingEdits(false); }

    // The encoding of the file the bots go to: the text boxes take only what it holds.
    void SetFileEncoding(TextEncoding encoding);

    // Whether "Accept changes" and "Reset this bot" can be pressed: they act on the selected
    // slot only.
    void SetButtonsEnabled(bool enabled);

    // The game's choices that the text boxes offer while the player types, asked for when a
    // box first offers them; the stock choices until this is called. The list given must
    // outlive the panel or the next call.
    void SetChoices(const std::function<const ChoiceList&()>& choices);

    // The game's portraits that the panel shows beside the Face box and in the Face box's
    // list; none until this is called. They must outlive the panel or the next call.
    void SetPortraits(const Portraits* portraits);

    // The roster's base skill, to which the shown bot's Skills add: beside the Skills slider
    // the panel names the level the game plays the bot at.
    void SetBaseSkill(std::uint8_t difficulty);

    // The names of the roster's slots, in slot order: under the buttons the panel says how
    // the game changes the shown bot's name, as it is typed (cut, taken, empty).
    void SetRosterNames(std::vector<std::string> names);

    // The widgets that take focus, in the order the keyboard walks them.
    QList<QWidget*> FocusChain() const;

signals:
    void pendingEditsChanged(bool pending);
    void acceptClicked();
    void resetClicked();

protected:
    // Enter in a text box accepts the bot; in a text box's open choice popup it chooses.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddControl(std::size_t field);
    QWidget* AddTextBox(std::size_t field, int top);
    QWidget* AddEntryList(std::size_t field, int top);
    QWidget* AddCheckBox(std::size_t field, int top);
    QWidget* AddSlider(std::size_t field, int top);

    void ShowField(std::size_t field, const BotData& bot);
    void StoreField(std::size_t field, BotData& bot) const;
    void ShowSliderValue(std::size_t field, Real6 stored);
    void ShowSliderText(std::size_t field, const QString& text, double value);
    void ShowPortrait();
    void ShowPlayingSkill();
    void ShowNameNote();
    void ScaleToFont();
    void Edited(std::size_t field);
    void SetPendingEdits(bool pending);

    // Each field's control, in kFields' order, and beside each slider the value it stands for.
    std::array<QWidget*, kFields.size()> controls_{};
    std::array<QLabel*, kFields.size()> sliderValues_{};
    QLabel* titleLabel_;
    QPushButton* acceptButton_;
    QPushButton* resetButton_;
    QLabel* portrait_;
    QLabel* playsAs_ = nullptr;
    QLabel* nameNote_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    std::vector<std::string> rosterNames_;
    std::uint8_t baseSkill_ = RosterSettings().Difficulty;
    double shownSkill_ = 0;  // the value the Skills slider's label shows
    QLineEdit* faceBox_ = nullptr;
    QLineEdit* skinBox_ = nullptr;

    QList<ChoiceCompleter*> completers_;
    ChoiceCompleter* faceCompleter_ = nullptr;
    const Portraits* portraits_ = nullptr;
    // Which of the bot's fields (in kFields' order) the player changed since ShowBot.
    std::bitset<kFields.size()> edited_;
    bool pendingEdits_ = false;
    int shownSlot_ = -1;
};

}  // namespace zandor
