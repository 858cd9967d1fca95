// SPDX-License-Identifier: MIT
// The editor panel: what each control shows of a bot and what it stores back.
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <utility>

#include "../roster/real6_hex.h"
#include "roster/numbers/number_text.h"
#include "roster/stock_roster.h"
#include "roster/text/charset.h"
#include "ui/library/library_view.h"
#include "ui_helpers.h"

namespace zandor {

namespace {

// Both the values put into a bot and the values expected back go through the same rounding to
// Real6, so the tests can compare them exactly, even for 0.3, which has no exact binary form.
Real6 R(WideFloat value) {
    return FloatToReal6(value);
}

// Takes the way of a value read from a file: the text is parsed first and the result then rounded
// to Real6.
Real6 Loaded(const char* text) {
    return FloatToReal6(FileTextToFloat(text));
}

// What the controls must show for one bot. The three integers are slider positions, not values: an
// accuracy of 0.9 stands at 90. The labels carry the stored value itself, so the two may differ,
// as with a skill of 5 at position 3 and the label "5".
struct PanelState {
    QString team;
    QString style;
    bool jumpy;
    int skill;
    int accuracy;
    int camping;
    QStringList sliderLabels;  // skill, accuracy, camping
};

}  // namespace

// Most tests build a window, write bots straight into its roster, click a list entry so that the
// panel reads that slot, and then work the controls through PanelWidgets; accepting writes back to
// the roster. A few use a BotPanel alone and call ShowBot and StoreBot themselves. Qt Test runs
// each private slot as a test and feeds it the rows of the slot with the same name and the ending
// _data. The class has no fields, so nothing passes from one test to the next.
class TestBotPanel : public QObject {
    Q_OBJECT

private slots:
    // Before any file the panel shows the game's own first bot, Archon.
    void startsWithTheGamesFirstBot() {
        WindowFixture f;
        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(p.titleLabel->text(), QString("Bot #0"));
        QCOMPARE(p.nameEdit->text(), QString("Archon"));
        QCOMPARE(p.teamList->currentText(), QString("None"));
        // Red, Blue, Green and Gold come first, at 0 to 3, and those indexes are also the team
        // numbers stored.
        QCOMPARE(p.teamList->currentIndex(), 4);
        QVERIFY(!p.teamList->isEditable());
        QCOMPARE(p.combatStyleList->currentText(), QString("Normal"));
        QCOMPARE(p.combatStyleList->currentIndex(), 0);
        QVERIFY(!p.combatStyleList->isEditable());
        QVERIFY(!p.panel.HasPendingEdits());
        QVERIFY(p.acceptButton->isEnabled());
        QVERIFY(p.resetButton->isEnabled());
        // Camping has no negative half, unlike accuracy, so a negative camping value is shown at 0
        // with its true value in the label.
        QCOMPARE(p.campingSlider->minimum(), 0);
        QCOMPARE(p.accuracySlider->minimum(), -100);
        QCOMPARE(p.skillSlider->maximum(), 3);
        QCOMPARE(p.accuracySlider->tickInterval(), 5);
        // Page Up and Page Down move by this step; theMarkFollowsTheUser relies on it when it goes
        // from 1 to 3.
        QCOMPARE(p.accuracySlider->pageStep(), 2);
        QCOMPARE(p.accuracySlider->tickPosition(), QSlider::TicksBelow);
    }

