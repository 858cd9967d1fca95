// SPDX-License-Identifier: MIT
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "files/ini/ini_document.h"
#include "game_view.h"

namespace zandor {
namespace {

using namespace std::string_literals;

// Pins down how IniDocument reads and writes INI text, mostly through tables of small files. A
// read case parses its bytes and looks up one key; a write case sets one key in section S,
// compares the whole file byte for byte, then parses the result again to read the value back. The
// header search is also held against the game's reader over many offsets. The last tests cover
// several writes to one document and a UTF-16BE file, which must come out unchanged.
struct ReadCase {
    const char* name;
    // A std::string and not a plain pointer, so that a file can hold NUL bytes.
    std::string file;
    const char* section;
    const char* key;
    // Nothing means that no entry was found; an empty string means an entry with an empty value.
    // The two must not be mixed up.
    std::optional<std::string> value;
};

// The parameterised tests run under the suite name Table/IniRead, so the plain TEST of the suite
// IniRead further down can stand beside them without sharing this fixture.
class IniRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ReadsAsTheGameReads) {
    const IniDocument document(GetParam().file);
    EXPECT_EQ(document.Value(GetParam().section, GetParam().key), GetParam().value);
}

// Each row isolates one rule. One pair of double quotes is taken off, so three quotes in a row
// read as one, while a single quote counts as both ends and leaves nothing. Names fold ASCII
// letters only: the bytes C4 and E4 stay different. Values are cut at 1023 bytes, hence 2000 in
// and 1023 out. The UTF-16BE row gives its length, 16, because its text holds NULs. The row names
// become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, IniRead,
    testing::Values(
        ReadCase{"Plain", "[S]\nk=v\n", "S", "k", "v"},
        ReadCase{"CaseInsensitiveNames", "[bOTPACK.challengebotinfo]\nbotnames[0]=A\n",
                 "Botpack.ChallengeBotInfo", "BotNames[0]", "A"},
        ReadCase{"OnlyAsciiLettersFold", "[S]\nK\xC4=v\n", "S", "K\xE4", std::nullopt},
        ReadCase{"BlanksAroundTheKeyMakeAnotherKey", "[S]\n k =v\n", "S", "k", std::nullopt},
        ReadCase{"ValueKeepsItsBlanks", "[S]\nk= v w \n", "S", "k", " v w "},
        ReadCase{"BlankBeforeTheHeaderOpensNoSection", " [S]\nk=v\n", "S", "k", std::nullopt},
        ReadCase{"BlanksInTheBracketsNameAnotherSection", "[ S ]\nk=v\n", "S", "k", std::nullopt},
        ReadCase{"HeaderMustEndWithItsBracket", "[S] x\nk=v\n", "S", "k", std::nullopt},
        ReadCase{"NameRunsToTheLastBracket", "[a]b]\nk=v\n", "a]b", "k", "v"},
        ReadCase{"DoubleQuotesRemoved", "[S]\nk=\"v \"\n", "S", "k", "v "},
        ReadCase{"SingleQuotesKept", "[S]\nk='v'\n", "S", "k", "'v'"},
        ReadCase{"UnmatchedQuotesKept", "[S]\nk=\"v'\n", "S", "k", "\"v'"},
        // A lone quote is its own first and last: the game reads nothing.
        ReadCase{"LoneQuoteReadsAsNothing", "[S]\nk=\"\n", "S", "k", ""},
        ReadCase{"QuotedQuoteReadsAsAQuote", "[S]\nk=\"\"\"\n", "S", "k", "\""},
        ReadCase{"ValueHoldsEquals", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"EmptyValueIsNotMissing", "[S]\nk=\n", "S", "k", ""},
        ReadCase{"CutAtNul", "[S]\nk=ab\0cd\n"s, "S", "k", "ab"},
        ReadCase{"NothingReadAfterANul", "\0\n[S]\nk=v\n"s, "S", "k", std::nullopt},
        ReadCase{"CommentIsNoEntry", "[S]\n;k=v\n", "S", "k", std::nullopt},
        ReadCase{"LineWithoutEqualsIsNoEntry", "[S]\nk\n", "S", "k", std::nullopt},
        ReadCase{"LastEntryWins", "[S]\nk=1\nK=2\n", "S", "k", "2"},
        ReadCase{"SectionsOfOneNameMerge", "[S]\na=1\n[T]\n[s]\nk=2\n", "S", "k", "2"},
        ReadCase{"LastEntryOfMergedSections", "[S]\nk=1\n[T]\nk=3\n[S]\nk=2\n[T]\n", "S", "k", "2"},
        ReadCase{"EntryOfAnotherSection", "[T]\nk=v\n[S]\n", "S", "k", std::nullopt},
        ReadCase{"EntryBeforeAnySection", "k=v\n[S]\n", "S", "k", std::nullopt},
        ReadCase{"LoneCrAndCrlf", "[S]\rk=v\r\nj=w", "S", "j", "w"},
        ReadCase{"Utf8BomIsTextOfTheFirstLine", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k",
                 std::nullopt},
        ReadCase{"Utf16BigEndianNotRead", std::string("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0v", 16), "S",
                 "k", std::nullopt},
        ReadCase{"LongValueCut", "[S]\nk=" + std::string(2000, 'x') + "\n", "S", "k",
                 std::string(1023, 'x')}),
    [](const auto& testCase) { return testCase.param.name; });

