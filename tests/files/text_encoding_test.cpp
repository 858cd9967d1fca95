// SPDX-License-Identifier: MIT
// Every file in the encoding the game reads it in: a load shows its characters, a save writes
// them back in the file's own encoding (a plain ASCII file in the installed game's), and a
// text the encoding cannot hold is refused with the file left as it was.
#include <gtest/gtest.h>

#include "files/bot_library.h"
#include "files/ini/text_encoding.h"
#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "game_view.h"
#include "roster/text/charset.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
using namespace std::string_literals;

Roster Started() {
    Roster roster = GameRoster();
    return roster;
}

std::string Utf16Le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(TextEncoding, FoundAsTheGameReadsTheFile) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"", TextEncoding::Ascii},
        {"[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Ann\r\n", TextEncoding::Ascii},
        {"BotNames[0]=Zo\xC3\xAB", TextEncoding::Utf8},
        {"\xEF\xBB\xBF", TextEncoding::Utf8},
        {"BotNames[0]=Zo\xEB", TextEncoding::Windows1252},
        // One byte that is no UTF-8 makes the whole file Windows-1252.
        {"a=\xC3\xAB\nb=\xEB", TextEncoding::Windows1252},
        {"a=\xC0\x80", TextEncoding::Windows1252},      // an overlong NUL
        {"a=\xED\xA0\x80", TextEncoding::Windows1252},  // a surrogate
        {"a=\xF4\x90\x80\x80", TextEncoding::Windows1252},
        {"a=\xE2\x82", TextEncoding::Windows1252},  // cut short
        {"\xFF\xFE[\0"s, TextEncoding::Utf16Le},
        {"\xFE\xFF\0["s, TextEncoding::Utf16Be},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding) << c.bytes;
    }
}

// Found wherever it lies: at the start, the end, and either side of each block that is tested
// at once.
TEST(TextEncoding, AsciiWithoutNulFindsEveryOtherByte) {
    const std::string ascii(200, 'a');
    EXPECT_TRUE(IsAsciiWithoutNul(""));
    EXPECT_TRUE(IsAsciiWithoutNul(ascii));
    EXPECT_TRUE(IsAsciiWithoutNul(std::string(130, '\x7F') + "\x01"));
    for (const char other : {'\0', '\x80', '\xC3', '\xFF'}) {
        for (const std::size_t at : {0, 1, 7, 8, 15, 16, 31, 32, 47, 63, 64, 65, 127, 128, 199}) {
            std::string bytes = ascii;
            bytes[at] = other;
            EXPECT_FALSE(IsAsciiWithoutNul(bytes))
                << "byte " << static_cast<int>(static_cast<unsigned char>(other)) << " at " << at;
            EXPECT_FALSE(IsAsciiWithoutNul(std::string_view(bytes).substr(0, at + 1))) << at;
            EXPECT_TRUE(IsAsciiWithoutNul(std::string_view(bytes).substr(0, at))) << at;
        }
    }
}

TEST(TextEncoding, Utf16UnitsComeBackExactly) {
    // A pair, a lone high and a lone low surrogate, a NUL and the largest unit.
    const std::string units("A\0\x3D\xD8\x00\xDE\x3D\xD8x\0\x00\xDEz\0\0\0\xFF\xFF"s);
    EXPECT_EQ(Utf8ToUtf16Le(Utf16LeToUtf8(units)), units);
    EXPECT_EQ(Utf16LeToUtf8(Utf16Le(u"Zo\u00EB \U0001F600").substr(2)), "Zo\u00EB \U0001F600");
}

TEST(TextEncoding, ANewTextTakesTheEncodingOfTheGameBesideTheFile) {
    TempDir noGame, oldGame, newGame;
    WriteBytes(oldGame / "Core.int", "[Public]\r\n");
    WriteBytes(newGame / "Core.int", "\xEF\xBB\xBF[Public]\r\n");
    EXPECT_EQ(NewTextEncodingIn(Text(noGame.path())), TextEncoding::Utf8);
    EXPECT_EQ(NewTextEncodingIn(Text(oldGame.path())), TextEncoding::Windows1252);
    EXPECT_EQ(NewTextEncodingIn(Text(newGame.path())), TextEncoding::Utf8);
}