    // Follows Qt's own focus chain from the Face box and expects to meet the listed widgets in
    // exactly this order, with no other focusable widget between them.
    void focusMovesThroughThePanelThenTheList() {
        WindowFixture f;
        // The last three expected widgets are looked up by name, so the library has to exist
        // before the list is built.
        f.window.findChild<LibraryView*>()->Panel();  // the library, made when first needed
        const PanelWidgets p(*f.ui.botPanel);
        // As the eye reads: the left column top to bottom, the sliders' column, the buttons,
        // then the roster's settings above the list, the list and the library.
        const QList<QWidget*> expected = {p.faceEdit,
                                          p.nameEdit,
                                          p.teamList,
                                          p.classEdit,
                                          p.skinEdit,
                                          p.voiceEdit,
                                          p.weaponEdit,
                                          p.combatStyleList,
                                          p.jumpyBox,
                                          p.skillSlider,
                                          p.accuracySlider,
                                          p.alertnessSlider,
                                          p.campingSlider,
                                          p.strafingSlider,
                                          p.acceptButton,
                                          p.resetButton,
                                          f.window.findChild<QWidget*>("DifficultyBox"),
                                          f.window.findChild<QWidget*>("AdjustSkillBox"),
                                          f.window.findChild<QWidget*>("RandomOrderBox"),
                                          f.ui.botList,
                                          f.window.findChild<QWidget*>("LibraryFolders"),
                                          f.window.findChild<QWidget*>("LibraryFilter"),
                                          f.window.findChild<QWidget*>("LibraryView")};
        QWidget* widget = expected.front();
        // Starts at 1 because the walk already stands on the first widget. The inner loop steps on
        // until it reaches a widget that counts: those without a focus policy are passed over, and
        // so are the inner children of the three drop-down lists. Index 16 is DifficultyBox, so a
        // control added before it in the list moves that index too.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            do {
                widget = widget->nextInFocusChain();
            } while (widget->focusPolicy() == Qt::NoFocus || widget->parentWidget() == p.teamList ||
                     widget->parentWidget() == p.combatStyleList ||
                     widget->parentWidget() == expected[16]);
            QCOMPARE(widget, expected[i]);
        }
    }

    // The wheel changes a slider or a list only while it has the focus: turned on its way
    // over the window, it changes nothing.
    void theWheelChangesOnlyTheControlWithTheFocus() {
        WindowFixture f;
        f.window.show();
        const PanelWidgets p(*f.ui.botPanel);
        auto* difficulty = f.window.findChild<QComboBox*>("DifficultyBox");
        // Sends one notch of the wheel, 120 units towards the user, to the middle of the control.
        // The event goes directly to the control, whether or not it has the focus, just as when
        // the pointer happens to be over it.
        const auto turn = [](QWidget* control) {
            const QPointF at(control->width() / 2.0, control->height() / 2.0);
            QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(control, &wheel);
        };
        f.ClickEntry(0);
        const QList<QWidget*> controls = {p.skillSlider, p.campingSlider, p.teamList,
                                          p.combatStyleList, difficulty};
        for (QWidget* control : controls) {
            QCOMPARE(control->focusPolicy(), Qt::StrongFocus);  // the wheel gives no focus
        }
        // The starting values come from the bot and settings already there; only a change from
        // them matters, so they are noted and not spelled out.
        const int skill = p.skillSlider->value();
        const QString team = p.teamList->currentText();
        const int level = difficulty->currentIndex();
        // The focus goes to a widget outside the group, so that none of the controls turned below
        // has it.
        f.ui.botList->setFocus();
        for (QWidget* control : controls) {
            turn(control);
        }
        QCOMPARE(p.skillSlider->value(), skill);
        QCOMPARE(p.teamList->currentText(), team);
        QCOMPARE(difficulty->currentIndex(), level);
        // The index of the difficulty list is also the stored setting, so an unwanted turn would
        // have changed the roster as well as the display.
        QCOMPARE(f.roster.Settings.Difficulty, level);

        // hasFocus is true only in the active window, so the second half needs a display on which
        // a window can be activated.
        NEEDS_REAL_DISPLAY();
        QVERIFY(ActivateWindow(f));
        p.skillSlider->setFocus();
        QTRY_VERIFY(p.skillSlider->hasFocus());
        turn(p.skillSlider);
        // Only the fact of a change is checked; how far one notch moves the slider is left open.
        QVERIFY(p.skillSlider->value() != skill);
    }

    // Each row gives a bot and what the panel must show for it. The rows cover values that a
    // control can show exactly, values between two slider positions, values beyond a slider's end,
    // and teams and styles that have no entry of their own.
    void showsEachValueAndAcceptKeepsWhatWasNotChanged_data() {
        QTest::addColumn<BotData>("bot");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("jumpy");
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<int>("camping");
        QTest::addColumn<QStringList>("sliderLabels");

        // Starts from a default bot and lets the row change it, so a row names only what it is
        // about. The change may also replace the whole bot, as the Tamerlane row does.
        const auto row = [](const char* name, auto change, PanelState shown) {
            BotData bot;
            change(bot);
            QTest::newRow(name) << bot << shown.team << shown.style << shown.jumpy << shown.skill
                                << shown.accuracy << shown.camping << shown.sliderLabels;
        };
        // The default bot is the base of the other rows: whatever they leave alone must show as it
        // does here.
        row("initial slot", [](BotData&) {}, {"Red", "Normal", false, 0, 0, 0, {"0", "0", "0"}});
        row("the game's Tamerlane", [](BotData& b) { b = StockRoster()[18]; },
            {"None", "Cautious", false, 0, 90, 100, {"0", "0.9", "1"}});
        // No entry stands for team 7, so the list shows the number itself as an extra entry.
        row("team 7", [](BotData& b) { b.Team = 7; },
            {"7", "Normal", false, 0, 0, 0, {"0", "0", "0"}});
        // Whatever is not 0 ticks the box. The 2 must still be there after accepting, because the
        // box was not touched.
        row("jumpy 2 plays as jumpy", [](BotData& b) { b.Jumpy = 2; },
            {"Red", "Normal", true, 0, 0, 0, {"0", "0", "0"}});
        // Team numbers are shown in full, without being cut to a small range; the next row does
        // the same for a negative one.
        row("team 300", [](BotData& b) { b.Team = 300; },
            {"300", "Normal", false, 0, 0, 0, {"0", "0", "0"}});
        row("team -1", [](BotData& b) { b.Team = -1; },
            {"-1", "Normal", false, 0, 0, 0, {"0", "0", "0"}});
        row("jumpy 1", [](BotData& b) { b.Jumpy = 1; },
            {"Red", "Normal", true, 0, 0, 0, {"0", "0", "0"}});
        // A style that matches no named entry appears as its number, while -1 below matches one
        // and appears as Avoidant.
        row("style 0.3", [](BotData& b) { b.CombatStyle = Loaded("0.3"); },
            {"Red", "0.3", false, 0, 0, 0, {"0", "0", "0"}});
        row("style 0.75", [](BotData& b) { b.CombatStyle = R(0.75L); },
            {"Red", "0.75", false, 0, 0, 0, {"0", "0", "0"}});
        row("style -1", [](BotData& b) { b.CombatStyle = R(-1.0L); },
            {"Red", "Avoidant", false, 0, 0, 0, {"0", "0", "0"}});
        // A value halfway between two positions goes to the even one: 2.5 stands at 2, and so does
        // 1.5 in the next row. The label keeps the fraction that the position loses.
        row("skill 2.5", [](BotData& b) { b.Skill = R(2.5L); },
            {"Red", "Normal", false, 2, 0, 0, {"2.5", "0", "0"}});
        row("skill 1.5", [](BotData& b) { b.Skill = R(1.5L); },
            {"Red", "Normal", false, 2, 0, 0, {"1.5", "0", "0"}});
        // The slider ends at 3, so 5 stands there and only the label tells the real value.
        row("skill 5", [](BotData& b) { b.Skill = R(5); },
            {"Red", "Normal", false, 3, 0, 0, {"5", "0", "0"}});
        // A hundredfold of 12.5 lies halfway between 12 and 13 and goes to the even 12.
        row("accuracy 0.125", [](BotData& b) { b.Accuracy = R(0.125L); },
            {"Red", "Normal", false, 0, 12, 0, {"0", "0.125", "0"}});
        row("accuracy 0.333333", [](BotData& b) { b.Accuracy = Loaded("0.333333"); },
            {"Red", "Normal", false, 0, 33, 0, {"0", "0.333333", "0"}});
        // The camping slider starts at 0, so the position is 0 and the label alone shows -0.5.
        row("camping -0.5", [](BotData& b) { b.Camping = R(-0.5L); },
            {"Red", "Normal", false, 0, 0, 0, {"0", "0", "-0.5"}});
        // 0.37 has no exact binary form, so its hundredfold may fall slightly beside 37; it has to
        // be rounded, since cutting off the fraction could give 36.
        row("camping 0.37", [](BotData& b) { b.Camping = Loaded("0.37"); },
            {"Red", "Normal", false, 0, 0, 37, {"0", "0", "0.37"}});
    }

    // Showing a bot sets each control and tells the stored value where a control cannot show
    // it; accepting without touching a control stores every value exactly as it was.
    void showsEachValueAndAcceptKeepsWhatWasNotChanged() {
        QFETCH(BotData, bot);
        QFETCH(QString, team);
        QFETCH(QString, style);
        QFETCH(bool, jumpy);
        QFETCH(int, skill);
        QFETCH(int, accuracy);
        QFETCH(int, camping);
        QFETCH(QStringList, sliderLabels);
        WindowFixture f;
        // The slot is filled before the click, because it is the click that makes the panel read
        // it.
        f.roster.BotRoster[5] = bot;
        f.ClickEntry(5);
        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(p.titleLabel->text(), QString("Bot #5"));
        QCOMPARE(p.teamList->currentText(), team);
        QCOMPARE(p.combatStyleList->currentText(), style);
        QCOMPARE(p.jumpyBox->isChecked(), jumpy);
        QCOMPARE(p.skillSlider->value(), skill);
        QCOMPARE(p.accuracySlider->value(), accuracy);
        QCOMPARE(p.campingSlider->value(), camping);
        QCOMPARE(
            (QStringList{p.skillValue->text(), p.accuracyValue->text(), p.campingValue->text()}),
            sliderLabels);
        // Filling the controls from a bot must not count as editing, or the user would be asked
        // about changes never made.
        QVERIFY(!p.panel.HasPendingEdits());
        QVERIFY(f.roster.BotRoster[5] == bot);  // showing changes nothing

        // One real edit makes the accept meaningful: the name must change and the other fields
        // must come back bit for bit. A skill of 2.5 stands at position 2 here, so reading the
        // slider back would store 2.
        p.nameEdit->setText("Renamed");
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        BotData renamed = bot;
        renamed.Name = "Renamed";
        QVERIFY(f.roster.BotRoster[5] == renamed);
        QVERIFY(f.errors.isEmpty());
    }

    // A label follows the shown bot even where the slider stays where it was.
    void sliderLabelsFollowTheShownBot() {
        // The three skills round to the same position 2. A QSlider reports a change only when its
        // value differs, so a label updated by that signal alone would still say "1.5" when the
        // next bot is shown.
        WindowFixture f;
        f.roster.BotRoster[1].Skill = R(1.5L);
        f.roster.BotRoster[2].Skill = R(2);
        f.roster.BotRoster[3].Skill = R(2.25L);
        const PanelWidgets p(*f.ui.botPanel);
        // Slot 2 comes twice, so that its label is checked after a smaller fraction and again
        // after a larger one.
        for (const auto& [slot, label] :
             {std::pair{1, "1.5"}, std::pair{2, "2"}, std::pair{3, "2.25"}, std::pair{2, "2"}}) {
            f.ClickEntry(slot);
            QCOMPARE(p.skillSlider->value(), 2);
            QCOMPARE(p.skillValue->text(), QString(label));
        }
    }

    // What the player changes is stored as the control stands; a list entry that shows the
    // bot's own value keeps it, and moving a slider makes its label follow the position.
    void changedControlsStoreTheirValues() {
        WindowFixture f;
        // This refers to the roster's own slot, so after accepting, the checks below read what was
        // really stored.
        BotData& bot = f.roster.BotRoster[3];
        bot.Team = 5;
        bot.CombatStyle = Loaded("0.3");
        bot.Skill = R(1.5L);
        bot.Camping = Loaded("0.125");
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        // The slider stood at 2 for the stored 1.5. Moving it gives up that fraction, and the
        // label now follows the position.
        p.skillSlider->setValue(-1);
        QCOMPARE(p.skillValue->text(), QString("-1"));
        p.teamList->setCurrentIndex(2);
        // Qt sends activated only when the user chooses an entry, not for setCurrentIndex, so the
        // test sends it to stand for a user's choice.
        emit p.teamList->activated(2);
        // The named styles fill the indexes below this size, so the size itself is the index of
        // the extra entry that shows the bot's own value. Choosing it must keep the exact Real6.
        p.combatStyleList->setCurrentIndex(kCombatStyleEntries.size());  // its own "0.3" again
        emit p.combatStyleList->activated(static_cast<int>(kCombatStyleEntries.size()));
        p.jumpyBox->setChecked(true);
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(bot.Skill, R(-1));
        QCOMPARE(bot.Team, 2);
        QCOMPARE(bot.CombatStyle, Loaded("0.3"));
        QCOMPARE(bot.Jumpy, 1);
        // Camping was shown at position 12 and not moved, so it must stay 0.125 and not turn into
        // 0.12.
        QCOMPARE(bot.Camping, Loaded("0.125"));
        QCOMPARE(p.teamList->currentText(), QString("Green"));
        QCOMPARE(p.teamList->count(), 5);  // the entry for team 5 is gone with it
    }

    // A fine slider's position stores the Real6 nearest to position / 100, and every position
    // shows itself again.
    void everySliderPositionComesBack() {
        // A panel without a window is enough here: ShowBot and StoreBot carry the values between
        // bot and controls.
        BotPanel panel;
        panel.ShowBot(BotData{}, 0);
        const PanelWidgets p(panel);
        // The stored form is compared byte by byte, so that an error in the last bit of the
        // rounding shows as well.
        const std::pair<int, const char*> nearest[] = {
            {-100, "81 00 00 00 00 80"}, {-1, "7A 71 3D 0A D7 A3"}, {1, "7A 71 3D 0A D7 23"},
            {33, "7F 5C 8F C2 F5 28"},   {47, "7F 3D 0A D7 A3 70"}, {50, "80 00 00 00 00 00"},
            {100, "81 00 00 00 00 00"}};
        for (const auto& [position, bytes] : nearest) {
            p.accuracySlider->setValue(position);
            BotData bot;
            p.panel.StoreBot(bot);
            QCOMPARE(bot.Accuracy, Hex6(bytes));
        }
        // Stores each position in a fresh bot and shows that bot again. Position 33, for example,
        // becomes the Real6 next to 0.33, whose hundredfold must round back to 33.
        for (int position = -100; position <= 100; ++position) {
            p.accuracySlider->setValue(position);
            p.campingSlider->setValue(position);
            BotData bot;
            p.panel.StoreBot(bot);
            p.panel.ShowBot(bot, 0);
            QCOMPARE(p.accuracySlider->value(), position);
            // setValue holds the camping slider at its lower end, so for -100 up to 0 it stays at
            // 0, while accuracy follows the whole range.
            QCOMPARE(p.campingSlider->value(), std::max(position, 0));
        }
    }

    // Each control stores its own field and no other, whatever else the bot holds.
    void eachControlStoresOnlyItsField() {
        using Edit = std::function<void(const PanelWidgets&)>;
        using Expect = std::function<void(BotData&)>;
        // Each pair holds an action on one control and the same change made directly to a bot. The
        // lists take two steps, the index and then activated, because Qt does not send that signal
        // for an index set by code.
        const std::pair<Edit, Expect> cases[] = {
            {[](auto& p) { p.faceEdit->setText("F"); }, [](BotData& b) { b.Face = "F"; }},
            {[](auto& p) { p.nameEdit->setText("N"); }, [](BotData& b) { b.Name = "N"; }},
            {[](auto& p) { p.classEdit->setText("C"); }, [](BotData& b) { b.BotClass = "C"; }},
            {[](auto& p) { p.skinEdit->setText("S"); }, [](BotData& b) { b.Skin = "S"; }},
            {[](auto& p) { p.voiceEdit->setText("V"); }, [](BotData& b) { b.Voice = "V"; }},
            {[](auto& p) { p.weaponEdit->setText("W"); }, [](BotData& b) { b.FavWeapon = "W"; }},
            {[](auto& p) { p.teamList->setCurrentIndex(1), emit p.teamList->activated(1); },
             [](BotData& b) { b.Team = 1; }},
            {[](auto& p) {
                 p.combatStyleList->setCurrentIndex(3), emit p.combatStyleList->activated(3);
             },
             [](BotData& b) { b.CombatStyle = R(-0.5L); }},
            {[](auto& p) { p.jumpyBox->setChecked(false); }, [](BotData& b) { b.Jumpy = 0; }},
            {[](auto& p) { p.skillSlider->setValue(-2); }, [](BotData& b) { b.Skill = R(-2); }},
            {[](auto& p) { p.accuracySlider->setValue(50); },
             [](BotData& b) { b.Accuracy = R(0.5L); }},
            {[](auto& p) { p.alertnessSlider->setValue(-25); },
             [](BotData& b) { b.Alertness = R(-0.25L); }},
            {[](auto& p) { p.campingSlider->setValue(75); },
             [](BotData& b) { b.Camping = R(0.75L); }},
            {[](auto& p) { p.strafingSlider->setValue(100); },
             [](BotData& b) { b.Strafing = R(1); }},
        };
        // Several of these values cannot be read back from their controls: team 7 has no named
        // entry, 1.5 lies between two skill positions, and a ticked box stores 1, not 2. A control
        // that stored its state without being touched would therefore be noticed.
        BotData shown;
        shown.Name = "Shown";
        shown.Face = "Face";
        shown.Team = 7;
        shown.Skill = R(1.5L);
        shown.CombatStyle = R(0.3L);
        shown.Jumpy = 2;
        // A new panel for each case keeps the edits of one case out of the next.
        for (const auto& [edit, expect] : cases) {
            BotPanel panel;
            const PanelWidgets p(panel);
            panel.ShowBot(shown, 4);
            QVERIFY(!panel.HasPendingEdits());
            edit(p);
            QVERIFY(panel.HasPendingEdits());
            // StoreBot writes into a copy of the shown bot, and the whole bots are compared, so a
            // change to a neighbouring field fails the case too.
            BotData stored = shown;
            panel.StoreBot(stored);
            BotData expected = shown;
            expect(expected);
            QVERIFY(stored == expected);
        }
    }

    // Takes the mark of pending edits through its life: typing, a key on a slider or a click on
    // the box sets it, while showing another bot or resetting clears it.
    void theMarkFollowsTheUser() {
        WindowFixture f;
        f.roster.BotRoster[1].Name = "One";
        f.roster.BotRoster[2].Name = "Two";
        f.roster.BotRoster[2].Jumpy = 1;
        f.ClickEntry(1);
        const PanelWidgets p(*f.ui.botPanel);
        QVERIFY(!p.panel.HasPendingEdits());

        QTest::keyClick(p.nameEdit, Qt::Key_X);
        QTest::keyClick(p.nameEdit, Qt::Key_Backspace);
        QCOMPARE(p.nameEdit->text(), QString("One"));
        QVERIFY(p.panel.HasPendingEdits());  // activity, not difference
        // The bold font of the accept button is how the user sees that edits are pending.
        QVERIFY(p.acceptButton->font().bold());

        // The answer has to be set before the click, since the question is asked while the click
        // is handled.
        f.questions->pendingAnswer = PendingEditsAnswer::Discard;
        f.ClickEntry(2);  // another bot: edits dropped when the user says so, mark cleared
        QCOMPARE(f.questions->pendingAsked, 1);
        QVERIFY(!p.panel.HasPendingEdits());
        QCOMPARE(p.nameEdit->text(), QString("Two"));

        p.accuracySlider->setFocus();
        QTest::keyClick(p.accuracySlider, Qt::Key_Right);
        // The right arrow moves by the single step, from 0 to 1; Page Up then adds the page step
        // of 2, which gives 3.
        QCOMPARE(p.accuracySlider->value(), 1);
        QTest::keyClick(p.accuracySlider, Qt::Key_PageUp);
        QCOMPARE(p.accuracySlider->value(), 3);
        QVERIFY(p.panel.HasPendingEdits());

        QTest::mouseClick(p.resetButton, Qt::LeftButton);  // reset
        QVERIFY(!p.panel.HasPendingEdits());
        // Reset shows the stored bot again, so the slider returns to 0 together with the mark.
        QCOMPARE(p.accuracySlider->value(), 0);

        QTest::mouseClick(p.jumpyBox, Qt::LeftButton);
        QVERIFY(p.panel.HasPendingEdits());
    }

    // The drop-down lists show only entries, and what they show is what is stored: typed
    // letters pick the entry they begin.
    void typingInADropDownListPicksTheEntryItShows() {
        WindowFixture f;
        f.roster.BotRoster[0].Team = 1;
        // Slot 0 is the bot shown from the start, but its team was changed behind the panel's
        // back; the click makes the panel read it again.
        f.ClickEntry(0);
        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(p.teamList->currentText(), QString("Blue"));
        // Letters typed quickly one after another are joined into one search text. "G" alone would
        // fit Green, which comes first, and "Go" moves on to Gold.
        QTest::keyClicks(p.teamList, "Gold");
        QCOMPARE(p.teamList->currentText(), QString("Gold"));
        QVERIFY(p.panel.HasPendingEdits());
        QTest::keyClicks(p.combatStyleList, "Be");
        QCOMPARE(p.combatStyleList->currentText(), QString("Berserk"));
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        // Team and style are stored as numbers, not as the texts shown: Gold is 3 and Berserk is
        // 1.0.
        QCOMPARE(f.roster.BotRoster[0].Team, 3);
        QCOMPARE(Real6ToFloat(f.roster.BotRoster[0].CombatStyle), 1.0L);
    }

    // The accepted bot stays selected, so that its next edits can be accepted too and the
    // keyboard goes on from it.
    void acceptUpdatesTheListAndKeepsTheBotSelected() {
        WindowFixture f;
        f.ClickEntry(7);
        const PanelWidgets p(*f.ui.botPanel);
        QVERIFY(p.acceptButton->isEnabled());
        p.nameEdit->setText("Renamed");
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[7].Name, std::string("Renamed"));
        // The list entry repeats the bot's name, so accepting has to renew its text as well as the
        // roster.
        QCOMPARE(f.ui.botList->item(7)->text(), QString("Bot #7: Renamed"));
        QCOMPARE(f.window.SelectedSlot(), 7);
        QCOMPARE(f.ui.botList->currentRow(), 7);
        QVERIFY(!p.panel.HasPendingEdits());
        QCOMPARE(p.titleLabel->text(), QString("Bot #7"));
        QVERIFY(p.acceptButton->isEnabled());
        QVERIFY(p.resetButton->isEnabled());

        p.nameEdit->setText("Again");
        // A text set by code marks the panel as edited too, so setText can stand in for typing in
        // these tests.
        QVERIFY(p.panel.HasPendingEdits());
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[7].Name, std::string("Again"));

        // Nothing is pending after the accept, so the arrow key goes straight on from 7 to 8.
        QTest::keyClick(f.ui.botList, Qt::Key_Down);
        QCOMPARE(f.window.SelectedSlot(), 8);
        QCOMPARE(p.titleLabel->text(), QString("Bot #8"));
    }

    // A value whose hundredfold does not fit an integer stops the showing at that slider.
    // A value beyond a slider's end (the game plays it as it is) puts the slider at that end
    // and shows the value in full beside it: the whole bot is shown, nothing is pending, and
    // accepting another edit keeps the value.
    void valueBeyondTheSliderShowsAtItsEnd() {
        WindowFixture f;
        BotData& huge = f.roster.BotRoster[2];
        huge.Name = "Huge";
        huge.Team = 3;
        huge.Skill = R(-1e30L);
        // The hundredfold is 3000000000, more than a 32-bit integer holds (2147483647), so the
        // value must be limited to the slider's range before it becomes a position.
        huge.Accuracy = R(30000000.0L);
        huge.Camping = R(0.25L);
        f.ClickEntry(2);

        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(f.errors, QStringList());
        QCOMPARE(p.teamList->currentText(), QString("Gold"));
        QCOMPARE(p.skillSlider->value(), -3);
        QCOMPARE(p.skillValue->text(), QString("-1E30"));
        QCOMPARE(p.accuracySlider->value(), 100);
        QCOMPARE(p.accuracyValue->text(), QString("30000000"));
        // Camping is an ordinary value among the huge ones: its place at 25 shows that the sliders
        // after them are still filled.
        QCOMPARE(p.campingSlider->value(), 25);
        QVERIFY(!p.panel.HasPendingEdits());

        QTest::keyClicks(p.nameEdit, "!");
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("Huge!"));
        // Both sliders stand at their ends but were not moved, so accepting the name must not
        // replace the values by -3 and 1.
        QCOMPARE(f.roster.BotRoster[2].Skill, R(-1e30L));
        QCOMPARE(f.roster.BotRoster[2].Accuracy, R(30000000.0L));
    }

    // After a load the panel shows the loaded slot 0, so accepting cannot store an older bot.
    void loadShowsSlotZero() {
        WindowFixture f;
        f.roster.BotRoster[9].Name = "Before";
        f.ClickEntry(9);
        // The load happens while slot 9 has an unsaved edit, which is the case in which an old
        // text could linger in the panel.
        QTest::keyClicks(f.ui.panel.nameEdit, " edited");
        QVERIFY(f.ui.botPanel->HasPendingEdits());

        const std::string path = f.PathOf("User.ini");
        // The file names only the bot in slot 0, which is enough to tell the loaded roster from
        // the one before.
        WriteFile(path, "[Botpack.ChallengeBotInfo]\nBotNames[0]=Loaded\n");
        f.Load(path);

        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(f.window.SelectedSlot(), 0);
        QCOMPARE(p.titleLabel->text(), QString("Bot #0"));
        QCOMPARE(p.nameEdit->text(), QString("Loaded"));
        QVERIFY(!p.panel.HasPendingEdits());
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        // Accepting straight after the load must write the loaded name back to slot 0; a panel
        // still holding the old text would store "Before edited".
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Loaded"));
    }

    // Texts are characters: every character a value can hold comes back unchanged.
    void textsComeBackCharacterForCharacter() {
        // Collects the characters from 1 to 0x500 without the two line breaks, 1278 in all, and
        // adds two from further up.
        std::u32string characters;
        for (char32_t c = 1; c <= 0x500; ++c) {
            if (c != '\r' && c != '\n') {
                characters += c;
            }
        }
        // The first of these takes three bytes in UTF-8. The second takes four, and a QString
        // holds it as two units, so a conversion that goes unit by unit would break it.
        characters += U"\u4E2D\U0001F600";
        const std::string all = Utf32ToUtf8(characters);
        WindowFixture f;
        // The letters at both ends would show a loss at the start or the end of the text, where
        // the collected run begins with control characters.
        f.roster.BotRoster[0].Face = "a" + all + "z";
        f.roster.BotRoster[0].Voice = "\u00C4\u20AC\u009D\u00FF";
        f.ClickEntry(0);
        QCOMPARE(f.ui.panel.voiceEdit->text(), QString::fromUtf8("Ä€\u009Dÿ"));
        f.ui.panel.nameEdit->setText(QString::fromUtf8("Zoë €"));
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[0].Face, "a" + all + "z");
        QCOMPARE(f.roster.BotRoster[0].Voice, std::string("\u00C4\u20AC\u009D\u00FF"));
        QCOMPARE(f.roster.BotRoster[0].Name, std::string("Zo\u00EB \u20AC"));
    }

    // A desktop font of 14 pt (Qt's own is 9) makes the window's text larger in proportion and
    // the panel's layout with it: no text is cut and no two controls overlap.
    void theLayoutFollowsALargeDesktopFont() {
        // The large font must be in place while the window is built, because that is when the
        // sizes are worked out. The old one is restored before the first check: a failing check
        // leaves the function at once and would otherwise pass the large font on to later tests.
        const QFont desktop = QApplication::font();
        QFont large = desktop;
        large.setPointSizeF(14);
        QApplication::setFont(large);
        WindowFixture f;
        QApplication::setFont(desktop);
        BotPanel& panel = *f.ui.botPanel;
        // The panel's design size is 8 pt, and it grows as the desktop font does against 9 pt: 8 *
        // 14 / 9 is about 12.44.
        QVERIFY(qAbs(panel.font().pointSizeF() - 8 * 14 / 9.0) < 0.01);
        // Only direct children share the panel's coordinates, so only their geometries can be
        // compared with each other; the inner parts of the drop-down lists are left out.
        const QWidgetList children = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (auto* label = qobject_cast<QLabel*>(child); label && !label->text().isEmpty()) {
                // The ampersand marks the mnemonic and is not drawn, so it must not count towards
                // the width.
                const QString text = QString(label->text()).remove('&');
                // A label that wraps its words needs the height of its lines.
                const int height = label->wordWrap()
                                       ? label->fontMetrics()
                                             .boundingRect(QRect(0, 0, label->width(), 1000),
                                                           Qt::TextWordWrap, text)
                                             .height()
                                       : label->fontMetrics().height();
                // A label on one line must fit in width and height; one that wraps only needs the
                // height worked out above.
                QVERIFY2(label->wordWrap() ||
                             label->fontMetrics().horizontalAdvance(text) <= label->width(),
                         qPrintable(text));
                QVERIFY2(height <= label->height(), qPrintable(text));
            }
            if (auto* box = qobject_cast<QLineEdit*>(child)) {
                QVERIFY(box->fontMetrics().height() < box->height());
            }
            // Compares each child with the others and skips the child itself, which would always
            // intersect.
            for (QWidget* other : children) {
                QVERIFY2(other == child || !other->geometry().intersects(child->geometry()),
                         qPrintable(child->objectName() + " " + other->objectName()));
            }
        }
        QVERIFY(panel.minimumWidth() > 750);  // wider than at the design size: the window scrolls
        QListWidget* list = f.ui.botList;
        for (int row = 0; row < list->count(); ++row) {
            QVERIFY(list->visualItemRect(list->item(row)).width() >=
                    list->fontMetrics().horizontalAdvance(list->item(row)->text()));
        }
        // A name from the stock roster must fit the visible width of the list, so that it can be
        // read without scrolling sideways.
        QVERIFY(list->fontMetrics().horizontalAdvance("Bot #18: Tamerlane") <
                list->viewport()->width());
    }

    // Each control's label is the one just left of it, on its row, and its mnemonic moves
    // the focus to the control.
    void eachControlHasItsLabel_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        // Object names of the controls with the text expected beside them; the ampersand stands
        // before the letter that works as the mnemonic.
        const char* rows[][2] = {{"Edit1", "F&ace"},          {"Edit2", "&Name"},
                                 {"ComboBox1", "&Team"},      {"Edit3", "C&lass"},
                                 {"Edit4", "&Skin"},          {"Edit5", "V&oice"},
                                 {"Edit6", "Fav&Weapon"},     {"ComboBox2", "Co&mbatStyle"},
                                 {"TrackBar1", "S&kills"},    {"TrackBar2", "Accurac&y"},
                                 {"TrackBar4", "Ale&rtness"}, {"TrackBar5", "&Camping"},
                                 {"TrackBar6", "Strafin&g"}};
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << row[0] << row[1];
        }
    }

    void eachControlHasItsLabel() {
        QFETCH(QString, control);
        QFETCH(QString, label);
        WindowFixture f;
        const QWidget* widget = f.ui.botPanel->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        const QLabel* beside = nullptr;
        // Looks for the nearest label on the left. A label is on the control's row if its vertical
        // middle lies within the control's height, and of those that end before the control the
        // one reaching furthest right wins: with right edges at 40 and 90 before a control at 100,
        // it is the second. This way labels of a column further left do not count.
        for (const QLabel* candidate : f.ui.botPanel->findChildren<QLabel*>()) {
            const QRect g = candidate->geometry();
            const bool sameRow = g.center().y() >= widget->geometry().top() &&
                                 g.center().y() <= widget->geometry().bottom();
            if (sameRow && g.right() < widget->x() &&
                (beside == nullptr || g.right() > beside->geometry().right())) {
                beside = candidate;
            }
        }
        QVERIFY(beside != nullptr);
        QCOMPARE(beside->text(), label);
        // Qt moves the focus to the buddy when the label's mnemonic is pressed, so the right text
        // alone would not be enough.
        QCOMPARE(beside->buddy(), widget);
    }

    // Passing through a drop-down list with Tab changes nothing; typed letters select the
    // entry that the list then shows and stores.
    void dropDownListsShowOnlyWhatTheyStore() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        const PanelWidgets p(*f.ui.botPanel);
        f.roster.BotRoster[0].Team = 1;
        f.ClickEntry(0);
        ClickIntoField(p.nameEdit);
        // The keys go to whatever widget really has the focus, so each Tab also tests where the
        // one before it led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.teamList->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.classEdit->hasFocus());
        QCOMPARE(p.teamList->currentText(), QString("Blue"));
        // Merely stopping at the list must neither choose another team nor mark the panel as
        // edited.
        QVERIFY(!p.panel.HasPendingEdits());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(p.teamList->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "Gold");
        // Leaving the list straight after typing must keep the entry the letters picked, and it is
        // this entry that accepting stores.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.classEdit->hasFocus());
        QCOMPARE(p.teamList->currentText(), QString("Gold"));
        QVERIFY(p.panel.HasPendingEdits());
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[0].Team, 3);

        // Alt+Down opens the list; Down and Enter choose from it.
        p.combatStyleList->setFocus();
        QTRY_VERIFY(p.combatStyleList->hasFocus());
        QTest::keyClick(p.combatStyleList, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(p.combatStyleList->view()->isVisible());
        // Slot 0 has the style Normal, the entry at index 0, so one step down reaches Aggressive.
        // Return takes it and closes the list, which is waited for before the text is read.
        QTest::keyClick(p.combatStyleList->view(), Qt::Key_Down);
        QTest::keyClick(p.combatStyleList->view(), Qt::Key_Return);
        QTRY_VERIFY(!p.combatStyleList->view()->isVisible());
        QCOMPARE(p.combatStyleList->currentText(), QString("Aggressive"));
    }

    // Each slider shows the value the file will hold.
    void slidersShowTheirValue() {
        WindowFixture f;
        f.roster.BotRoster[1].Accuracy = FloatToReal6(FileTextToFloat("0.47"));
        f.roster.BotRoster[1].Skill = FloatToReal6(2);
        f.ClickEntry(1);
        const PanelWidgets p(*f.ui.botPanel);
        QCOMPARE(p.accuracyValue->text(), QString("0.47"));
        QCOMPARE(p.skillValue->text(), QString("2"));
        QCOMPARE(p.campingValue->text(), QString("0"));
        // A moved slider shows its position divided by 100 in the short form a file uses: -50
        // gives -0.5, and -3 below gives -0.03.
        p.strafingSlider->setValue(-50);
        QCOMPARE(p.strafingValue->text(), QString("-0.5"));
        p.alertnessSlider->setValue(-3);
        QCOMPARE(p.alertnessValue->text(), QString("-0.03"));
        // The value stands to the right of its slider, where it cannot be taken for the label on
        // the left.
        QVERIFY(p.accuracyValue->geometry().left() > p.accuracySlider->geometry().right());
    }

    // Beside the Face box, the game's portrait of the bot: the texture's own pixels from the
    // package beside the roster's folder, following the Skin and Face boxes as they change;
    // an empty frame where the game has none. On a real display, the X server's own pixels.
    void portraitShowsTheGamesPicture() {
        WindowFixture f;
        f.Load(WriteGameWithPortraits(f.dir.path()));
        QVERIFY(f.errors.isEmpty());
        // Pixels can be taken from a real screen only once the window has been drawn there.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const PanelWidgets p(*f.ui.botPanel);
        QVERIFY(p.portrait->geometry().left() > p.faceEdit->geometry().right());
        QCOMPARE(p.portrait->contentsRect().size(), QSize(64, 64));
        // Reads one pixel inside the frame. On a real display it is cut from the screen at the
        // portrait's global position, so it shows what the user sees; elsewhere the widget draws
        // itself into a pixmap. The picture is taken anew on each call, which lets the waiting
        // checks below see a later repaint.
        const auto colourAt = [&](int x, int y) {
            const QRect inside = p.portrait->contentsRect();
            QImage shown;
            if (OnRealDisplay()) {
                const QPoint at = p.portrait->mapToGlobal(inside.topLeft());
                shown = p.portrait->screen()
                            ->grabWindow(0, at.x(), at.y(), inside.width(), inside.height())
                            .toImage();
            } else {
                shown = p.portrait->grab(inside).toImage();
            }
            return shown.pixelColor(x, y);
        };
        // The test picture has four quarters of 32 by 32 pixels. The first check waits for the
        // drawing; 31 and 32 then lie on either side of the middle, where smoothing would give a
        // mixed colour.
        QTRY_COMPARE(colourAt(16, 16), QColor(Qt::red));
        QCOMPARE(colourAt(48, 16), QColor(Qt::green));
        QCOMPARE(colourAt(16, 48), QColor(Qt::blue));
        QCOMPARE(colourAt(48, 48), QColor(Qt::white));
        QCOMPARE(colourAt(31, 31), QColor(Qt::red));  // no smoothing at the edges
        QCOMPARE(colourAt(32, 31), QColor(Qt::green));

        // The package is written here with other capitals than below and the picture is still
        // found, so case does not matter in the name.
        p.faceEdit->setText("soldierskins.OTHELLO");
        QTRY_COMPARE(colourAt(32, 32), QColor(Qt::yellow));

        p.faceEdit->setText("SoldierSkins.Brock");  // a face of another skin
        // Checked without waiting: the frame has to be empty as soon as the text changes, so that
        // the old portrait never stands beside a name it does not belong to.
        QVERIFY(p.portrait->pixmap().isNull());
        p.faceEdit->setText("SoldierSkins.Malcom");
        p.skinEdit->setText("CommandoSkins.cmdo");  // no such package in the game
        QVERIFY(p.portrait->pixmap().isNull());
    }

    // Sharp on a screen of two device pixels to a logical one.
    void portraitsAreScaledWithoutSmoothing() {
        // Two pixels are the smallest picture with an edge in it. At 64 logical pixels and a ratio
        // of 2 the result is 128 wide, so each source pixel covers 64 and the colour must change
        // exactly between 63 and 64.
        QImage image(2, 1, QImage::Format_RGBA8888);
        image.setPixelColor(0, 0, Qt::red);
        image.setPixelColor(1, 0, Qt::green);
        const QPixmap pixmap = PortraitPixmap(image, 64, 2.0);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        const QImage pixels = pixmap.toImage();
        QCOMPARE(pixels.width(), 128);
        QCOMPARE(pixels.pixelColor(63, 10), QColor(Qt::red));
        QCOMPARE(pixels.pixelColor(64, 10), QColor(Qt::green));
    }
};

// Passes the arguments on to Qt Test, which reads its own options from them, and returns the
// number of failed tests, 0 if none failed.
int RunBotPanelTests(int argc, char** argv) {
    TestBotPanel tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "bot_panel_test.moc"
