// SPDX-License-Identifier: MIT
#include "messages/game_name_message.h"

#include "roster/fields.h"
#include "roster/text/game_names.h"

// Marks an English text for Qt's translation tools (lupdate), which read this file.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

// Builds one text from up to three sentences, in a fixed order: empty name, cut name, name shared
// with another slot. Each pattern is translated first and filled afterwards, so a translation may
// move %1 and %2 about.
std::string GameNameMessage(const GameNameNote& note, const Translation& translate) {
    const auto words = [&](const char* english) {
        return translate ? translate(english) : std::string(english);
    };
    std::string text;
    const auto add = [&](const std::string& sentence) {
        // The space goes before a sentence only when another stands there already, so a note with
        // nothing to tell leaves the text empty.
        text += (text.empty() ? "" : " ") + sentence;
    };
    if (note.empty) {
        add(words(QT_TRANSLATE_NOOP("zandor::Problem",
                                    "The game plays a bot without a name as \"Bot\".")));
    }
    if (note.cut) {
        add(FillPattern(words(QT_TRANSLATE_NOOP("zandor::Problem",
                                                "The game keeps only the first %1 characters of "
                                                "this name: \"%2\".")),
                        {std::to_string(kGameNameLength), note.kept}));
    }
    // Slot 0 is a real slot, so a negative number is what says that no other one shares the name.
    if (note.sameAsSlot >= 0) {
        add(FillPattern(words(QT_TRANSLATE_NOOP("zandor::Problem",
                                                "%1 has the same name for the game (letter case "
                                                "ignored): of the two, the bot the game adds "
                                                "later plays as \"Bot\" and a number.")),
                        {SlotLabel(note.sameAsSlot)}));
    }
    return text;
}

}  // namespace zandor