// A name saved into each kind of file: the file's bytes after the save, or a refusal that
// leaves them as they were; the game reads exactly the new name and nothing else changed.
TEST(TextEncoding, ASaveWritesEachFileInItsOwnEncoding) {
    const std::string section = "[Other]\r\nk=\xC3\xA9t\xC3\xA9\r\n[Botpack.ChallengeBotInfo]\r\n";
    struct Case {
        const char* name;
        std::string before;
        const char* game;  // the Core.int beside it: "" none, "old", "469"
        std::string newName;
        std::string after;  // empty: refused, the file unchanged
    };
    const Case cases[] = {
        {"AsciiWithoutGameTakesUtf8", "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=A\r\n", "",
         "Борис",
         "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81\r\n"},
        {"AsciiBeside469TakesUtf8", "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=A\r\n", "469", "Zoë",
         "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=Zo\xC3\xAB\r\n"},
        {"AsciiBesideTheOldGameTakes1252", "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=A\r\n", "old",
         "Zoë", "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=Zo\xEB\r\n"},
        {"AsciiBesideTheOldGameRefusesCyrillic", "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=A\r\n",
         "old", "Борис", ""},
        {"Utf8KeepsEveryCharacter", section + "BotNames[1]=A\r\n", "old", "Борис \U0001F600",
         section + "BotNames[1]=\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81 \xF0\x9F\x98\x80\r\n"},
        {"Windows1252", "BotNames[0]=J\xF6rg\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[1]=A\r\n",
         "", "Zoë €",
         "BotNames[0]=J\xF6rg\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[1]=Zo\xEB \x80\r\n"},
        {"Windows1252RefusesCyrillic", "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=J\xF6rg\r\n", "",
         "Борис", ""},
        {"Utf16Le", Utf16Le(u"[Botpack.ChallengeBotInfo]\r\nBotNames[1]=J\u00F6rg\r\n"), "old",
         "Борис",
         Utf16Le(u"[Botpack.ChallengeBotInfo]\r\nBotNames[1]=\u0411\u043E\u0440\u0438\u0441\r\n")},
        {"Utf16LeWithALastOddByte",
         Utf16Le(u"[Botpack.ChallengeBotInfo]\nBotNames[1]=A\n") + "\x42", "", "Zoë",
         Utf16Le(u"[Botpack.ChallengeBotInfo]\nBotNames[1]=Zo\u00EB\n") + "\x42"},
        // An emptied file that an editor saved with a mark: the section starts on a line of
        // its own, where the game finds it.
        {"Utf8MarkAlone", "\xEF\xBB\xBF", "", "Zoë",
         "\xEF\xBB\xBF\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[1]=Zo\xC3\xAB\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (*c.game != '\0') {
            WriteBytes(dir / "Core.int",
                       c.game == std::string("469") ? "\xEF\xBB\xBF[Public]\r\n" : "[Public]\r\n");
        }
        WriteBytes(dir / "User.ini", c.before);
        Roster roster = Started();
        LoadRosterFrom(Text(dir / "User.ini"), roster);
        roster.BotRoster[1].Name = c.newName;
        if (c.after.empty()) {
            EXPECT_THROW(SaveRosterTo(Text(dir / "User.ini"), roster), TextEncodingError);
            EXPECT_EQ(ReadBytes(dir / "User.ini"), c.before);
            continue;
        }
        SaveRosterTo(Text(dir / "User.ini"), roster);
        const std::string after = ReadBytes(dir / "User.ini");
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(GameDifferences(GameReads(c.before), GameReads(after)),
                  std::vector<std::string>{"BotNames[1]"});
        EXPECT_EQ(GameReads(after)[1][1], "'" + c.newName + "'");
        Roster reloaded = Started();
        LoadRosterFrom(Text(dir / "User.ini"), reloaded);
        EXPECT_EQ(reloaded.BotRoster, roster.BotRoster);
    }
}

