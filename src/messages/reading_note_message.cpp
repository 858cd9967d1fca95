// SPDX-License-Identifier: MIT
#include "messages/reading_note_message.h"

// Marks an English text for Qt's translation tools (lupdate), which read this file.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

namespace {

// Joins the numbers with a comma and a blank, so 3 and 7 give "3, 7"; an empty list gives an empty
// text.
std::string Lines(const std::vector<std::size_t>& lines) {
    std::string text;
    for (const std::size_t line : lines) {
        text += (text.empty() ? "" : ", ") + std::to_string(line);
    }
    return text;
}

// The placeholders stand for the arguments in the order ReadingNoteMessage passes them: %1 the
// line, %2 the key, %3 the text, %4 what the game plays, %5 the earlier lines. A pattern may leave
// some out, but a new one must keep to these numbers. The macro drops the context and leaves the
// bare literal, so the pointer returned stays valid for the whole run.
const char* Pattern(ReadingNote::Shape shape) {
    using Shape = ReadingNote::Shape;
    // There is no default label, so a compiler that checks switches over enums can point out a
    // shape without a case.
    switch (shape) {
        // The one pattern that takes %5, the other lines that hold the entry.
        case Shape::RepeatedEntry:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: %2 is there again (also line %5); the game plays "
                                     "this last one: '%4'");
        case Shape::RepeatedSection:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: the bot section begins again; the game reads both "
                                     "parts as one");
        case Shape::LooseKey:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: %2 has blanks around its key, so the game reads "
                                     "no entry there and plays '%4'");
        case Shape::LooseHeader:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: this looks like the bot section's header, but "
                                     "the game opens no section there (blanks, or no ']')");
        case Shape::EndsAtComma:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: %2 is '%3'; the game ends a number at a comma "
                                     "and plays %4");
        case Shape::HexNotRead:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: %2 is '%3'; the game reads no '$' numbers and "
                                     "plays %4");
        case Shape::TextEndsAtNul:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: a NUL byte; the game reads nothing after it");
        case Shape::MarkBeforeHeader:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: a byte-order mark (the bytes EF BB BF that some "
                                     "editors put at the start of a file) stands before the bot "
                                     "section's header, so the game opens no section there; save "
                                     "the file without the mark");
        case Shape::SettingNotRead:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: %2 is '%3', which the game does not read (only "
                                     "True, False, 1 or 0, with nothing around them); it plays "
                                     "%4");
        case Shape::DifficultyReadsOtherwise:
            return QT_TRANSLATE_NOOP("zandor::Problem",
                                     "Line %1: %2 is '%3'; the game reads the whole number at its "
                                     "start, kept from 0 to 255, and plays %4");
        // This text has no placeholder. The shape leaves the switch for the return below, which
        // also serves a value that no case matches.
        case Shape::NoBotSection:
            break;
    }
    return QT_TRANSLATE_NOOP("zandor::Problem",
                             "The file holds no bot section: the game plays its own bots, "
                             "shown here; a save that changes a bot adds the section");
}

}  // namespace

// Translates first and fills afterwards: the translation must get the English pattern as it is
// marked above, with its placeholders, since a filled text would differ from note to note.
std::string ReadingNoteMessage(const ReadingNote& note, const Translation& translate) {
    const char* english = Pattern(note.shape);
    // An empty std::function tests false, and calling it would throw std::bad_function_call, so
    // without a translation the English stands.
    const std::string pattern = translate ? translate(english) : std::string(english);
    // All five arguments go in whatever the shape. The temporaries made here live until
    // FillPattern has returned, so its views of them stay valid.
    return FillPattern(pattern, {std::to_string(note.line), note.key, note.text, note.played,
                                 Lines(note.earlierLines)});
}

std::string TextFormMessage(const FileTextForm& form, const std::string& fileName,
                            const Translation& translate) {
    const auto words = [&](const char* english) {
        return translate ? translate(english) : std::string(english);
    };
    // For plain ASCII, %2 is newText, the encoding other characters would get; for the rest it is
    // the file's own encoding.
    std::string text =
        form.encoding == TextEncoding::Ascii
            ? FillPattern(words(QT_TRANSLATE_NOOP("zandor::Problem",
                                                  "%1 is plain ASCII; a text in other "
                                                  "characters is written into it in %2.")),
                          {fileName, TextEncodingName(form.newText)})
            : FillPattern(words(QT_TRANSLATE_NOOP("zandor::Problem", "%1 is written in %2.")),
                          {fileName, TextEncodingName(form.encoding)});
    // This sentence can follow either of the two above. The blank between them is added here,
    // outside the marked texts, so no translation has to carry it.
    if (form.utf8Mark) {
        text += " ";
        text += words(QT_TRANSLATE_NOOP("zandor::Problem",
                                        "It begins with a UTF-8 byte-order mark, which the game "
                                        "reads as text of its first line: a section header "
                                        "there opens no section."));
    }
    return text;
}

}  // namespace zandor
