// SPDX-License-Identifier: MIT
// What a screen reader and the keyboard meet, in English and (run again under German) in the
// player's language: every control named, each slider telling the value its label shows,
// mnemonics unique within the window.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <tuple>
#include <utility>

#include "roster/numbers/number_text.h"
#include "ui_helpers.h"

namespace zandor {

namespace {

bool German() {
    return qEnvironmentVariable("ZANDOR_EXPECT_LANGUAGE") == "de";
}

// English unless the test command runs the window in a translation.
bool English() {
    const QString language = qEnvironmentVariable("ZANDOR_EXPECT_LANGUAGE");
    return language.isEmpty() || language == "en";
}

// The decimal sign the window shows numbers in: its language's.
QChar DecimalSign() {
    return English() ? u'.'
                     : QLocale(qEnvironmentVariable("ZANDOR_EXPECT_LANGUAGE")).decimalPoint().at(0);
}

Real6 Loaded(const char* text) {
    return FloatToReal6(FileTextToFloat(text));
}

QString NameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace

// The Alt combination of the label that names the control, in the window's language.
QKeySequence MnemonicOf(const QWidget& window, const QWidget* control) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == control) {
            return QKeySequence::mnemonic(label->text());
        }
    }
    return {};
}

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Every control the keyboard reaches, every button and the portrait carry a name; a list
    // is named by what it is, never by its entry.
    void everyControlHasAMeaningfulName() {
        WindowFixture f;
        const bool german = German();
        QWidgetList named = f.window.findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* widget : named) {
            const bool reached = (widget->focusPolicy() & Qt::TabFocus) != 0 ||
                                 qobject_cast<QAbstractButton*>(widget) != nullptr;
            if (!reached || !widget->isVisibleTo(&f.window) || widget->objectName().isEmpty() ||
                widget->objectName().startsWith("qt_")) {
                continue;
            }
            ++checked;
            const QString name = NameOf(widget);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
            if (auto* list = qobject_cast<QComboBox*>(widget)) {
                QVERIFY2(name != list->currentText(), qPrintable(name + " " + list->currentText()));
            }
        }
        QVERIFY(checked >= 20);  // the panel's 16 controls, the list and the tool buttons

        const std::pair<const char*, QString> expected[] = {
            {"Edit1", german ? "Gesicht" : "Face"},
            {"ComboBox1", "Team"},
            {"ComboBox2", german ? "Kampfstil" : "Combat style"},
            {"Edit6", german ? "Lieblingswaffe" : "Favourite weapon"},
            {"TrackBar2", german ? "Treffsicherheit" : "Accuracy"},
            {"CheckBox1", german ? "Springt oft" : "Jumpy Bot"},
            {"ListBox1", "Bots"},
            {"LoadIni", german ? "User.ini öffnen" : "Open User.ini"},
            {"Portrait1", german ? "Kein Porträt" : "No portrait"},
        };
        for (const auto& [objectName, name] : expected) {
            if (!English() && !German()) {
                break;  // the names in other languages are checked for being there above
            }
            // The panel's first: the Edit menu is "Edit1" too.
            QWidget* widget = f.ui.botPanel->findChild<QWidget*>(objectName);
            if (widget == nullptr) {
                widget = f.window.findChild<QWidget*>(objectName);
            }
            QVERIFY2(widget != nullptr, objectName);
            QCOMPARE(NameOf(widget), name);
        }
    }

    // A screen reader hears the value the label shows (the stored one, in the player's
    // decimal sign), not the slider's position; label and tooltip hold it in full.
    void slidersTellTheValueTheirLabelShows() {
        WindowFixture f;
        const QChar sign = DecimalSign();
        BotData& bot = f.roster.BotRoster[2];
        bot.Skill = Loaded("-2.333333");
        bot.Accuracy = Loaded("0.9");
        bot.Camping = Loaded("0.987654");
        f.ClickEntry(2);
        const PanelWidgets& p = f.ui.panel;
        const std::tuple<QSlider*, QLabel*, QString, double> rows[] = {
            {p.skillSlider, p.skillValue, QString("-2.333333").replace('.', sign), -2.333333},
            {p.accuracySlider, p.accuracyValue, QString("0.9").replace('.', sign), 0.9},
            {p.campingSlider, p.campingValue, QString("0.987654").replace('.', sign), 0.987654},
            {p.alertnessSlider, p.alertnessValue, "0", 0.0},
        };
        for (const auto& [slider, label, text, value] : rows) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
            QCOMPARE(label->text(), text);
            QCOMPARE(label->toolTip(), text);
            QCOMPARE(accessible->text(QAccessible::Value), text);
            // The Skills slider adds the level the game plays the bot at.
            const QString playsAs = slider == p.skillSlider
                                        ? "; " + f.window.findChild<QLabel*>("PlaysAs1")->text()
                                        : QString();
            QCOMPARE(accessible->text(QAccessible::Description), text + playsAs);
            QAccessibleValueInterface* values = accessible->valueInterface();
            QVERIFY(values != nullptr);
            QVERIFY(qAbs(values->currentValue().toDouble() - value) < 1e-9);
        }

        // Moving a slider: the label and the screen reader follow the position.
        p.accuracySlider->setValue(47);
        QAccessibleInterface* accuracy = QAccessible::queryAccessibleInterface(p.accuracySlider);
        QCOMPARE(p.accuracyValue->text(), QString("0.47").replace('.', sign));
        QCOMPARE(accuracy->text(QAccessible::Value), p.accuracyValue->text());
        QCOMPARE(accuracy->valueInterface()->maximumValue().toDouble(), 1.0);
    }

    // The keyboard alone: at start the list has the focus with the first bot shown; a label's
    // mnemonic moves to its control, Enter in a text box accepts the bot.
    void theKeyboardReachesAndAcceptsABot() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        const PanelWidgets& p = f.ui.panel;
        QTRY_COMPARE(QApplication::focusWidget(), f.ui.botList);
        QCOMPARE(f.window.SelectedSlot(), 0);
        QCOMPARE(p.titleLabel->text(), QString("Bot #0"));

        QTest::keySequence(&f.window, MnemonicOf(f.window, p.nameEdit));
        QTRY_COMPARE(QApplication::focusWidget(), p.nameEdit);
        p.nameEdit->selectAll();
        QTest::keyClicks(p.nameEdit, "Keyboard");
        QVERIFY(p.panel.HasPendingEdits());
        QTest::keyClick(p.nameEdit, Qt::Key_Return);
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Keyboard"));
        QVERIFY(!p.panel.HasPendingEdits());

        QTest::keySequence(&f.window, MnemonicOf(f.window, p.skillSlider));
        QTRY_COMPARE(QApplication::focusWidget(), p.skillSlider);
        QTest::keyClick(p.skillSlider, Qt::Key_Right);
        QCOMPARE(p.skillValue->text(), QString::number(p.skillSlider->value()));
        QVERIFY(p.panel.HasPendingEdits());
    }

    // Alt and a letter reach one place only: the menus' and the panel's mnemonics differ.
    void mnemonicsAreUniqueInTheWindow() {
        WindowFixture f;
        QStringList texts;
        for (QAction* menu : f.ui.mainMenu->actions()) {
            texts << menu->text();
        }
        for (QLabel* label : f.ui.botPanel->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                texts << label->text();
            }
        }
        for (QAbstractButton* button : f.ui.botPanel->findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        // The roster's settings above the list.
        auto* settings = f.window.findChild<QWidget*>("RosterSettings1");
        QVERIFY(settings != nullptr);
        texts << settings->findChild<QLabel*>("DifficultyLabel")->text();
        for (QAbstractButton* button : settings->findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        QStringList keys;
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            QVERIFY2(!key.isEmpty(), qPrintable(text));
            QVERIFY2(!keys.contains(key.toString()), qPrintable(text));
            keys << key.toString();
        }
        QCOMPARE(keys.size(), 5 + 13 + 3 + 3);

        // Within each menu, every item with a letter has its own; the file items have one.
        for (QMenu* menu : {f.ui.fileMenu, f.ui.botsMenu, f.ui.editMenu, f.ui.helpMenu}) {
            QStringList menuKeys;
            for (QAction* action : menu->actions()) {
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                if (!key.isEmpty()) {
                    QVERIFY2(!menuKeys.contains(key.toString()), qPrintable(action->text()));
                    menuKeys << key.toString();
                }
            }
        }
        for (QAction* action : f.ui.editMenu->actions()) {
            QVERIFY2(action->isSeparator() || !QKeySequence::mnemonic(action->text()).isEmpty(),
                     qPrintable(action->text()));
        }
        if (English()) {
            QCOMPARE(QKeySequence::mnemonic(f.ui.undoAction->text()),
                     QKeySequence(Qt::ALT | Qt::Key_U));
        }
        for (QAction* action : {f.ui.importUserIniAction, f.ui.exportUserIniAction,
                                f.ui.openBotFileAction, f.ui.writeBotFileAction}) {
            QVERIFY2(!QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
        }
    }
};

int RunAccessibilityTests(int argc, char** argv) {
    TestAccessibility tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "accessibility_test.moc"
