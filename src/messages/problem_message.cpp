// SPDX-License-Identifier: MIT
#include "messages/problem_message.h"

#include <initializer_list>
#include <string_view>

#include "files/bot_text.h"
#include "files/system/file_errors.h"
#include "messages/system_error_text.h"
#include "roster/errors.h"
#include "roster/text/charset.h"

// Marks an English text for Qt's translation tools (lupdate), which read this file; the text
// itself is what the program uses, translated at run time through a Translation.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

namespace {

// Turns the program's exceptions into UTF-8 sentences for the user. ProblemMessage finds the
// concrete type and hands the error to the matching method of Words, which picks an English
// pattern by the problem code, translates it and only then lets FillPattern put in paths, keys and
// values. That order matters: a translation is looked up by the pattern, not by the finished
// sentence. Errors in single values share their wording through ValueOf, whether they come from a
// file or from pasted text.
class Words {
public:
    // Keeps a reference, not a copy, so the object must not outlive the translation it was given.
    explicit Words(const Translation& translate) : translate_(translate) {}

    std::string operator()(const char* english) const {
        // An empty Translation cannot be called; the English text then serves as it is.
        return translate_ ? translate_(english) : std::string(english);
    }

    // A value alone, as a conversion reports it.
    std::string Value(ValueProblem problem, const std::string& text) const {
        switch (problem) {
            case ValueProblem::NotAFloat:
                return FillPattern(
                    (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "'%1' is not a number")), {text});
            case ValueProblem::NotAnInteger:
                return FillPattern(
                    (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "'%1' is not a whole number")),
                    {text});
            case ValueProblem::FloatOverflow:
                // This sentence has no place for the text, so the value is not shown even when the
                // error carries it.
                return (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "A number is too large"));
            case ValueProblem::FloatOperation:
                // The number is quoted only if the error carries its text; otherwise the general
                // sentence after the switch is used, as '' would tell the user nothing.
                if (!text.empty()) {
                    return FillPattern((*this)(QT_TRANSLATE_NOOP(
                                           "zandor::Problem", "'%1' is too large a whole number")),
                                       {text});
                }
                break;
        }
        return (*this)(
            QT_TRANSLATE_NOOP("zandor::Problem", "A number is too large for a whole number"));
    }

    // The value of a named entry: "BotTeams[3] is empty, not a whole number".
    std::string ValueOf(std::string_view key, ValueProblem problem, const std::string& text) const {
        // The cases choose only the English pattern; the one call at the end translates and fills
        // it. A new ValueProblem needs a case here, because the pattern starts out null.
        const char* pattern = nullptr;
        switch (problem) {
            case ValueProblem::NotAFloat:
                // An empty value gets a pattern of its own, since "is ''" would be hard to read.
                pattern = text.empty()
                              ? QT_TRANSLATE_NOOP("zandor::Problem", "%1 is empty, not a number")
                              : QT_TRANSLATE_NOOP("zandor::Problem", "%1 is '%2', not a number");
                break;
            case ValueProblem::NotAnInteger:
                pattern =
                    text.empty()
                        ? QT_TRANSLATE_NOOP("zandor::Problem", "%1 is empty, not a whole number")
                        : QT_TRANSLATE_NOOP("zandor::Problem", "%1 is '%2', not a whole number");
                break;
            case ValueProblem::FloatOverflow:
                pattern = QT_TRANSLATE_NOOP("zandor::Problem", "%1 is '%2', too large a number");
                break;
            case ValueProblem::FloatOperation:
                pattern =
                    QT_TRANSLATE_NOOP("zandor::Problem", "%1 is '%2', too large a whole number");
                break;
        }
        // Both arguments are passed even to a pattern without %2, as FillPattern leaves out what
        // no marker asks for. The key BotTeams[3] with an empty text gives "BotTeams[3] is empty,
        // not a whole number".
        return FillPattern((*this)(pattern), {key, text});
    }

    // Two problems have a whole sentence of their own and return early. The others supply just a
    // reason, which ends up in the common pattern: "Cannot read User.ini: the file does not
    // exist".
    std::string Read(const ReadError& error) const {
        if (error.Problem() == ReadProblem::NoBotSection) {
            return FillPattern((*this)(QT_TRANSLATE_NOOP(
                                   "zandor::Problem", "%1 holds no bot section: not a bot file")),
                               {error.FullPath()});
        }
        if (error.Problem() == ReadProblem::MarkBeforeBotSection) {
            return FillPattern(
                (*this)(QT_TRANSLATE_NOOP(
                    "zandor::Problem",
                    "%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some "
                    "editors put at the start of a file) stands before its header, so the game "
                    "opens no section there; save the file without the mark")),
                {error.FullPath()});
        }
        const char* reason = nullptr;
        switch (error.Problem()) {
            case ReadProblem::NotFound:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "the file does not exist");
                break;
            case ReadProblem::AccessDenied:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "no permission to read it");
                break;
            case ReadProblem::InUse:
                reason = QT_TRANSLATE_NOOP("zandor::Problem",
                                           "another program holds the file open (the game?); "
                                           "close the game and try again");
                break;
            case ReadProblem::Folder:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "it is a folder");
                break;
            case ReadProblem::NotAFile:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "it is not an ordinary file");
                break;
            case ReadProblem::TooLarge:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "the file is larger than 64 MiB");
                break;
            case ReadProblem::Utf16:
                reason = QT_TRANSLATE_NOOP("zandor::Problem",
                                           "the file is written in UTF-16 big-endian, which the "
                                           "game does not read");
                break;
            case ReadProblem::TooManyFiles:
                reason = QT_TRANSLATE_NOOP("zandor::Problem",
                                           "the folder holds more than 20000 bot files; the "
                                           "others are left out");
                break;
            case ReadProblem::TooManyBots:
                reason = QT_TRANSLATE_NOOP("zandor::Problem",
                                           "the library holds more than 250000 bots or 64 MiB "
                                           "of their names and other texts; this file and "
                                           "those after it are left out");
                break;
            case ReadProblem::LinkDangles:
                reason =
                    QT_TRANSLATE_NOOP("zandor::Problem", "it is a link to nothing that exists");
                break;
            case ReadProblem::LinkLoops:
                reason =
                    QT_TRANSLATE_NOOP("zandor::Problem", "it is a link to a folder that holds it");
                break;
            case ReadProblem::TooDeep:
                reason = QT_TRANSLATE_NOOP("zandor::Problem",
                                           "it lies more than 8 folders deep in the library; "
                                           "what it holds is left out");
                break;
            // None and Failed have no fixed reason, so the system's own text is asked for below.
            // The two bot section problems have returned already and stand here to keep the switch
            // complete.
            case ReadProblem::None:
            case ReadProblem::NoBotSection:
            case ReadProblem::MarkBeforeBotSection:
            case ReadProblem::Failed:
                break;
        }
        // The reason is translated by itself, because it goes into the last pattern as an argument
        // and FillPattern does not translate arguments. The system's text is used as it comes.
        std::string because =
            reason != nullptr ? (*this)(reason) : SystemErrorText(error.SystemError());
        // Without a text from the system either, a general reason keeps the sentence from ending
        // at its colon.
        if (because.empty()) {
            because = (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "read error"));
        }
        return FillPattern((*this)(QT_TRANSLATE_NOOP("zandor::Problem", "Cannot read %1: %2")),
                           {error.FullPath(), because});
    }

    std::string Encoding(const TextEncodingError& error) const {
        // The name of the encoding is put in untranslated; the characters are listed by
        // NamedCharacters, which may add translated words of its own.
        return FillPattern(
            (*this)(QT_TRANSLATE_NOOP("zandor::Problem",
                                      "Cannot write %1: the file is written in %2, which cannot "
                                      "hold these characters: %3")),
            {error.FullPath(), TextEncodingName(error.Encoding()),
             NamedCharacters(error.Characters())});
    }

    // Each character as itself, a byte that is no UTF-8 by name.
    std::string NamedCharacters(std::u32string_view characters) const {
        std::string names;
        for (const char32_t c : characters) {
            names += names.empty() ? "" : ", ";
            // U+FFFD, the replacement character, stands for such a byte here and could not show
            // the user what is wrong. So é followed by U+FFFD gives "é, a byte that is not UTF-8".
            names += c == U'\uFFFD'
                         ? (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "a byte that is not UTF-8"))
                         : Utf32ToUtf8({&c, 1});
        }
        return names;
    }

    // Works as Read does, with a reason chosen by the problem and the system's text in its place
    // when there is none, but the outcome without any reason differs.
    std::string Write(const WriteError& error) const {
        const char* reason = nullptr;
        switch (error.Problem()) {
            case WriteProblem::ReadOnly:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "the file is read-only");
                break;
            case WriteProblem::ReadOnlyDisk:
                reason = QT_TRANSLATE_NOOP("zandor::Problem",
                                           "the disk is read-only (mounted so, or "
                                           "write-protected)");
                break;
            case WriteProblem::NoPermission:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "no permission to write it");
                break;
            case WriteProblem::FolderMissing:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "the folder does not exist");
                break;
            case WriteProblem::DiskFull:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "the disk is full");
                break;
            case WriteProblem::InUse:
                reason = QT_TRANSLATE_NOOP("zandor::Problem",
                                           "another program holds the file open (the game?); "
                                           "close the game and save again");
                break;
            case WriteProblem::NotAFile:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "it is not an ordinary file");
                break;
            case WriteProblem::LineBreak:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "a value holds a line break");
                break;
            case WriteProblem::Unreadable:
                reason = QT_TRANSLATE_NOOP("zandor::Problem", "the file could not be read as text");
                break;
            // A failure of no known kind leaves the reason null, which sends the code below to the
            // system's error text.
            case WriteProblem::Failed:
                break;
        }
        const std::string because =
            reason != nullptr ? (*this)(reason) : SystemErrorText(error.SystemError());
        // With no reason at all a shorter pattern is used, without the colon, instead of a made-up
        // reason.
        if (because.empty()) {
            return FillPattern((*this)(QT_TRANSLATE_NOOP("zandor::Problem", "Cannot write %1")),
                               {error.FullPath()});
        }
        return FillPattern((*this)(QT_TRANSLATE_NOOP("zandor::Problem", "Cannot write %1: %2")),
                           {error.FullPath(), because});
    }

    // One entry on the file's line; several under the file, one line each (12 at most).
    std::string Entry(const EntryError& error) const {
        const auto& entries = error.Entries();
        // Used for the single entry and for the list, so a bad value reads the same in both.
        const auto valueOf = [&](const EntryError::BadEntry& entry) {
            return ValueOf(entry.key, entry.problem, entry.text);
        };
        if (entries.size() == 1) {
            return FillPattern(
                (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "%1, line %2: %3")),
                {error.FullPath(), std::to_string(entries.front().line), valueOf(entries.front())});
        }
        // Keeps the message to a readable length when a file is full of bad entries. The loop and
        // the closing line both depend on this number.
        constexpr std::size_t kShown = 12;
        // The heading counts all the entries, not just those listed below it.
        std::string message = FillPattern(
            (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "%1: %2 entries do not convert")),
            {error.FullPath(), std::to_string(entries.size())});
        for (std::size_t i = 0; i < entries.size() && i < kShown; ++i) {
            message +=
                "\n" + FillPattern((*this)(QT_TRANSLATE_NOOP("zandor::Problem", "line %1: %2")),
                                   {std::to_string(entries[i].line), valueOf(entries[i])});
        }
        // The rest is only counted: 15 entries give the heading, 12 lines and "… and 3 more",
        // while exactly 12 give no such last line.
        if (entries.size() > kShown) {
            message +=
                "\n" + FillPattern((*this)(QT_TRANSLATE_NOOP("zandor::Problem", "… and %1 more")),
                                   {std::to_string(entries.size() - kShown)});
        }
        return message;
    }

    // Each cause fills its pattern from a different part of the error: the key for a repeated
    // entry, the text for a line that is no entry, both for a bad value.
    std::string BotText(const BotTextError& error) const {
        switch (error.Problem()) {
            case BotTextError::Cause::NotAnEntry:
                return FillPattern(
                    (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "'%1' is not an entry of a bot")),
                    {error.Text()});
            case BotTextError::Cause::KeyTwice:
                return FillPattern(
                    (*this)(QT_TRANSLATE_NOOP("zandor::Problem", "'%1' appears twice in the text")),
                    {error.Key()});
            case BotTextError::Cause::BadValue:
                // The same wording as for an entry in a file, but without a line number.
                return ValueOf(error.Key(), error.ValueProblem(), error.Text());
            case BotTextError::Cause::SlotsDiffer:
                return FillPattern(
                    (*this)(QT_TRANSLATE_NOOP("zandor::Problem",
                                              "The lines come from different slots (%1): they "
                                              "would make one bot of several. Copy the lines of "
                                              "one slot")),
                    {error.Text()});
            // Handled by the return after the switch, which also gives the function a result on
            // every path.
            case BotTextError::Cause::ForeignCharacters:
                break;
        }
        return (*this)(QT_TRANSLATE_NOOP("zandor::Problem",
                                         "The text holds characters that the file cannot hold"));
    }