TEST(TextEncoding, ARefusalNamesTheCharactersAndTheEncoding) {
    TempDir dir;
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=J\xF6rg\r\n");
    Roster roster = Started();
    LoadRosterFrom(Text(dir / "User.ini"), roster);
    roster.BotRoster[4].Name = "Zoë Юля";
    try {
        SaveRosterTo(Text(dir / "User.ini"), roster);
        FAIL() << "saved";
    } catch (const TextEncodingError& error) {
        EXPECT_EQ(error.Encoding(), TextEncoding::Windows1252);
        EXPECT_EQ(error.Characters(), U"Юля");
    }
}

TEST(TextEncoding, ALoadTellsHowTheTextIsWritten) {
    struct Case {
        std::string bytes;
        FileTextForm form;
    };
    const Case cases[] = {
        {"[A]\n", {TextEncoding::Ascii, TextEncoding::Utf8, false}},
        {"\xEF\xBB\xBF[A]\n", {TextEncoding::Utf8, TextEncoding::Utf8, true}},
        {"[A]\nx=\xEB\n", {TextEncoding::Windows1252, TextEncoding::Windows1252, false}},
        {Utf16Le(u"[A]\n"), {TextEncoding::Utf16Le, TextEncoding::Utf16Le, false}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteBytes(dir / "User.ini", c.bytes);
        FileTextForm form;
        LoadRoster(Text(dir / "User.ini"), Started(), SectionNeed::Optional, nullptr, &form);
        EXPECT_EQ(form, c.form) << c.bytes;
    }
}

// A bot travels by its characters: from a library file in any encoding into a file in another.
TEST(TextEncoding, LibraryBotsTravelByTheirCharacters) {
    TempDir library, game;
    WriteBytes(
        library / "a.kbo",
        Utf16Le(u"[Botpack.ChallengeBotInfo]\r\nBotNames[0]=\u0411\u043E\u0440\u0438\u0441\r\n"));
    WriteBytes(library / "b.kbo", "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Zo\xEB\r\n");
    WriteBytes(library / "c.kbo", "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=J\xC3\xB6rg\r\n");
    const BotLibrary read = ReadLibrary({Text(library.path())}, Started());
    ASSERT_EQ(read.bots.size(), 3u);
    EXPECT_EQ(read.bots[0].bot.Name, "Борис");
    EXPECT_EQ(read.bots[1].bot.Name, "Zoë");
    EXPECT_EQ(read.bots[2].bot.Name, "Jörg");

    // Into an original release's file: Zoë and Jörg as its bytes, Борис refused.
    const std::string oldFile = "[Botpack.ChallengeBotInfo]\r\nBotNames[9]=\xC6on\r\n";
    WriteBytes(game / "User.ini", oldFile);
    Roster roster = Started();
    LoadRosterFrom(Text(game / "User.ini"), roster);
    roster.BotRoster[1] = read.bots[1].bot;
    roster.BotRoster[2] = read.bots[2].bot;
    SaveRosterTo(Text(game / "User.ini"), roster);
    EXPECT_EQ(GameReads(ReadBytes(game / "User.ini"))[1][1], "'Zoë'");
    EXPECT_EQ(GameReads(ReadBytes(game / "User.ini"))[2][1], "'Jörg'");
    EXPECT_NE(ReadBytes(game / "User.ini").find("BotNames[1]=Zo\xEB\r\n"), std::string::npos);
    const std::string saved = ReadBytes(game / "User.ini");
    roster.BotRoster[3] = read.bots[0].bot;
    EXPECT_THROW(SaveRosterTo(Text(game / "User.ini"), roster), TextEncodingError);
    EXPECT_EQ(ReadBytes(game / "User.ini"), saved);
}

}  // namespace
}  // namespace zandor
