// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "files/bot_text.h"
#include "roster/numbers/number_text.h"
#include "roster/roster.h"

namespace zandor {
namespace {

// The fields not set here (Voice, FavWeapon, Alertness and others) keep their defaults, which is
// why the expected text below has empty VoiceType and FavoriteWeapon entries and zeros.
BotData Malcom() {
    BotData bot;
    bot.BotClass = "BotPack.TMale2Bot";
    bot.Skin = "SoldierSkins.hkil";
    bot.Face = "SoldierSkins.Malcom";
    bot.Name = "Mal\xE9 com";  // an 8-bit text passes byte for byte
    bot.Team = 2;
    bot.Skill = FloatToReal6(1.5L);
    // 0.473 has no exact Real6 form: the text below gives it back as 0.472999999999956, and
    // reading that text must restore this same stored value.
    bot.Accuracy = FloatToReal6(FileTextToFloat("0.473"));
    bot.CombatStyle = FloatToReal6(-0.5L);
    bot.Jumpy = 1;
    return bot;
}

TEST(BotText, IsTheFourteenEntriesInTheFilesFormAndComesBackExactly) {
    const std::string text = BotToText(Malcom());
    EXPECT_EQ(
        text,
        "BotFaces=SoldierSkins.Malcom\nBotNames=Mal\xE9 com\nBotTeams=2\n"
        "BotClasses=BotPack.TMale2Bot\nBotSkins=SoldierSkins.hkil\nVoiceType=\n"
        "BotSkills=1.5\nBotAccuracy=0.472999999999956\nCombatStyle=-0.5\nAlertness=0\nCamping=0\n"
        "StrafingAbility=0\nFavoriteWeapon=\nBotJumpy=1\n");
    // Reading over a default BotData rather than over Malcom makes the text the source of each
    // value set above; a key that was skipped would leave the default and break the equality.
    EXPECT_EQ(BotFromText(text, BotData{}), Malcom());
}

TEST(BotText, MissingKeysKeepTheirFieldAndLinesFromAUserIniServe) {
    const BotData base = Malcom();
    BotData expected = base;
    expected.Name = "Gorn";
    expected.Team = 255;
    expected.Camping = FloatToReal6(FileTextToFloat("0.25"));
    // One text mixes the line ends \r\n, \r and \n, blank lines, spaces around key and value, and
    // keys in other letter case. The slot in BotTeams[7] does not clash with the two keys that
    // name none.
    EXPECT_EQ(BotFromText("\r\n  botnames = Gorn \r\nBotTeams[7]=255\rCAMPING=0.25\n\n", base),
              expected);
    EXPECT_EQ(BotFromText("", base), base);
    // One slot named, or one slot and keys without any: one bot.
    EXPECT_EQ(BotFromText("BotNames[7]=Gorn\nBotTeams[007]=255\nCamping=0.25", base), expected);
}

TEST(BotText, RefusesWhatIsNoEntryOfABot) {
    using Kind = BotTextError::Cause;
    // A repeated key counts as twice even when just one of the lines names a slot. Slots are
    // compared as numbers and each is quoted once, in order of appearance: [3], [03] and [4] give
    // "3, 4".
    const struct {
        const char* text;
        Kind kind;
        const char* key;
        const char* quoted;  // the line or value the error names
    } cases[] = {
        {"BotNames=A\nHudMode=1\n", Kind::NotAnEntry, "", "HudMode=1"},
        {"just words", Kind::NotAnEntry, "", "just words"},
        {"BotNames[x]=A", Kind::NotAnEntry, "", "BotNames[x]=A"},
        {"BotNames=A\nBotNames[2]=B", Kind::KeyTwice, "BotNames", ""},
        {"BotSkills=fast", Kind::BadValue, "BotSkills", "fast"},
        {"botteams = ", Kind::BadValue, "BotTeams", ""},
        // Lines of three bots would make one bot of three.
        {"BotNames[18]=Tamerlane\nBotSkins[2]=x\nBotAccuracy[5]=0.75", Kind::SlotsDiffer, "",
         "18, 2, 5"},
        {"BotNames[3]=A\nBotSkins[03]=x\nBotAccuracy[4]=0.75", Kind::SlotsDiffer, "", "3, 4"},
    };
    for (const auto& c : cases) {
        // ADD_FAILURE records a failure without throwing, so a text that is wrongly accepted is
        // reported and the remaining cases still run.
        try {
            BotFromText(c.text, BotData{});
            ADD_FAILURE() << c.text;
        } catch (const BotTextError& error) {
            EXPECT_EQ(error.Problem(), c.kind) << c.text;
            // The key comes back in the file's own spelling, so "botteams" is reported as
            // "BotTeams".
            EXPECT_EQ(error.Key(), c.key) << c.text;
            EXPECT_EQ(error.Text(), c.quoted) << c.text;
        }
    }
}

}  // namespace
}  // namespace zandor