private:
    const Translation& translate_;
};

}  // namespace

// Goes through the pattern once, from left to right, and never looks at inserted text again. A
// file name that contains %2 therefore stays as it is: "%1: %2" with "a%2" and "x" gives "a%2: x".
// A marker without an argument, such as %3 when two are given, is copied unchanged.
std::string FillPattern(std::string_view pattern,
                        std::initializer_list<std::string_view> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The zero stands in for the character after the last one, so a % at the very end is
        // copied as an ordinary character.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // The digit 1 gives index 0 and 9 gives 8. A character below 1 wraps round to a huge
        // index, which the range test on the next line keeps from being used.
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments.begin()[index];
            // Steps over the digit, and the loop then steps on past it. Markers have one digit
            // only, so "%12" is the first argument followed by a 2.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// These names are the same in every language, so they take no translation.
std::string TextEncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Ascii:
            return "ASCII";
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Windows1252:
            return "Windows-1252";
        case TextEncoding::Utf16Le:
            return "UTF-16LE";
        // Leaves the switch for the return at the end, so that every path gives a name. With no
        // default case, a compiler can warn when an encoding is added and not named here.
        case TextEncoding::Utf16Be:
            break;
    }
    return "UTF-16BE";
}

// The first matching type decides. A class derived from one that is tested here must be tested
// before it, or its base would catch it and the more exact message would be lost.
std::string ProblemMessage(const std::exception& error, const Translation& translate) {
    const Words words(translate);
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so the
    // tests can simply follow one another.
    if (const auto* entry = dynamic_cast<const EntryError*>(&error)) {
        return words.Entry(*entry);
    }
    if (const auto* read = dynamic_cast<const ReadError*>(&error)) {
        return words.Read(*read);
    }
    if (const auto* write = dynamic_cast<const WriteError*>(&error)) {
        return words.Write(*write);
    }
    if (const auto* encoding = dynamic_cast<const TextEncodingError*>(&error)) {
        return words.Encoding(*encoding);
    }
    if (const auto* botText = dynamic_cast<const BotTextError*>(&error)) {
        return words.BotText(*botText);
    }
    if (const auto* value = dynamic_cast<const ValueError*>(&error)) {
        return words.Value(value->Problem(), value->Text());
    }
    // Any other exception is reported in its own words, untranslated.
    return error.what();
}

// An exception_ptr gives no direct access to its object, so it is thrown again here and caught by
// reference. It must not be null, and an exception that does not derive from std::exception passes
// on to the caller.
std::string ProblemMessage(const std::exception_ptr& error, const Translation& translate) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        // The message is made inside the handler, while the exception is certain to be alive, and
        // returned as a string of its own.
        return ProblemMessage(thrown, translate);
    }
}

}  // namespace zandor
