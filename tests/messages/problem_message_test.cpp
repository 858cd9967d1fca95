// SPDX-License-Identifier: MIT
// The companion's words for every problem the core reports: where and why, in English.
#include "messages/problem_message.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <system_error>

#include "files/bot_text.h"
#include "files/system/file_errors.h"
#include "files/system/utf8_path.h"
#include "messages/system_error_text.h"
#include "roster/errors.h"

namespace zandor {
namespace {

// Builds error objects directly, without any file being read or written, and compares what
// ProblemMessage makes of them word for word. The table holds errors of unrelated kinds behind
// std::exception, so ProblemMessage has to find the real type from a base reference. Errors are
// built with bare file names while the messages show full paths, which is why the expected texts
// go through FullPath. The two later tests add what the table leaves out: an error code from the
// system, and a Translation applied to the patterns.
struct Worded {
    // A pointer keeps the derived object whole; a std::exception held by value would lose the type
    // and the fields that the message is made from.
    std::shared_ptr<const std::exception> error;
    std::string message;
};

// The type is deduced from the argument, so the object behind the pointer is of the very type the
// case names, and is destroyed as such.
template <typename Error>
std::shared_ptr<const std::exception> Make(Error error) {
    return std::make_shared<Error>(std::move(error));
}

TEST(ProblemMessage, NamesWhereAndWhy) {
    const std::string ini = FullPath("User.ini");
    const std::string kbo = FullPath("bots.kbo");
    const Worded cases[] = {
        {Make(EntryError("User.ini", 214, "BotTeams[3]", "", ValueProblem::NotAnInteger)),
         ini + ", line 214: BotTeams[3] is empty, not a whole number"},
        {Make(EntryError("User.ini", 9, "BotJumpy[0]", "yes", ValueProblem::NotAnInteger)),
         ini + ", line 9: BotJumpy[0] is 'yes', not a whole number"},
        {Make(EntryError("User.ini", 5, "Camping[7]", "é€", ValueProblem::NotAFloat)),
         ini + ", line 5: Camping[7] is '\u00E9\u20AC', not a number"},
        {Make(EntryError("User.ini", 5, "Camping[7]", "", ValueProblem::NotAFloat)),
         ini + ", line 5: Camping[7] is empty, not a number"},
        {Make(EntryError("User.ini", 6, "BotSkills[9]", "1E39", ValueProblem::FloatOverflow)),
         ini + ", line 6: BotSkills[9] is '1E39', too large a number"},
        {Make(
             EntryError("User.ini", 7, "BotTeams[1]", "99999999999", ValueProblem::FloatOperation)),
         ini + ", line 7: BotTeams[1] is '99999999999', too large a whole number"},
        {Make(EntryError("User.ini", {{3, "BotTeams[0]", "", ValueProblem::NotAnInteger},
                                      {8, "BotSkills[1]", "x", ValueProblem::NotAFloat}})),
         ini + ": 2 entries do not convert\nline 3: BotTeams[0] is empty, not a whole "
               "number\nline 8: BotSkills[1] is 'x', not a number"},
        {Make(ConversionError::TooLargeInteger("4294967296")),
         "'4294967296' is too large a whole number"},
        {Make(ConversionError::NotAnInteger("12a")), "'12a' is not a whole number"},
        {Make(ConversionError::NotAFloat("fast")), "'fast' is not a number"},
        {Make(FloatOverflowError()), "A number is too large"},
        {Make(FloatOperationError()), "A number is too large for a whole number"},
        {Make(BotTextError::NotAnEntry("HudMode=1")), "'HudMode=1' is not an entry of a bot"},
        {Make(BotTextError::KeyTwice("BotNames")), "'BotNames' appears twice in the text"},
        {Make(BotTextError::SlotsDiffer("18, 2")),
         "The lines come from different slots (18, 2): they would make one bot of several. Copy "
         "the lines of one slot"},
        {Make(BotTextError::BadValue("BotTeams", "", ValueProblem::NotAnInteger)),
         "BotTeams is empty, not a whole number"},
        {Make(BotTextError::ForeignCharacters()),
         "The text holds characters that the file cannot hold"},
        {Make(ReadError("User.ini", ReadProblem::NotFound)),
         "Cannot read " + ini + ": the file does not exist"},
        {Make(ReadError("User.ini", ReadProblem::AccessDenied)),
         "Cannot read " + ini + ": no permission to read it"},
        {Make(ReadError("User.ini", ReadProblem::Utf16)),
         "Cannot read " + ini +
             ": the file is written in UTF-16 big-endian, which the game does not read"},
        {Make(ReadError("User.ini", ReadProblem::Failed)), "Cannot read " + ini + ": read error"},
        {Make(ReadError("bots.kbo", ReadProblem::MarkBeforeBotSection)),
         kbo + " holds no bot section: a byte-order mark (the bytes EF BB BF that some editors "
               "put at the start of a file) stands before its header, so the game opens no "
               "section there; save the file without the mark"},
        {Make(WriteError("User.ini", WriteProblem::ReadOnly)),
         "Cannot write " + ini + ": the file is read-only"},
        {Make(WriteError("User.ini", WriteProblem::ReadOnlyDisk)),
         "Cannot write " + ini + ": the disk is read-only (mounted so, or write-protected)"},
        {Make(WriteError("User.ini", WriteProblem::FolderMissing)),
         "Cannot write " + ini + ": the folder does not exist"},
        {Make(WriteError("User.ini", WriteProblem::DiskFull)),
         "Cannot write " + ini + ": the disk is full"},
        {Make(WriteError("User.ini", WriteProblem::InUse)),
         "Cannot write " + ini +
             ": another program holds the file open (the game?); close the game and save again"},
        {Make(WriteError("User.ini")), "Cannot write " + ini},
        {Make(std::runtime_error("anything else")), "anything else"},
    };
    for (const Worded& c : cases) {
        // No translation is passed, so the English patterns are used as they are. The last case, a
        // plain std::runtime_error, must come back as its own what() text.
        EXPECT_EQ(ProblemMessage(*c.error), c.message);
    }
}

// An error the program does not classify is worded by the system.
TEST(ProblemMessage, AnUnclassifiedFailureGivesTheSystemsReason) {
    const std::error_code error = std::make_error_code(std::errc::io_error);
    // Asked of the system rather than written out, since its wording differs between platforms and
    // languages.
    const std::string reason = SystemErrorText(error);
    // With an empty reason the comparisons below could pass without showing that any reason was
    // added.
    ASSERT_FALSE(reason.empty());
    // The code makes the difference: in the table above, ReadProblem::Failed without one is worded
    // "read error".
    EXPECT_EQ(ProblemMessage(WriteError("User.ini", WriteProblem::Failed, error)),
              "Cannot write " + FullPath("User.ini") + ": " + reason);
    EXPECT_EQ(ProblemMessage(ReadError("User.ini", ReadProblem::Failed, error)),
              "Cannot read " + FullPath("User.ini") + ": " + reason);
}

// The translation gives the patterns; what fills them (paths, keys, values) is never
// translated nor read as a pattern itself.
TEST(ProblemMessage, TranslatesThePatternsOnly) {
    // Puts angle brackets around each pattern it is given, so the result shows which parts were
    // translated and which were filled in afterwards.
    const Translation marked = [](const char* english) { return "<" + std::string(english) + ">"; };
    // The reason is translated and filled first, then set into the pattern with path and line,
    // hence the nested brackets. The path, key and value all look like placeholders and must come
    // out unchanged; a second pass over text already filled in would replace the "%3" of the
    // value.
    EXPECT_EQ(
        ProblemMessage(EntryError("%2.ini", 3, "Key%1", "%3", ValueProblem::NotAFloat), marked),
        "<" + FullPath("%2.ini") + ", line 3: <Key%1 is '%3', not a number>>");
    // The reason is a pattern of its own here too, while the path between the brackets stays as it
    // is.
    EXPECT_EQ(ProblemMessage(WriteError("x.ini", WriteProblem::DiskFull), marked),
              "<Cannot write " + FullPath("x.ini") + ": <the disk is full>>");
}

}  // namespace
}  // namespace zandor
