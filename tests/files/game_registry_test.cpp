// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "files/game/game_registry.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace std::string_literals;
using namespace testing_support;

// The table and the tests after it hold the expected result of turning the game's registry text
// into a list of choices. Each row gives the text of one file and the exact tab-separated list it
// must yield, so the order of the choices is checked as well as their content. The tests below the
// table go up a level, to whole folders in which several files are merged, and then to the
// built-in list that stands in when a folder has no registry file. Text cases need no disk; the
// folder cases use the sample game folder or a temporary one.
struct RegistryCase {
    const char* name;
    std::string text;      // one registry file
    std::string expected;  // the choices as "KIND\tVALUE\tDESCRIPTION\tSKIN" lines
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RegistryCase. Without it a failing row would be printed as the raw bytes of the struct
// instead of by its name.
void PrintTo(const RegistryCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class RegistryRules : public testing::TestWithParam<RegistryCase> {};

TEST_P(RegistryRules, OfferWhatTheGameOffers) {
    ChoiceList choices;
    // The list starts empty for each row, so an expected text of "" means that the whole input
    // offered no choice.
    ReadRegistryText(GetParam().text, choices);
    EXPECT_EQ(choices.ToTsv(), GetParam().expected);
}

// Builds a UTF-16LE file with its byte-order mark from ASCII text.
std::string Utf16(const std::string& ascii) {
    // The mark FF FE says that the low byte of each unit comes first.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        // The high byte of an ASCII character is zero: "U" becomes 55 00. It is added as a single
        // char, because a string literal holding only a NUL would add nothing.
        bytes += '\0';
    }
    return bytes;
}

// The texture rows turn on the fifth character after the package's dot. In "cmdo2Blake" it is a
// digit with more behind it, so the row expects the face "CommandoSkins.Blake" on the skin
// "CommandoSkins.cmdo". "cmdo1" and "abcde" end at the fifth character and keep four, while
// "WarCow" goes on after a letter and stays whole. A repeated class is dropped whatever its case,
// but a face counts as repeated only with the same skin: P.Blake is listed for P.cmdo and again
// for P.sldr. Add a row here for each new rule.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistryRules,
    testing::Values(
        RegistryCase{"BotClass",
                     "[Public]\nObject=(Name=BotPack.TMale1Bot,Class=Class,MetaClass=BotPack.Bot,"
                     "Description=\"Male Commando\")\n",
                     "class\tBotPack.TMale1Bot\tMale Commando\t\n"},
        RegistryCase{"PlayerClassIsNoBot",
                     "[Public]\nObject=(Name=BotPack.TMale1,Class=Class,"
                     "MetaClass=Botpack.TournamentPlayer,Description=\"Male Commando\")\n",
                     ""},
        RegistryCase{"NamesAndKeysInAnyCaseBlanksAroundEquals",
                     "[pUBLIC]\n  object = (name=X.Bot, CLASS=class , metaclass = botpack.bot)\n",
                     "class\tX.Bot\t\t\n"},
        RegistryCase{"Voices",
                     "[Public]\n"
                     "Object=(Name=A.M,Class=Class,MetaClass=Botpack.VoiceMale,Description=M)\n"
                     "Object=(Name=A.F,Class=Class,MetaClass=Botpack.VoiceFemale,Description=F)\n"
                     "Object=(Name=A.C,Class=Class,MetaClass=Botpack.ChallengeVoicePack)\n"
                     "Object=(Name=BotPack.VoiceBoss,Class=Class,MetaClass=BotPack.VoiceBoss,"
                     "Description=\"Robot\")\n",
                     "voice\tA.M\tM\t\nvoice\tA.F\tF\t\nvoice\tA.C\t\t\n"
                     "voice\tBotpack.VoiceBotBoss\tRobot\t\n"},
        RegistryCase{"Weapon",
                     "[Public]\nObject=(Name=Botpack.ripper,Class=Class,"
                     "MetaClass=Botpack.TournamentWeapon,Description=\"Ripper\")\n",
                     "weapon\tBotpack.ripper\tRipper\t\n"},
        RegistryCase{"OtherMetaClassesAndLinesIgnored",
                     "[Public]\nObject=(Name=Botpack.FatBoy,Class=Class,MetaClass=Engine.Mutator,"
                     "Description=\"FatBoy,Everyone fattens\")\n"
                     "Preferences=(Caption=\"Game Types\",Class=Botpack.TournamentGameInfo)\n",
                     ""},
        RegistryCase{"SkinsKeepTheirFirstFourCharacters",
                     "[Public]\n"
                     "Object=(Name=CommandoSkins.cmdo1,Class=Texture,Description=\"Commando\")\n"
                     "Object=(Name=tskmskins.MekS,Class=Texture,Description=\"Mek\")\n"
                     "Object=(Name=P.abcde,Class=Texture,Description=\"Five\")\n",
                     "skin\tCommandoSkins.cmdo\tCommando\t\nskin\ttskmskins.MekS\tMek\t\n"
                     "skin\tP.abcd\tFive\t\n"},
        RegistryCase{"FacesFromTheSixthCharacterWithTheirSkin",
                     "[Public]\n"
                     "Object=(Name=CommandoSkins.cmdo2Blake,Class=Texture,Description=\"Blake\")\n"
                     "Object=(Name=SoldierSkins.blkt4Malcom,Class=Texture,Description=Malcom)\n",
                     "face\tCommandoSkins.Blake\tBlake\tCommandoSkins.cmdo\n"
                     "face\tSoldierSkins.Malcom\tMalcom\tSoldierSkins.blkt\n"},
        // Models without faces name their skins freely: the whole name is the skin.
        RegistryCase{"LongSkinNamesOfModelsWithoutFaces",
                     "[Public]\n"
                     "Object=(Name=TCowMeshSkins.WarCow,Class=Texture,Description=\"War Cow\")\n"
                     "Object=(Name=TCowMeshSkins.cCow,Class=Texture,Description=\"Atomic\")\n"
                     "Object=(Name=TNaliMeshSkins.Priest,Class=Texture,Description=Priest)\n"
                     "Object=(Name=P.abcd5,Class=Texture,Description=Digit)\n",
                     "skin\tTCowMeshSkins.WarCow\tWar Cow\t\nskin\tTCowMeshSkins.cCow\tAtomic\t\n"
                     "skin\tTNaliMeshSkins.Priest\tPriest\t\nskin\tP.abcd\tDigit\t\n"},
        RegistryCase{"TexturesWithoutDescriptionAreNoChoice",
                     "[Public]\nObject=(Name=CommandoSkins.cmdo2,Class=Texture)\n"
                     "Object=(Name=CommandoSkins.cmdo5Blake,Class=Texture,Description=\"\")\n"
                     "Object=(Name=NoPackage,Class=Texture,Description=\"x\")\n",
                     ""},
        RegistryCase{"QuotedValuesHoldCommasAndEquals",
                     "[Public]\nObject=(Description=\"A, b = c\",Name=\"X.Bot\",Class=Class,"
                     "MetaClass=Botpack.Bot)\n",
                     "class\tX.Bot\tA, b = c\t\n"},
        RegistryCase{"OnlyThePublicSectionAndNoComments",
                     "Object=(Name=Before.Bot,Class=Class,MetaClass=Botpack.Bot)\n"
                     "[Setup]\nObject=(Name=Setup.Bot,Class=Class,MetaClass=Botpack.Bot)\n"
                     "[Public]\n;Object=(Name=Comment.Bot,Class=Class,MetaClass=Botpack.Bot)\n"
                     "Object=(Name=Public.Bot,Class=Class,MetaClass=Botpack.Bot)\n"
                     "[Other]\nObject=(Name=Other.Bot,Class=Class,MetaClass=Botpack.Bot)\n",
                     "class\tPublic.Bot\t\t\n"},
        RegistryCase{"MalformedLinesPassedOver",
                     "[Public]\n"
                     "Object=(Name=A.Bot,Class=Class,MetaClass=Botpack.Bot\n"
                     "Object=(Name=B.Bot,Class=Class,MetaClass=Botpack.Bot,Description=\"open)\n"
                     "Object=Name=C.Bot,Class=Class,MetaClass=Botpack.Bot\n"
                     "Object=(Name=D.Bot,Class,MetaClass=Botpack.Bot)\n"
                     "Object=(Name=E.Bot,Class=Class,MetaClass=Botpack.Bot) trailing\n"
                     "Object=(Name=F.Bot,Class=Class,MetaClass=Botpack.Bot)\n",
                     "class\tF.Bot\t\t\n"},
        RegistryCase{"EachValueOnceFirstWins",
                     "[Public]\n"
                     "Object=(Name=X.Bot,Class=Class,MetaClass=Botpack.Bot,Description=First)\n"
                     "Object=(Name=x.BOT,Class=Class,MetaClass=Botpack.Bot,Description=Second)\n"
                     "Object=(Name=P.cmdo2Blake,Class=Texture,Description=\"Blake\")\n"
                     "Object=(Name=P.cmdo5Blake,Class=Texture,Description=\"Again\")\n"
                     "Object=(Name=P.sldr2Blake,Class=Texture,Description=\"Other skin\")\n",
                     "class\tX.Bot\tFirst\t\nface\tP.Blake\tBlake\tP.cmdo\n"
                     "face\tP.Blake\tOther skin\tP.sldr\n"},
        RegistryCase{"LineEndsAndUtf8Bom",
                     "\xEF\xBB\xBF[Public]\r\nObject=(Name=A.Bot,Class=Class,MetaClass=Botpack.Bot)"
                     "\rObject=(Name=B.Bot,Class=Class,MetaClass=Botpack.Bot)\r\n",
                     "class\tA.Bot\t\t\nclass\tB.Bot\t\t\n"},
        RegistryCase{"Utf16LittleEndian",
                     Utf16("[Public]\r\nObject=(Name=U.Bot,Class=Class,MetaClass=Botpack.Bot,"
                           "Description=\"Wide\")\r\n"),
                     "class\tU.Bot\tWide\t\n"},
        RegistryCase{"BinaryGarbage", "\0\xFF[Pub\0lic]\n=(\n\"\"\"\n"s, ""}));