// A header is found wherever it stands in the text (the search passes over the bytes in
// blocks of up to sixty-four), after each kind of line end, and never where its bracket stands
// inside a line; the game's own reading is the judge.
TEST(IniRead, FindsHeadersWhereverTheyStand) {
    constexpr const char* kBots = "Botpack.ChallengeBotInfo";
    for (const std::string eol : {"\n", "\r", "\r\n"}) {
        // With a line end of one byte, the bracket after the filler moves one byte at a time from
        // offset 9 to 148, so it passes the block borders at 64 and 128 and takes every position
        // within a block.
        for (std::size_t filler = 0; filler < 140; ++filler) {
            SCOPED_TRACE(testing::Message() << "line end " << eol.size() << eol.back() << ", "
                                            << filler << " bytes before");
            // The first bot header follows at least one x, hence filler + 1, so it stands inside a
            // line and opens nothing: BotNames[1] still belongs to [Other]. The line k[...]=v adds
            // brackets at changing distances that must not be taken for a header either. Only the
            // second bot header starts a line, and only BotNames[0] lies in its section.
            const std::string text = "[Other]" + eol + std::string(filler + 1, 'x') + "[" + kBots +
                                     "]" + eol + "BotNames[1]=Inside" + eol + "k[" +
                                     std::string(filler % 7, 'y') + "]=v" + eol + "[" + kBots +
                                     "]" + eol + "BotNames[0]=Found" + eol;
            const IniDocument document(text);
            const testing_support::GameView game = testing_support::GameReads(text);
            // The quotes match the way a view words text; row 1 is the bot's name.
            EXPECT_EQ("'" + document.Value(kBots, "BotNames[0]").value_or("") + "'", game[0][1]);
            // Checked on its own as well, so that two readers agreeing on a missing entry cannot
            // pass.
            EXPECT_EQ(game[0][1], "'Found'");
            EXPECT_EQ(document.Value(kBots, "BotNames[1]"), std::nullopt);
            // The view has a cell for this slot in any case, so the test only rules out the value
            // from the other section.
            EXPECT_NE(game[1][1], "'Inside'");
        }
    }
}

// Both before and after are whole files, so a case also shows what must stay untouched. They are
// strings because some hold a NUL.
struct WriteCase {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    std::string after;
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheBytesItMust) {
    IniDocument document(GetParam().before);
    document.SetValue("S", GetParam().key, GetParam().value);
    EXPECT_EQ(document.Bytes(), GetParam().after);
    // Parsed afresh from the bytes, so the value must be in the file and not just in the
    // document's own state. This also proves the quoting: a value of "q" is written with a second
    // pair around it and reads back with one.
    EXPECT_EQ(IniDocument(document.Bytes()).Value("S", GetParam().key), GetParam().value);
}

