// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "ui/roster/bot_panel.h"

namespace zandor {

// The panel's controls, found by their object names as any tool that drives the window finds
// them; a missing one fails the test at once.
struct PanelWidgets {
    // Looks up each control once, by type and object name. A slider's value label has the slider's
    // name plus "Value", such as TrackBar1 and TrackBar1Value. The numbering skips TrackBar3.
    explicit PanelWidgets(BotPanel& shown)
        : panel(shown),
          titleLabel(Find<QLabel>("Label0")),
          faceEdit(Find<QLineEdit>("Edit1")),
          nameEdit(Find<QLineEdit>("Edit2")),
          teamList(Find<QComboBox>("ComboBox1")),
          classEdit(Find<QLineEdit>("Edit3")),
          skinEdit(Find<QLineEdit>("Edit4")),
          voiceEdit(Find<QLineEdit>("Edit5")),
          weaponEdit(Find<QLineEdit>("Edit6")),
          combatStyleList(Find<QComboBox>("ComboBox2")),
          jumpyBox(Find<QCheckBox>("CheckBox1")),
          skillSlider(Find<QSlider>("TrackBar1")),
          accuracySlider(Find<QSlider>("TrackBar2")),
          alertnessSlider(Find<QSlider>("TrackBar4")),
          campingSlider(Find<QSlider>("TrackBar5")),
          strafingSlider(Find<QSlider>("TrackBar6")),
          acceptButton(Find<QPushButton>("Button1")),
          resetButton(Find<QPushButton>("Button2")),
          skillValue(Find<QLabel>("TrackBar1Value")),
          accuracyValue(Find<QLabel>("TrackBar2Value")),
          alertnessValue(Find<QLabel>("TrackBar4Value")),
          campingValue(Find<QLabel>("TrackBar5Value")),
          strafingValue(Find<QLabel>("TrackBar6Value")),
          portrait(Find<QLabel>("Portrait1")) {}

    // Must stay the first member: members are initialised in the order of their declaration, and
    // Find reads panel while the pointers below are being set.
    BotPanel& panel;
    // None of these pointers owns its control; they are valid as long as the panel keeps its
    // children.
    QLabel* titleLabel;
    QLineEdit* faceEdit;
    QLineEdit* nameEdit;
    QComboBox* teamList;
    QLineEdit* classEdit;
    QLineEdit* skinEdit;
    QLineEdit* voiceEdit;
    QLineEdit* weaponEdit;
    QComboBox* combatStyleList;
    QCheckBox* jumpyBox;
    QSlider* skillSlider;
    QSlider* accuracySlider;
    QSlider* alertnessSlider;
    QSlider* campingSlider;
    QSlider* strafingSlider;
    QPushButton* acceptButton;
    QPushButton* resetButton;
    QLabel* skillValue;
    QLabel* accuracyValue;
    QLabel* alertnessValue;
    QLabel* campingValue;
    QLabel* strafingValue;
    QLabel* portrait;  // beside the Face box

private:
    template <typename T>
    T* Find(const char* name) const {
        // findChild searches nested children too and matches both type and name, so a control with
        // the right name but another class counts as missing.
        T* found = panel.findChild<T*>(name);
        if (found == nullptr) {
            // qFatal ends the whole test program, so no test gets to work with a null control.
            qFatal("the panel has no %s named %s", T::staticMetaObject.className(), name);
        }
        return found;
    }
};

}  // namespace zandor