TEST(InstalledChoices, TheSampleGameFolder) {
    const auto choices = ReadInstalledChoices(Text(FixturePath("game/System")));
    // An assertion that ends the test, since the lines below dereference the optional.
    ASSERT_TRUE(choices.has_value());
    // One counter for each kind, indexed by the enumerator's value, so the values of ChoiceKind
    // have to lie between 0 and 4.
    int counts[5] = {};
    for (const Choice& choice : choices->All()) {
        ++counts[static_cast<int>(choice.kind)];
    }
    // The five counts add up to 53, the size that the roster test below expects for the same
    // folder. A change to the sample files has to be carried into both places.
    EXPECT_EQ(counts[static_cast<int>(ChoiceKind::Class)], 5);
    EXPECT_EQ(counts[static_cast<int>(ChoiceKind::Voice)], 5);
    EXPECT_EQ(counts[static_cast<int>(ChoiceKind::Weapon)], 15);
    EXPECT_EQ(counts[static_cast<int>(ChoiceKind::Skin)], 6);
    EXPECT_EQ(counts[static_cast<int>(ChoiceKind::Face)], 22);
    // Asked in lower case, though the table above expects the spelling "Botpack.VoiceBotBoss": the
    // lookup must not depend on letter case.
    EXPECT_TRUE(choices->HasValue(ChoiceKind::Voice, "botpack.voicebotboss"));
    // A face belongs to one skin. The same face asked for with another skin of its package must
    // not be found.
    EXPECT_TRUE(choices->HasFace("SoldierSkins.Brock", "SoldierSkins.sldr"));
    EXPECT_FALSE(choices->HasFace("SoldierSkins.Brock", "SoldierSkins.blkt"));
}