// An existing entry keeps the spelling of its key but loses the blanks around its value. Every
// repeated entry is changed, unless the last one, which is the one that counts, already holds the
// value: with k=1 and k=2, setting 2 changes nothing. New lines go after the section's last entry
// and before any NUL, since nothing behind a NUL is read. They take the line end of the line
// before; if that line has none, the file's first line end is used, and CRLF in an empty file.
INSTANTIATE_TEST_SUITE_P(
    Table, IniWrite,
    testing::Values(
        WriteCase{"ReplacesOnlyTheValue", "[S]\nKey= old \n", "key", "new", "[S]\nKey=new\n"},
        WriteCase{"SameValueLeavesTheLineAlone", "[S]\nk=\"v\"\n", "k", "v", "[S]\nk=\"v\"\n"},
        WriteCase{"ALooseKeyStaysAndAnEntryIsAdded", "[S]\n k = old\n", "k", "new",
                  "[S]\n k = old\nk=new\n"},
        WriteCase{"EveryRepeatedEntryChanges", "[S]\nk=1\nk=2\n[T]\n[S]\nk=3\n", "k", "4",
                  "[S]\nk=4\nk=4\n[T]\n[S]\nk=4\n"},
        WriteCase{"TheLastRepeatedEntryHoldingTheValueIsEnough", "[S]\nk=1\nk=2\n", "k", "2",
                  "[S]\nk=1\nk=2\n"},
        WriteCase{"AddedBeforeANul", "[S]\na=1\0rest\n"s, "k", "v", "[S]\na=1\nk=v\n\0rest\n"s},
        WriteCase{"NewSectionBeforeANul", "[T]\nx=1\n\0[S]\nk=old\n"s, "k", "v",
                  "[T]\nx=1\n[S]\nk=v\n\0[S]\nk=old\n"s},
        WriteCase{"ValueBeforeANulReplaced", "[S]\nk=ab\0cd\n"s, "k", "xyz", "[S]\nk=xyz\0cd\n"s},
        WriteCase{"ABlankBeforeTheHeaderIsNoSection", " [S]\nk=old\n", "k", "v",
                  " [S]\nk=old\n[S]\nk=v\n"},
        WriteCase{"EmptyValue", "[S]\nk=v\n", "k", "", "[S]\nk=\n"},
        WriteCase{"QuotedValueGetsOneMorePair", "[S]\nk=v\n", "k", "\"q\"", "[S]\nk=\"\"q\"\"\n"},
        WriteCase{"LoneQuoteGetsAPair", "[S]\nk=v\n", "k", "\"", "[S]\nk=\"\"\"\n"},
        WriteCase{"ValueWrittenAsGiven", "[S]\nk=v\n", "k", "a=b", "[S]\nk=a=b\n"},
        WriteCase{"AddedAfterTheLastEntry", "[S]\na=1\n; note\n\n[T]\n", "k", "v",
                  "[S]\na=1\nk=v\n; note\n\n[T]\n"},
        WriteCase{"AddedAfterAHeaderWithoutEntries", "[S]\n\n[T]\n", "k", "v", "[S]\nk=v\n\n[T]\n"},
        WriteCase{"AddedWithTheLineEndOfTheLineBefore", "[S]\r\na=1\n", "k", "v",
                  "[S]\r\na=1\nk=v\n"},
        WriteCase{"AddedAfterALoneCrEndsInACr", "[S]\na=1\r[T]\n", "k", "v",
                  "[S]\na=1\rk=v\r[T]\n"},
        WriteCase{"LastLineGetsTheFirstLinesEnd", "[S]\r\na=1", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
        WriteCase{"NewSectionAtTheEnd", "[T]\nx=1", "k", "v", "[T]\nx=1\n[S]\nk=v\n"},
        WriteCase{"NewSectionAfterTheLastLinesEnd", "[T]\r\nx=1\r", "k", "v",
                  "[T]\r\nx=1\r[S]\rk=v\r"},
        WriteCase{"NewFileUsesCrlf", "", "k", "v", "[S]\r\nk=v\r\n"},
        WriteCase{"AddedToTheFirstOfDuplicateSections", "[S]\na=1\n[S]\nb=2\n", "k", "v",
                  "[S]\na=1\nk=v\n[S]\nb=2\n"},
        WriteCase{"BomKept", "\xEF\xBB\xBF\n[S]\nk=1\n", "k", "2", "\xEF\xBB\xBF\n[S]\nk=2\n"},
        WriteCase{"OddLinesKept", "[S]\n#x\nodd\n\n;c=1\nk=1\r\r\n", "k", "2",
                  "[S]\n#x\nodd\n\n;c=1\nk=2\r\r\n"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(IniWrite, RepeatedWritesOfOneKeyKeepOneLine) {
    IniDocument document("[S]\n");
    document.SetValue("S", "k", "1");
    // Other letter case, same entry: the line added by the first write is found and becomes k=2,
    // keeping its small k.
    document.SetValue("s", "K", "2");
    document.SetValue("S", "j", "3");
    EXPECT_EQ(document.Bytes(), "[S]\nk=2\nj=3\n");
}

// Found by fuzzing: entries added after a line that ends in a lone CR took the file's first
// line end (CR), and the last of them merged with the blank line's LF into one CRLF.
TEST(IniWrite, BlankLineAfterTheSectionSurvivesMixedLineEnds) {
    IniDocument document("[A]\rx=1\n[Botpack.ChallengeBotInfo]\nBotNames[0]=a\n\n[B]\ny=2\n");
    document.SetValue("Botpack.ChallengeBotInfo", "BotNames[1]", "b");
    // The second write lands behind the line the first one added, so that line must itself end in
    // LF for this one to follow suit.
    document.SetValue("Botpack.ChallengeBotInfo", "BotNames[2]", "c");
    EXPECT_EQ(document.Bytes(),
              "[A]\rx=1\n[Botpack.ChallengeBotInfo]\nBotNames[0]=a\nBotNames[1]=b\nBotNames[2]=c\n"
              "\n[B]\ny=2\n");
}

TEST(IniWrite, Utf16BigEndianFileIsLeftAlone) {
    // The length is given because the text holds NULs; from a plain literal only the two mark
    // bytes would remain.
    const std::string utf16("\xFE\xFF\0[\0S\0]", 8);
    IniDocument document(utf16);
    EXPECT_TRUE(document.IsUtf16Be());
    // Has no effect here, and gives no error: single-byte text put among two-byte units would
    // spoil the file.
    document.SetValue("S", "k", "v");
    EXPECT_EQ(document.Bytes(), utf16);
}

}  // namespace
}  // namespace zandor
