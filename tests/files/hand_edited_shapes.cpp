// SPDX-License-Identifier: MIT
#include "hand_edited_shapes.h"

#include <charconv>

#include "roster/fields.h"
#include "test_files.h"

namespace zandor::testing_support {

namespace {

using namespace std::string_literals;

// Builds INI files as bytes in memory and words bot values as text, so that tests can compare what
// was loaded with what the game reads. Many shapes are entry lines wrapped by this helper, which
// sets them between an unrelated section before and another after; others are spelled out in full
// where the header, the mark or the line ends are the point. ViewOfBots and WithTheChange share
// one wording and one row order, that of kFields, so their views can be compared cell by cell.
std::string Bots(const std::string& lines) {
    // The lines must bring their own line ends. Without the last one, [Last] would run on as part
    // of the final value and open no section: BotNames[2]=x would become BotNames[2]=x[Last].
    return "[Other]\r\nkey=1\r\n[Botpack.ChallengeBotInfo]\r\n" + lines + "[Last]\r\nx=2\r\n";
}

// The UTF-16LE bytes of a text, its units low byte first.
std::string Utf16Le(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        // The mark U+FEFF becomes FF FE, and U+0411 becomes 11 04. A character beyond U+FFFF is
        // already two units in the text, so it needs no case of its own.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FloatText(float value) {
    char buffer[32];
    // to_chars gives the shortest digits that read back as the same float, with a point whatever
    // the locale: 1.5 gives 1.5, and 2 gives 2 with no point. It writes no NUL, so the string must
    // be cut at the returned end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end) + "f";
}

}  // namespace

const std::vector<HandEditedShape>& HandEditedShapes() {
    // Built once, on the first call, which is also when the fixture is read; later calls get the
    // same vector. The shapes that hold a NUL use the s suffix, because a plain literal turned
    // into a string stops at its first NUL and would drop everything after it.
    static const std::vector<HandEditedShape> shapes = {
        {"StockFile", ReadBytes(FixturePath("User.ini"))},
        {"EmptyFile", ""},
        {"NoBotSection", "[Other]\r\nkey=1\r\n"},
        {"RepeatedKey", Bots("BotNames[2]=Alarik\r\nBotNames[2]=Second\r\n")},
        {"RepeatedKeyOfTheChange", Bots("BotSkills[2]=0.5\r\nBotNames[9]=x\r\nbotskills[2]=2\r\n")},
        {"SecondSection",
         Bots("BotNames[2]=Alarik\r\n") + "[Botpack.ChallengeBotInfo]\r\nBotNames[7]=Merged\r\n"},
        {"ChangedEntryInTheSecondSection",
         Bots("BotNames[3]=Third\r\n") + "[botpack.challengebotinfo]\r\nBotNames[2]=Later\r\n"},
        {"IndentedKey", Bots(" BotNames[2]=Indented\r\n")},
        {"BlanksAroundEquals", Bots("BotNames[2] = Spaced\r\nBotSkills[2] =2\r\n")},
        {"DecimalComma", Bots("BotSkills[2]=1,5\r\nBotAccuracy[4]=0,9\r\n")},
        {"NulBeforeTheSection", "[Other]\r\nkey=1\r\n\0\r\n"s + Bots("BotNames[2]=Hidden\r\n")},
        {"NulInTheSection", Bots("BotNames[1]=Before\r\nBotNames[2]=Al\0ice\r\n"s)},
        {"DotFirstOrLast", Bots("Camping[10]=.5\r\nBotSkills[10]=2.\r\nAlertness[2]=-.5\r\n")},
        {"TeamsBeyondAByte", Bots("BotTeams[2]=300\r\nBotTeams[3]=-1\r\n")},
        {"JumpyBeyondOne", Bots("BotJumpy[5]=7\r\nBotJumpy[6]=257\r\nBotJumpy[30]=256\r\n")},
        {"HexTeam", Bots("BotTeams[2]=$3\r\n")},
        {"BlanksAfterAName", Bots("BotNames[2]=Alarik  \r\n")},
        {"LetterCase", Bots("BOTNAMES[2]=Upper\r\nbotskills[2]=-1\r\n")},
        {"Quotes", Bots("BotNames[2]=\"Quoted\"\r\nBotNames[3]='Single'\r\nBotNames[4]=\"\r\n")},
        {"LoneCrAndLf", "[Botpack.ChallengeBotInfo]\rBotNames[2]=Cr\rBotNames[3]=Lf\n"},
        {"ByteOrderMark", "\xEF\xBB\xBF[Botpack.ChallengeBotInfo]\r\nBotNames[2]=Bom\r\n"},
        {"ByteOrderMarkBeforeAnotherSection",
         "\xEF\xBB\xBF[Other]\r\nx=1\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[2]=Ok\r\n"},
        {"Slot32AndLeadingZero", Bots("BotNames[32]=Nobody\r\nBotNames[02]=Zero\r\n")},
        {"Exponents", Bots("BotSkills[2]=1.5e0\r\nBotAccuracy[2]=5E-1\r\n")},
        {"BlanksAroundNumbers", Bots("BotSkills[2]= 2.5\r\nBotAccuracy[2]=\t0.5 \r\n")},
        {"HeaderWithBlanks", "[ Botpack.ChallengeBotInfo ]\r\nBotNames[2]=Loose\r\n"},
        {"HeaderWithTrailingBlank", "[Botpack.ChallengeBotInfo] \r\nBotNames[2]=Loose\r\n"},
        {"EntryBeforeAnySection", "BotNames[2]=Nowhere\r\n[Botpack.ChallengeBotInfo]\r\n"},
        {"LastLineWithoutLineEnd", "[Botpack.ChallengeBotInfo]\r\nBotNames[2]=End"},
        // The encodings the game reads: UTF-8 (its own since release 469), UTF-16LE with its
        // mark, Windows-1252 (the original release's, and what is no UTF-8).
        {"Utf8",
         Bots(
             "BotNames[2]=Zo\xC3\xAB\r\nBotNames[3]=\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81\r\n")},
        {"Utf8WithMark", "\xEF\xBB\xBF; mark\r\n" + Bots("BotNames[4]=Zo\xC3\xAB\r\n")},
        {"Utf8MarkAlone", "\xEF\xBB\xBF"},
        {"Windows1252", Bots("BotNames[2]=Zo\xEB\r\nBotNames[3]=J\xF6rg \x80\x81\r\n")},
        {"ValidAndInvalidUtf8", Bots("BotNames[2]=Zo\xC3\xAB\r\nBotNames[3]=J\xF6rg\r\n")},
        {"Utf16Le", Utf16Le(u"\uFEFF[Other]\r\nkey=1\r\n[Botpack.ChallengeBotInfo]\r\n"
                            u"BotNames[2]=Zo\u00EB\r\nBotNames[3]=\u0411\u043E\u0440\u0438\u0441 "
                            u"\U0001F600\r\nBotSkills[3]=1.5\r\n[Last]\r\nx=2\r\n")},
        {"Utf16LeWithoutSection", Utf16Le(u"\uFEFF[Other]\nkey=1\n")},
        {"SettingsReadOtherwise",
         Bots("Difficulty=7\r\nDifficulty=2,5\r\nbAdjustSkill=True \r\nbRandomOrder=maybe\r\n")},
        {"DifficultyEmptyOrBeyondAByte",
         Bots("Difficulty=\r\nBotNames[1]=x\r\nDifficulty=300\r\n")},
    };
    return shapes;
}

GameView ViewOfBots(const BotTable& bots) {
    GameView view;
    for (int slot = 0; slot < BotCount; ++slot) {
        for (std::size_t row = 0; row < kFields.size(); ++row) {
            const Field& field = kFields[row];
            const BotData& bot = bots[slot];
            std::string& cell = view[slot][row];
            // The first member pointer that is not null picks the wording. A field with none of
            // these three is read through number, which must then be set.
            if (field.text != nullptr) {
                cell = "'" + bot.*field.text + "'";
            } else if (field.whole != nullptr) {
                cell = std::to_string(bot.*field.whole) + "i";
            } else if (field.byte != nullptr) {
                // to_string takes the byte as a number, so 1 becomes 1b and not a character.
                cell = std::to_string(bot.*field.byte) + "b";
            } else {
                // Narrowed to float before it is worded, so the digits are the shortest for a
                // float, the same form WithTheChange writes.
                cell = FloatText(static_cast<float>(Real6ToFloat(bot.*field.number)));
            }
        }
    }
    return view;
}

GameView WithTheChange(GameView view) {
    // Rows 1 and 6 are the name and the skill counted in kFields order, so a change of that order
    // must be followed here. The view is a parameter by value: a view the caller still holds stays
    // as it was before the change.
    view[kChangedSlot][1] = "'" + std::string(kChangedName) + "'";
    view[kChangedSlot][6] = FloatText(1.5f);
    return view;
}

}  // namespace zandor::testing_support