TEST(InstalledChoices, FilesInNameOrderWhateverTheirCase) {
    TempDir dir;
    // Left open on purpose: each file adds its own description and the closing bracket. All of
    // them name the same class, so the description that survives tells which file was read first.
    const std::string line = "[Public]\nObject=(Name=X.Bot,Class=Class,MetaClass=Botpack.Bot,";
    // Written before A.INT, so that the order of creation does not give the expected result by
    // itself.
    WriteBytes(dir / "b.int", line + "Description=From_b)\n");
    WriteBytes(dir / "A.INT", line + "Description=From_A)\n");
    // A valid entry under another extension, which must not be read.
    WriteBytes(dir / "c.ini", line + "Description=NotARegistry)\n");
    // A folder with the right extension must be passed over and not opened as a file.
    std::filesystem::create_directory(dir / "Sub.int");
    const auto choices = ReadInstalledChoices(Text(dir.path()));
    ASSERT_TRUE(choices.has_value());
    // Both registry files offer X.Bot and the first one wins, so a single line is left, with the
    // description from A.INT.
    EXPECT_EQ(choices->ToTsv(), "class\tX.Bot\tFrom_A\t\n");
}

TEST(InstalledChoices, NoRegistryFileGivesNothingAndTheStockChoicesForARoster) {
    TempDir dir;
    WriteBytes(dir / "bots.kbo", "[Botpack.ChallengeBotInfo]\n");
    // A folder that exists but holds no registry file gives no list at all, which is distinct from
    // an empty list. The caller can tell from this that it has to fall back.
    EXPECT_FALSE(ReadInstalledChoices(Text(dir.path())).has_value());
    // A missing folder gives the same answer and does not throw.
    EXPECT_FALSE(ReadInstalledChoices(Text(dir / "missing")).has_value());
    std::filesystem::create_directory(dir / "Folder.int");  // not a registry file
    EXPECT_FALSE(ReadInstalledChoices(Text(dir.path())).has_value());
    // The folder of bots.kbo still holds no registry file here, only the roster and a directory,
    // so the built-in list must come back.
    EXPECT_EQ(ChoicesForRosterFile(Text(dir / "bots.kbo")).All(), StockChoices().All());
    // Beside this roster lie the sample registry files, so their 53 choices are used and not the
    // 110 built-in ones.
    EXPECT_EQ(ChoicesForRosterFile(Text(FixturePath("game/System/User.ini"))).All().size(), 53u);
}

// The built-in list is the game's shipped one as the resource file lists it, line for line.
TEST(StockChoices, AreTheShippedGamesChoices) {
    std::string shipped = ReadBytes(ZANDOR_STOCK_CHOICES_FILE);
    // Should the text have no line break, find gives npos, npos + 1 wraps to 0 and nothing is
    // erased; the comparison then fails on the full text.
    shipped.erase(0, shipped.find('\n') + 1);  // the header
    // Compared as one text, so the order of the lines and their line ends count too.
    EXPECT_EQ(StockChoices().ToTsv(), shipped);
    EXPECT_EQ(StockChoices().All().size(), 110u);
}

}  // namespace
}  // namespace zandor
